#pragma once

#include "Control.h"

#include <QPointF>

#include <functional>
#include <optional>
#include <vector>

namespace ui {

// Where the characters of a label's text stand when the label is part of a paragraph: pieces of
// its text, each drawn from a point on its line's baseline, in the label's own coordinates, in a
// box that holds them all. Characters not typed yet leave their places empty.
struct TextFlow {
    struct Piece {
        int from = 0;
        int to = 0;
        QPointF origin;
    };
    std::vector<Piece> pieces;
    QSize size;
    QString text; // what the label will finally read, so that a typed dash is a dash from the start
};

// A line of text. Transparent unless given a colour of its own; it sizes itself to its caption,
// so typing a character makes it one character wider (from the moment it is first seen). Its
// text is shown as a typesetter would set it (see Typography.h), character for character.
class Label : public Control {
    Q_OBJECT

public:
    Label(QWidget* parent, const QString& name, QPoint place, const FontSpec& font,
          const QString& caption = {});

    void setBackground(const QColor& color);
    QSize sizeHint() const override;
    // Takes the size of the caption now, even on a window that has not been shown.
    void measure();

    // Set by the paragraph the label is part of; the label then keeps the flow's box whatever it
    // holds.
    void setFlow(const TextFlow& flow);
    const std::optional<TextFlow>& flow() const { return flow_; }
    // Runs before the label is first measured, so that its paragraph is set by then.
    void setBeforeMeasure(std::function<void()> set) { beforeMeasure_ = std::move(set); }
    // The box character `offset` of the caption takes, in the label's coordinates; empty past the end.
    QRectF characterBox(int offset) const;

protected:
    void captionChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QColor background_; // invalid: transparent
    bool sizeStale_ = true;
    std::optional<TextFlow> flow_;
    std::function<void()> beforeMeasure_;
};

} // namespace ui
