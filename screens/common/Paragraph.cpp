/*
 * Sets sentences split over labels and formula pictures as wrapped paragraphs, and lines up single
 * controls with their neighbours. add() records a sentence and hooks its labels; the window's
 * first show, or the first measuring of a hooked label, runs set(). That decides which sentence
 * gets each shared part, has formula::setParagraph() place the runs and moves the controls to
 * match. Later a lead's own change of visibility runs it again. The free functions at the end use
 * the same before-measure hook to place one control by another.
 */
#include "Paragraph.h"

#include "app/FormulaPicture.h"
#include "app/Screen.h"

#include "engine/RevealScript.h"
#include "formula/Paragraph.h"
#include "ui/SpeedButton.h"
#include "ui/Typography.h"

#include <QEvent>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// What a label will finally read: the longest text its window's script types or sets into it
// (`typed`), or its caption.
QString finalText(ui::Label& label, const std::vector<engine::RevealScript::LabelTexts>& typed) {
    // Only a strictly longer text replaces the one held: an empty caption with script texts of 10
    // and 25 characters gives the second, and of two equally long the earlier stays.
    QString text = label.caption();
    for (const auto& each : typed)
        if (each.label == &label)
            for (const QString& words : each.texts)
                if (words.size() > text.size())
                    text = words;
    return text;
}

// What the script of the screen `widget` lies on types or sets into its labels; nothing where the
// screen has no script.
std::vector<engine::RevealScript::LabelTexts> typedInto(const QWidget& widget) {
    // The cast gives null where the top-level window is not a screen, and the list is then empty,
    // so labels are set by their captions alone.
    if (const auto* screen = qobject_cast<const app::Screen*>(widget.window()))
        if (const engine::RevealScript* script = screen->revealScript())
            return script->labelTexts();
    return {};
}

// The face of the words beside a formula, without their underline, and in their colour unless the
// formula brings a valid one.
ui::FontSpec formulaFace(ui::FontSpec words, const QColor& colour) {
    words.underline = false;
    if (colour.isValid())
        words.color = colour;
    return words;
}

} // namespace

