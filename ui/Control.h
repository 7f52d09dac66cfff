#pragma once

#include "Fonts.h"

#include <QWidget>

class QPainter;

#include <functional>

namespace ui {

// What every design control has: its design name as objectName, a caption, a font with its
// colour, its own visibility flag (independent of whether its window is shown) and a click.
class Control : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool shown READ isShown WRITE setShown)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)

public:
    Control(QWidget* parent, const QString& name, QRect place);

    QString caption() const { return caption_; }
    virtual void setCaption(const QString& text);

    bool isShown() const { return !isHidden(); }
    void setShown(bool on) { setVisible(on); }
    void Show() { setShown(true); }
    void Hide() { setShown(false); }

    QColor fontColor() const { return font_.color; }
    void setFontColor(const QColor& color);
    const FontSpec& fontSpec() const { return font_; }
    void setFontSpec(const FontSpec& wanted);

    std::function<void()> OnClick;
    // What a mouse click does: the click handler, through the event dispatcher, if the control is
    // enabled and not hidden in its window.
    virtual void click();

    // Buttons and choices take the keyboard focus by Tab, and Space or Enter clicks them; so does a
    // picture that does something when clicked, once made so.
    void makeKeyboardOperable();

protected:
    // The dotted frame of the control that has the focus, once the keyboard has moved it there.
    void drawFocusFrame(QPainter& painter, const QRect& box) const;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A control that the keyboard moves the focus to shows it at once.
    void takeFocusFromKeyboard();

    virtual void captionChanged() {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    bool pressed() const { return pressed_; }
    // Enabled and not hidden in its window: what a student can click.
    bool clickable() const;

private:
    QString caption_;
    FontSpec font_;
    bool pressed_ = false;
    bool keyboardOperable_ = false;
    bool focusShown_ = false;
};

} // namespace ui
