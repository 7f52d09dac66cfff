#include "Keyboard.h"

#include "Screen.h"

#include "ui/Control.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ReadingOrder.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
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

// The cards, the about box, the help pages and the notes: texts to read, which Tab goes through.
constexpr std::array readByTab{17, 18, 19, 20, 33, 34, 35};

bool takesTabFocus(const QWidget& widget) {
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isEnabled() && widget.isVisibleTo(widget.window());
}

// A control a student works (a button, a choice), not a text that Tab also reads.
bool isWorked(const QWidget& widget) {
    return (widget.focusPolicy() & Qt::ClickFocus) && takesTabFocus(widget);
}

// The first control of the window that Tab reaches and passes `test`, in screen order.
QWidget* firstControl(QWidget& window, bool (*test)(const QWidget&)) {
    for (QWidget* each = window.nextInFocusChain(); each && each != &window; each = each->nextInFocusChain())
        if (test(*each))
            return each;
    return nullptr;
}

// Keeps the keyboard focus on a control of the active window, or on the dialog that holds it: back
// on the control it was on when
// the window comes back to the front (not on the menu bar, which took it to open another window);
// on its first control when it opens (or on its first text, where it has only texts to read); and
// on the first of the controls that come up in it while none has the focus (the section buttons
// that replace the one just pressed).
class FocusKeeper final : public QObject {
public:
    explicit FocusKeeper(QObject* application) : QObject(application) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::FocusIn) {
            remember(watched, static_cast<QFocusEvent*>(event)->reason());
            return false;
        }
        if (type != QEvent::Show && type != QEvent::WindowActivate)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (type == QEvent::Show && !(widget->focusPolicy() & Qt::ClickFocus)))
            return false;
        QPointer<QWidget> window = widget->window();
        if (!qobject_cast<Screen*>(window))
            return false;
        const bool activated = type == QEvent::WindowActivate;
        const bool queued = pending_.contains(window);
        pending_[window] = pending_.value(window) || activated;
        // After the handler that showed it has shown the rest, and Qt has given the focus its place.
        if (!queued)
            QMetaObject::invokeMethod(
                this, [this, window, key = window.data()] { placeFocus(window, pending_.take(key)); },
                Qt::QueuedConnection);
        return false;
    }

private:
    // The control the student (or the program for the student) put the focus on; not where the
    // window's activation put it of itself.
    void remember(QObject* watched, Qt::FocusReason reason) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (placing_ || !widget || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            !takesTabFocus(*widget) || !qobject_cast<Screen*>(widget->window()))
            return;
        lastControl_[widget->window()] = widget;
    }

    void placeFocus(const QPointer<QWidget>& window, bool activated) {
        if (!window || !window->isActiveWindow())
            return;
        // Brought to the front while a dialog holds it (the student's name asked as the final test
        // opens), the window hands the front and the keyboard to the dialog.
        if (QWidget* dialog = QApplication::activeModalWidget(); activated && dialog && dialog != window) {
            dialog->raise();
            dialog->activateWindow();
            return;
        }
        QPointer<QWidget> last = lastControl_.value(window);
        QWidget* focused = window->focusWidget();
        const bool focusHeld = focused && takesTabFocus(*focused) && focused->hasFocus();
        if (activated && last && last != focused && takesTabFocus(*last) &&
            (!focusHeld || !isWorked(*focused))) {
            last->setFocus(Qt::TabFocusReason); // back where it was
            return;
        }
        // Opening, the window's own first control has it, whatever the activation picked; a text
        // that had it only for want of a control gives it to the first that comes up.
        const bool opening = activated && !last;
        const bool standIn = focusHeld && !isWorked(*focused) && focused != last;
        if (focusHeld && !opening && !standIn)
            return;
        QWidget* first = firstControl(*window, isWorked);
        if (!first && opening)
            first = firstControl(*window, takesTabFocus);
        if (first && first != focused) {
            placing_ = true; // not the student's choice: not remembered as one
            first->setFocus(Qt::TabFocusReason);
            placing_ = false;
        }
    }

    // By window (the windows live for the run): whether a placing is queued, and for an activation;
    // and the control last focused in each.
    QHash<QWidget*, bool> pending_;
    QHash<QWidget*, QPointer<QWidget>> lastControl_;
    bool placing_ = false;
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
    if (std::find(readByTab.begin(), readByTab.end(), screen.number()) != readByTab.end())
        for (ui::Label* text : screen.client()->findChildren<ui::Label*>())
            if (!text->caption().trimmed().isEmpty())
                text->setFocusPolicy(Qt::TabFocus);
    ui::putTabInReadingOrder(*screen.client());
    addBackKeys(screen);
    keepFocusOnAControl();
}

} // namespace app