// The window is both the widget watched and the QObject parent, which deletes this object with it.
Paragraphs::Paragraphs(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

// The leads must already stand at their design places: these are stored here, and each setting
// starts from the stored place, not from where the last one moved the label, so repeated settings
// do not drift.
void Paragraphs::add(std::vector<ui::Label*> leads, std::vector<Part> body, Measure measure) {
    Sentence sentence{{}, std::move(body), measure};
    // The first label measured sets every sentence; the others' hooks then find them set.
    auto setFirst = [this] {
        if (!setOnce_)
            set();
    };
    for (ui::Label* lead : leads) {
        sentence.leads.push_back({lead, lead->pos(), lead->isHidden()});
        lead->installEventFilter(this);
        lead->setBeforeMeasure(setFirst);
    }
    for (const Part& part : sentence.body)
        if (auto* label = qobject_cast<ui::Label*>(part.control))
            label->setBeforeMeasure(setFirst);
    sentences_.push_back(std::move(sentence));
}

// Only listens: it returns false on every path, so the events still reach their widgets.
bool Paragraphs::eventFilter(QObject* watched, QEvent* event) {
    const bool shownOrHidden = event->type() == QEvent::Show || event->type() == QEvent::Hide;
    if (watched == window_) {
        if (event->type() == QEvent::Show && !setOnce_)
            set();
        return false;
    }
    // Qt also shows and hides every child with its window; only a lead shown or hidden itself since
    // the last setting moves the sentences.
    if (shownOrHidden && leadChangedSinceSet(watched))
        set();
    return false;
}

// isHidden() speaks of the label itself, whereas isVisible() would also change with the window. A
// label may lead several sentences, and one record that differs is enough.
bool Paragraphs::leadChangedSinceSet(const QObject* watched) const {
    for (const Sentence& sentence : sentences_)
        for (const Lead& lead : sentence.leads)
            if (lead.label == watched && lead.label->isHidden() != lead.hiddenWhenSet)
                return true;
    return false;
}

void Paragraphs::set() {
    const std::vector<engine::RevealScript::LabelTexts> typed = typedInto(*window_);
    // Parts claimed so far by sentences with a lead in view.
    std::vector<const ui::Control*> taken;
    for (const Sentence& sentence : sentences_) {
        const auto inView = std::find_if(sentence.leads.begin(), sentence.leads.end(),
                                         [](const Lead& lead) { return !lead.label->isHidden(); });
        // At the first setting a sentence with no lead in view is still set, from its first lead,
        // so that its parts get a place; afterwards it is skipped.
        if (inView == sentence.leads.end() && setOnce_)
            continue;
        std::vector<Part> body;
        for (const Part& part : sentence.body)
            if (std::find(taken.begin(), taken.end(), part.control) == taken.end())
                body.push_back(part);
        // A sentence set without a lead in view claims nothing. If it shares a part with a later
        // sentence that is in view, the later one sets that part again and its place stands.
        if (inView != sentence.leads.end())
            for (const Part& part : body)
                taken.push_back(part.control);
        set(inView == sentence.leads.end() ? sentence.leads.front() : *inView, body, sentence.measure, typed);
    }
    // Recorded for skipped sentences too, so that the next show or hide is compared with this
    // setting.
    for (Sentence& sentence : sentences_)
        for (Lead& lead : sentence.leads)
            lead.hiddenWhenSet = lead.label->isHidden();
    // Raised last, because the loop above still needs to know whether this is the first setting.
    setOnce_ = true;
}

void Paragraphs::set(const Lead& lead, const std::vector<Part>& body, const Measure& design,
                     const std::vector<engine::RevealScript::LabelTexts>& typed) {
    // `controls`, `runs` and `finals` share one index: 0 is the lead and r is body[r - 1]. Each
    // part must add one entry to all three.
    std::vector<ui::Control*> controls{lead.label};
    std::vector<formula::Run> runs;
    std::vector<QString> finals;
    ui::FontSpec face = lead.label->fontSpec();
    // `face` follows the words as they are added, so a formula takes the size and colour of the
    // label just before it.
    auto addWords = [&](ui::Label& label) {
        face = label.fontSpec();
        finals.push_back(finalText(label, typed));
        runs.push_back({formula::Run::Kind::Words, ui::typographic(finals.back()), ui::makeFont(face)});
    };
    addWords(*lead.label);
    for (const Part& part : body) {
        controls.push_back(part.control);
        if (part.formula.isEmpty()) {
            addWords(*static_cast<ui::Label*>(part.control));
            continue;
        }
        // A formula has no words; the empty entry keeps the indexes in step.
        finals.push_back({});
        runs.push_back(
            {formula::Run::Kind::Formula, part.formula, ui::makeFont(formulaFace(face, part.colour))});
    }

    // These metrics serve only the first baseline: a lead stored at y 104 with an ascent of 17
    // puts it at 121.
    const QFontMetrics leadMetrics(design.rowFont ? ui::makeFont(*design.rowFont) : lead.label->font());
    formula::Measure measure;
    measure.firstLeft = lead.place.x();
    measure.left = design.left.value_or(lead.place.x());
    measure.right = design.right;
    measure.firstBaseline = lead.place.y() + leadMetrics.ascent();
    measure.pitch = design.pitch;
    // A little more than the leading a line of text keeps from the next.
    measure.clearance = std::ceil(0.15 * lead.label->fontSpec().pixels);
    // Only buttons directly in the window count. With a clearance of 8, a button from x 100 to 150
    // keeps 92 to 158 free, and one pixel above and below.
    if (design.clearOfButtons)
        for (const ui::SpeedButton* button :
             window_->findChildren<ui::SpeedButton*>(Qt::FindDirectChildrenOnly))
            measure.keepClear.push_back(
                QRectF(button->geometry()).adjusted(-*design.clearOfButtons, -1, *design.clearOfButtons, 1));
    formula::SetParagraph set = formula::setParagraph(runs, measure);
    // Where the body's first word falls is known only after a first pass; its x then becomes the
    // left edge and the whole paragraph is set again. Without a body, or with nothing placed for
    // its first part, the first pass stands.
    if (design.hangUnderBody && set.runs.size() > 1 && !set.runs[1].empty()) {
        measure.left = set.runs[1].front().origin.x();
        set = formula::setParagraph(runs, measure);
    }

    ui::FontSpec partFace = lead.label->fontSpec();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::vector<formula::Placed>& pieces = set.runs[r];
        if (pieces.empty())
            continue;
        if (runs[r].kind == formula::Run::Kind::Formula) {
            // The lead is a run of words, so r is at least 1 here.
            const Part& part = body[r - 1];
            const formula::InlineFormula metrics = formula::inlineFormula(part.formula, runs[r].font);
            const QPointF at = pieces.front().origin;
            // Widgets stand on whole pixels, so the fraction lost in y is handed to the picture as
            // its baseline: an origin at 121.4 with a baseline of 14 gives a top of 107 and draws
            // the formula at 14.4. The extra pixel in the size below leaves room for such a shift.
            const QPoint topLeft(static_cast<int>(std::round(at.x() - metrics.lead)),
                                 static_cast<int>(std::round(at.y() - metrics.baseline)));
            const QSize size(static_cast<int>(std::ceil(metrics.width)) + 1,
                             static_cast<int>(std::ceil(metrics.height)) + 1);
            auto* image = static_cast<ui::Image*>(part.control);
            image->setGeometry(QRect(topLeft, size));
            image->setPicture(app::formulaPictureOnBaseline(
                part.formula, size, formulaFace(partFace, part.colour), at.y() - topLeft.y()));
            continue;
        }
        auto* label = static_cast<ui::Label*>(controls[r]);
        partFace = label->fontSpec();
        const QFontMetricsF metrics(label->font());
        // A label broken over several lines has several pieces, and its box has to hold them all;
        // the null box it starts from adds nothing to the union.
        QRectF box;
        for (const formula::Placed& piece : pieces)
            box |=
                QRectF(piece.origin.x(), piece.origin.y() - metrics.ascent(), piece.width, metrics.height());
        // Rounded outwards so that no piece is cut. A QRect made from two corners includes both:
        // 10.2 to 20.5 becomes 10 to 21, which is 12 pixels wide.
        const QRect place(
            QPoint(static_cast<int>(std::floor(box.left())), static_cast<int>(std::floor(box.top()))),
            QPoint(static_cast<int>(std::ceil(box.right())), static_cast<int>(std::ceil(box.bottom()))));
        ui::TextFlow flow;
        flow.size = place.size();
        flow.text = finals[r];
        // The pieces are placed in the window's coordinates, the flow in the label's, so the
        // label's corner is taken off.
        for (const formula::Placed& piece : pieces)
            flow.pieces.push_back({piece.from, piece.to, piece.origin - QPointF(place.topLeft())});
        label->move(place.topLeft());
        label->setFlow(flow);
    }
}

