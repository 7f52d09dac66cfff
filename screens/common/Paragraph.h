#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

#include "engine/RevealScript.h"
#include "ui/Image.h"
#include "ui/Label.h"

// A sentence that the design writes as several labels and formula pictures, each at a place of its
// own, set as one paragraph: the design's fragments keep their names, their visibility and their
// texts (a typed label is typed character by character as before), but they stand on the shared
// baselines of the paragraph's lines, a word space apart, broken between words in the measure.
namespace controls {

// A part of a sentence: a label of words, or a picture that shows a formula (its text form).
struct Part {
    ui::Control* control = nullptr;
    QString formula = {}; // empty: the label's own words
    QColor colour = {};   // a formula's; invalid: the colour of the words before it
};
inline Part words(ui::Label* label) {
    return {label};
}
inline Part formulaPart(ui::Image* image, const QString& text, const QColor& colour = {}) {
    return {image, text, colour};
}

struct Measure {
    int right;                    // no line reaches further, in the window's coordinates
    int pitch;                    // from one baseline to the next
    std::optional<int> left = {}; // where further lines start; unset: where the first one does
    // Further lines start under the body's first word instead: a verdict run in before its
    // explanation stands out on the left.
    bool hangUnderBody = false;
    // The lines stop this far short of the window's buttons (its navigation bar) on their left.
    std::optional<int> clearOfButtons = {};
    // The first line stands on the baseline of a label of this face at the lead's top (the words of
    // an option in the row the lead stands in), not on the lead's own.
    std::optional<ui::FontSpec> rowFont = {};
};

// Sentences of one window, each set as a paragraph that starts at the place of the first of its
// `leads` not hidden (its first line's baseline on that label's baseline there): an explanation
// shared by several verdicts follows whichever of them is in view. A part of several sentences (an
// explanation another verdict leaves in view) belongs to the first of them, in the order they were
// added, whose lead is in view; a sentence with no lead in view leaves its parts where they were.
// Hidden parts keep their room, so nothing moves as they come and go. The sentences are set when
// their window is first shown, or one of their labels first measured, and again whenever a lead is
// shown or hidden; a typed label is set as the text its window's script will have typed into it.
class Paragraphs : public QObject {
public:
    explicit Paragraphs(QWidget* window);

    void add(std::vector<ui::Label*> leads, std::vector<Part> body, Measure measure);
    void set();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Lead {
        ui::Label* label;
        QPoint place;
        bool hiddenWhenSet; // whether it was hidden itself when the sentences were last set
    };
    struct Sentence {
        std::vector<Lead> leads;
        std::vector<Part> body;
        Measure measure;
    };
    void set(const Lead& lead, const std::vector<Part>& body, const Measure& measure,
             const std::vector<engine::RevealScript::LabelTexts>& typed);
    bool leadChangedSinceSet(const QObject* watched) const;

    QWidget* window_;
    std::vector<Sentence> sentences_;
    bool setOnce_ = false;
};

// A label of another size that stands on the line of `reference` (a chosen value beside its
// heading): moved, when first measured, so that the two share a baseline.
void standOnLineOf(ui::Label* label, const ui::Label* reference);

// A label on the first line of a formula drawn as app::formulaPicture() draws it into `picture`
// (a coefficient beside its half-reaction): moved when first measured.
// `alongside`, if any, moves by as much (a sign drawn between the label's parentheses).
void standOnFormulaLine(ui::Label* label, const ui::Image* picture, const QString& text,
                        const ui::FontSpec& font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                        QWidget* alongside = nullptr);

// A picture set after a label's words, a word space on (a button's glyph after the words that name
// it), its own height kept: moved when the label is first measured.
void placeAfter(ui::Image* picture, ui::Label* words);

// One sentence that starts at its first part.
Paragraphs* setAsParagraph(QWidget* window, std::vector<Part> parts, Measure measure);

} // namespace controls
