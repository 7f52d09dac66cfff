#include "Keyboard.h"

#include "Screen.h"

#include "ui/Control.h"
#include "ui/Image.h"
#include "ui/ReadingOrder.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

#include <algorithm>
#include <array>

namespace app {

namespace {

// The table of potentials, the cards, the about box, the help pages, the notes and the grade.
constexpr std::array closedByEscape{4, 17, 18, 19, 20, 21, 28, 33, 34, 35};

// Screens with no navigation bar whose way back is a control of their own: Escape and Alt+Left
// press it, as they press Back elsewhere.
struct BackControl {
    int screen;
    const char* control;
};
constexpr std::array backControls{BackControl{29, "Image2"}}; // the quiz's green arrow

bool takesTabFocus(const QWidget& widget) {
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isEnabled() && widget.isVisibleTo(widget.window());
}

// The controls that Tab reaches, in the order they stand on screen.
void putTabInScreenOrder(Screen& screen) {
    std::vector<QWidget*> reached;
    for (QWidget* widget : screen.client()->findChildren<QWidget*>())
        if (widget->focusPolicy() & Qt::TabFocus)
            reached.push_back(widget);
    const std::vector<QWidget*> ordered = ui::inReadingOrder(reached);
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1], ordered[i]);
}

// The first control of the window that Tab reaches, in screen order.
QWidget* firstControl(QWidget& window) {
    QWidget* first = nullptr;
    for (QWidget* each = window.nextInFocusChain(); each && each != &window; each = each->nextInFocusChain())
        if (takesTabFocus(*each)) {
            first = each;
            break;
        }
    return first;
}

// Keeps the keyboard focus on a control of the active window: on its first control when it is
// shown with none focused, and on the first of the controls that come up in it while none has the
// focus (the section buttons that replace the one just pressed).
class FocusKeeper final : public QObject {
public:
    explicit FocusKeeper(QObject* application) : QObject(application) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowActivate)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (type == QEvent::Show && !(widget->focusPolicy() & Qt::TabFocus)))
            return false;
        QPointer<QWidget> window = widget->window();
        if (!qobject_cast<Screen*>(window) || pending_.contains(window))
            return false;
        // After the handler that showed it has shown the rest.
        pending_ << window;
        QMetaObject::invokeMethod(
            this,
            [this, window] {
                pending_.removeAll(window);
                if (!window || !window->isActiveWindow())
                    return;
                QWidget* focused = window->focusWidget();
                if (focused && takesTabFocus(*focused) && focused->hasFocus())
                    return;
                if (QWidget* first = firstControl(*window))
                    first->setFocus(Qt::TabFocusReason);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QList<QPointer<QWidget>> pending_;
};

void keepFocusOnAControl() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new FocusKeeper(qApp));
}

void addBackKeys(Screen& screen) {
    for (const BackControl& back : backControls) {
        if (back.screen != screen.number())
            continue;
        auto* control = screen.findChild<ui::Control*>(QString::fromUtf8(back.control));
        if (!control)
            continue;
        for (const QKeySequence& keys :
             {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
            auto* shortcut = new QShortcut(keys, &screen);
            QObject::connect(shortcut, &QShortcut::activated, control, [control] { control->click(); });
        }
    }
}

} // namespace

void installKeyboard(Screen& screen) {
    screen.setClosesOnEscape(std::find(closedByEscape.begin(), closedByEscape.end(), screen.number()) !=
                             closedByEscape.end());
    // A picture that leads somewhere is reached by Tab and pressed by Space or Enter, like a button.
    for (ui::Image* picture : screen.client()->findChildren<ui::Image*>())
        if (picture->OnClick)
            picture->makeKeyboardOperable();
    putTabInScreenOrder(screen);
    addBackKeys(screen);
    keepFocusOnAControl();
}

} // namespace app