// Worked out at measuring, from the fonts and the reference's place at that moment: a reference at
// y 100 with an ascent of 20 puts a label with an ascent of 12 at 108. Both labels must outlive
// the hook.
void standOnLineOf(ui::Label* label, const ui::Label* reference) {
    label->setBeforeMeasure([label, reference] {
        const int baseline = reference->y() + QFontMetrics(reference->font()).ascent();
        label->move(label->x(), baseline - QFontMetrics(label->font()).ascent());
    });
}

void standOnFormulaLine(ui::Label* label, const ui::Image* picture, const QString& text,
                        const ui::FontSpec& font, Qt::Alignment alignment, QWidget* alongside) {
    label->setBeforeMeasure([=] {
        const qreal baseline =
            picture->y() + app::formulaBaseline(text, picture->source().size(), font, alignment);
        const int y = static_cast<int>(std::lround(baseline)) - QFontMetrics(label->font()).ascent();
        // Moved before the label, since the shift is taken from the label's present y and would be
        // zero once the label had moved.
        if (alongside)
            alongside->move(alongside->x(), alongside->y() + y - label->y());
        label->move(label->x(), y);
    });
}

void placeAfter(ui::Image* picture, ui::Label* words) {
    words->setBeforeMeasure([picture, words] {
        const QFontMetrics metrics(words->font());
        QString text = ui::typographic(words->caption());
        // Spaces at the caption's end would add to the one word space left before the picture.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        const int end = words->x() + metrics.horizontalAdvance(text);
        picture->move(end + metrics.horizontalAdvance(QLatin1Char(' ')), picture->y());
    });
}

// `parts` must not be empty and must begin with a label, since its first control is cast to one.
// The window owns the result, so a caller may ignore it.
Paragraphs* setAsParagraph(QWidget* window, std::vector<Part> parts, Measure measure) {
    auto* lead = static_cast<ui::Label*>(parts.front().control);
    parts.erase(parts.begin());
    auto* paragraphs = new Paragraphs(window);
    paragraphs->add({lead}, std::move(parts), measure);
    return paragraphs;
}

} // namespace controls
