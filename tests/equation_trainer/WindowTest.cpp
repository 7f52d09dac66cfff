// The trainer's window as a student and a teacher use it: real clicks and key presses, the journal
// on a temporary file, and the built program beside the course.
#include "equation_trainer/ChoiceButton.h"
#include "equation_trainer/FormulaView.h"
#include "equation_trainer/OpenJournal.h"
#include "equation_trainer/TeacherView.h"
#include "equation_trainer/TrainerWindow.h"
#include "journal/ServerJournal.h"
#include "journal/SqliteJournal.h"
#include "journal/TeacherPassword.h"

#include "Unprivileged.h"

#include "support/Recorders.h"

#include "ui/Label.h"
#include "ui/SpeedButton.h"
#include "ui/VirtualClock.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

using trainer::ChoiceButton;
using trainer::Stage;
using trainer::TrainerWindow;

namespace {

// Where the keyboard's keys go: to a list that has popped up (which passes on what it does not
// take), as the window system sends them to the window that holds the keyboard, else to `widget`.
QWidget* keyTarget(QWidget* widget) {
    // The popup comes first even if `widget` is null, so keys can still be sent while a list is
    // open and no widget has the focus. With neither, the result is null, and callers must check
    // for it before sending anything.
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : widget;
}

// Types text as a keyboard with a Russian layout would (the test library's typing knows only ASCII).
// The teacher's view the teacher button opened, a window of its own; null if none is shown.
trainer::TeacherView* visibleTeacherView() {
    // The view is looked for among the top-level widgets because it is not to be found inside the
    // trainer's window. The object name alone decides the cast below, so no other top-level widget
    // may be called "TeacherView". A view that has been hidden counts as absent.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("TeacherView") && w->isVisible())
            return static_cast<trainer::TeacherView*>(w);
    return nullptr;
}

// Sends a press and a release for each character, with key code 0 and the character as the event's
// text. A field inserts the text, while a shortcut that looks at key codes does not react; tests
// that want such a shortcut use `key` instead. An empty text sends nothing. A null `widget` fails
// the assertion, which leaves this helper but not the test that called it.
void typeInto(QWidget* widget, const QString& text) {
    ASSERT_NE(widget, nullptr) << "nothing has the keyboard focus";
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        // The target is looked up anew for both events: the press may open a completion list, and
        // the release must then go there.
        QApplication::sendEvent(keyTarget(widget), &press);
        QApplication::sendEvent(keyTarget(widget), &release);
    }
}

// Gives a test its own temporary folder, clean settings and recorders for the messages shown and
// the requests to end the program, so that neither a real message box nor a real exit gets in the
// way. A typical test makes a journal, passes it to `openWindow`, drives the window through
// `realClick`, `key` and `typeText`, and then reads captions, the session's stage and the
// journal's records.
class TrainerWindowTest : public ::testing::Test {
protected:
    TrainerWindowTest() {
        // Test mode sends the standard data locations to a separate test folder, so a run does not
        // touch the files of the person running it. It is switched on before any window or journal
        // exists.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("tavrolin-tests"));
        // Test programs run side by side: each keeps its remembered name in a settings file of its own.
        QCoreApplication::setApplicationName(
            QStringLiteral("equation-trainer-tests-%1").arg(QCoreApplication::applicationPid()));
        // A default QSettings finds its file through the organization and application names, so
        // both must be set before this line; otherwise another program's settings would be
        // emptied. Clearing also keeps a name remembered in one test out of the next, since tests
        // in one process share the file.
        QSettings().clear();
    }
    // The file's name holds the process number, so without this removal test runs would leave more
    // and more files behind.
    ~TrainerWindowTest() override { QFile::remove(QSettings().fileName()); }

    // No file exists at this path until a test makes one there.
    QString journalPath() const { return dir.filePath(QStringLiteral("journal.sqlite")); }

    // Wraps a journal the test has opened in an access that the fixture owns. The accesses are
    // held by pointer, so that one keeps its address when a second window of the same test makes
    // the vector grow. The journal itself stays the test's and must outlive the window.
    std::unique_ptr<TrainerWindow> openWindow(journal::Journal& journal) {
        accesses.push_back(std::make_unique<trainer::JournalAccess>(journal));
        return openWindow(*accesses.back());
    }
    std::unique_ptr<TrainerWindow> openWindow(trainer::JournalAccess& journal) {
        auto window = std::make_unique<TrainerWindow>(journal);
        // A fixed seed gives the shuffled answers the same order on each run, so a failure can be
        // repeated. It is set before the window is shown. The tests still find an answer by its
        // formula and do not rely on the order.
        window->setShuffleSeed(11);
        window->Show();
        // QApplication::focusWidget() answers for the active window, and `key` and `typeText` send
        // their events to that widget. Without activation they could find no focus at all.
        QApplication::setActiveWindow(window.get());
        return window;
    }

    // Finds a control by type and object name anywhere below `window`. A missing one throws, which
    // GoogleTest reports as a failure of the running test, so callers can use the reference
    // without a check. Hidden controls are found too, which lets tests ask for `isHidden()`.
    template <typename T> static T& find(QWidget& window, const QString& name) {
        T* found = window.findChild<T*>(name);
        if (!found)
            throw std::logic_error("no control " + name.toStdString());
        return *found;
    }
    // Clicks through the native window, so Qt itself works out which widget lies under the point;
    // a control covered by another would not get the click, just as with a real mouse. A negative
    // x in `at` stands for the control's centre, otherwise `at` is in the control's own
    // coordinates. A hidden control fails the assertion and is not clicked, but the calling test
    // goes on.
    static void realClick(QWidget& control, Qt::MouseButton button = Qt::LeftButton, QPoint at = {-1, -1}) {
        ASSERT_TRUE(control.isVisible()) << control.objectName().toStdString() << " is not shown";
        QWidget* window = control.window();
        const QPoint where = at.x() < 0 ? control.rect().center() : at;
        QTest::mouseClick(window->windowHandle(), button, {}, control.mapTo(window, where));
    }
    // The answer of a list that reads `formula`, wherever the shuffle put it.
    static ChoiceButton& answer(QWidget& window, const QString& prefix, const QString& formula) {
        // Visibility is part of the match because the search also goes through controls that are
        // not on show. The prefix keeps the lists apart, so that a formula offered in two of them
        // is taken from the one meant.
        for (ChoiceButton* b : window.findChildren<ChoiceButton*>())
            if (b->objectName().startsWith(prefix) && b->isVisible() && b->formula() == formula)
                return *b;
        throw std::logic_error("no answer " + formula.toStdString());
    }
    static int numberOf(QWidget& window, const QString& prefix, const QString& formula) {
        // An answer's object name is its list's prefix followed by its number: "AnodeReaction3"
        // with the prefix "AnodeReaction" leaves "3", hence 3. That is also the digit key that
        // chooses it, so callers add the result to Qt::Key_0; this works for 1 to 9, whose key
        // codes follow one another.
        return answer(window, prefix, formula).objectName().mid(prefix.size()).toInt();
    }
    static QString feedback(QWidget& window) {
        // Returns the feedback as formula markup, not as shown text: a test that looks for a
        // charge must write "^{2+}".
        return find<trainer::FormulaView>(window, "Feedback").formula();
    }
    static void key(int key, const QString& text = {}) {
        // The focus is read at the moment of the press, so a sequence of `key` calls follows the
        // focus as Tab or a new page moves it.
        QWidget* target = keyTarget(QApplication::focusWidget());
        ASSERT_NE(target, nullptr) << "nothing has the keyboard focus";
        QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::NoModifier);
        (void)text;
    }
    static void typeText(const QString& text) { typeInto(QApplication::focusWidget(), text); }

    // Answers the question from inside the modal box the program waits on, as the student would;
    // when no box is open by the time the event loop runs, `asked` says nothing was asked.
    struct Asked {
        // The box's message, or "<nothing asked>" if the timer found no box. It stays empty until
        // the timer has fired, so a test that reads it too early sees neither.
        QString text;
        // The caption of the button that Return would press; empty if the box has no default
        // button.
        QString defaultAnswer;
    };
    // Must be called before the click or close that may open the box: that call does not return
    // until the box is answered, so the answer has to be queued already. The zero timer then fires
    // inside the box's own event loop. If no box opens, it fires in the caller's next
    // `processEvents()`, which therefore has to follow. `asked` is held by reference and must live
    // until then. With `leave` false, Return takes the default button; with true, "Leave" is
    // clicked.
    static void answering(Asked& asked, bool leave) {
        QTimer::singleShot(0, [&asked, leave] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                asked.text = QStringLiteral("<nothing asked>");
                return;
            }
            asked.text = box->text();
            asked.defaultAnswer = box->defaultButton() ? box->defaultButton()->text() : QString();
            if (leave)
                realClick(*box->findChild<QPushButton*>(QStringLiteral("Leave")));
            else
                QTest::keyClick(box, Qt::Key_Return);
        });
    }

    // Goes through the six steps for Zn/Cu with oxygen depolarization from the keyboard alone,
    // giving one wrong overall equation first.
    void keyboardAttempt(TrainerWindow& window) {
        // Needs a window at its first step with an empty name field that has the focus, since the
        // name is typed to whatever holds the keyboard. An assertion that fails in here ends the
        // helper and not the test.
        typeText(QStringLiteral("Петров Иван"));
        key(Qt::Key_Tab);
        // The digit 1 chooses the oxygen medium, which the cathode reaction and the product
        // further down depend on.
        key(Qt::Key_1);
        key(Qt::Key_Return);
        ASSERT_EQ(window.session().stage(), Stage::Couple);
        // The walk starts on Al, so three steps to the right pass Ti and Mn and end on Zn, where
        // the A key makes it the anode. Nine more steps lead to Cu for the K key. A change in the
        // order of the elements changes both counts.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Right); // Al Ti Mn Zn
        key(Qt::Key_A);
        for (int i = 0; i < 9; ++i)
            key(Qt::Key_Right); // Cr Fe Co Ni Sn Pb H Bi Cu
        key(Qt::Key_K);
        EXPECT_TRUE(feedback(window).startsWith(QStringLiteral("Верно"))) << feedback(window).toStdString();
        key(Qt::Key_Return);
        ASSERT_EQ(window.session().stage(), Stage::Reactions);
        // The answers are shuffled, so the digit is looked up from the formula and not written as
        // a constant.
        key(Qt::Key_0 + numberOf(window, "AnodeReaction", "Zn -> Zn^{2+} + 2\\e"));
        key(Qt::Key_0 + numberOf(window, "CathodeReaction", "O_2 + 2H_2O + 4\\e -> 4OH^-"));
        key(Qt::Key_Return);
        ASSERT_EQ(window.session().stage(), Stage::Coefficients);
        // Zn gives up 2 electrons and O₂ takes 4, so the anode reaction is taken twice and the
        // cathode reaction once: 2 · 2 = 4 · 1. Return first checks the numbers, and a second
        // Return goes on to the next step.
        typeText(QStringLiteral("2"));
        key(Qt::Key_Tab);
        typeText(QStringLiteral("1"));
        key(Qt::Key_Return);
        EXPECT_TRUE(feedback(window).startsWith(QStringLiteral("Верно"))) << feedback(window).toStdString();
        key(Qt::Key_Return);
        ASSERT_EQ(window.session().stage(), Stage::Overall);
        // This equation lacks the water, and choosing it is the attempt's one mistake. It makes
        // the fourth of the five judged steps wrong, so the mark is 4, which the tests on leaving
        // look for in the question.
        key(Qt::Key_0 + numberOf(window, "Overall", "2Zn + O_2 -> 2Zn(OH)_2"));
        EXPECT_TRUE(feedback(window).contains(QStringLiteral("Забыта вода")));
        key(Qt::Key_0 + numberOf(window, "Overall", "2Zn + O_2 + 2H_2O -> 2Zn(OH)_2"));
        key(Qt::Key_Return);
        ASSERT_EQ(window.session().stage(), Stage::Product);
        key(Qt::Key_0 + numberOf(window, "Product", "Zn(OH)_2"));
        key(Qt::Key_Return);
        ASSERT_EQ(window.session().stage(), Stage::Done);
    }

    // Declared first and so destroyed last of the members: the folder is removed after the
    // accesses to files in it are gone.
    QTemporaryDir dir;
    std::vector<std::unique_ptr<trainer::JournalAccess>> accesses; // outlive the windows of a test
    // Collects the texts of the messages shown. Tests count them to prove that a problem was told
    // once and not repeated.
    testing_support::RecordedMessages messages;
    // Counts the requests to end the program; the test process itself keeps running.
    testing_support::RecordedEnding ending;
};

// Two steps go wrong on purpose: the couple is first reversed, and ZnSO_4 is first chosen as the
// product. Of the five judged steps, which begin with the couple, three are right at the first
// try, so the record holds {false, true, true, true, false} and the mark is 3. The later
// corrections let the student go on but do not change these values.
TEST_F(TrainerWindowTest, AStudentGoesThroughTheSixStepsWithTheMouseAndTheJournalHoldsOneRecord) {
    journal::SqliteJournal journal(journalPath());
    auto window = openWindow(journal);
    typeInto(&find<QLineEdit>(*window, "Name"), QStringLiteral("Иванова Мария"));
    EXPECT_TRUE(
        find<ui::Label>(*window, "StartMarkRule2").caption().contains(QStringLiteral("5 шагов — «5»")));
    // Start is pressed with a name but no medium. The step must not be left, and the feedback must
    // say what is missing.
    realClick(find<ui::SpeedButton>(*window, "StartButton"));
    EXPECT_TRUE(feedback(*window).contains(QStringLiteral("Выберите вид деполяризации")));
    realClick(find<ChoiceButton>(*window, "Medium1"));
    realClick(find<ui::SpeedButton>(*window, "StartButton"));
    ASSERT_EQ(window->session().stage(), Stage::Couple);

    // Left button the anode, right button the cathode; a reversed couple is explained first.
    realClick(find<ui::SpeedButton>(*window, "ElementCu"));
    realClick(find<ui::SpeedButton>(*window, "ElementZn"), Qt::RightButton);
    EXPECT_TRUE(feedback(*window).contains(QStringLiteral("Потенциал анода должен быть меньше")));
    // The button that leads on stays hidden while the couple is wrong, so a student cannot pass
    // the step without correcting it.
    EXPECT_TRUE(find<ui::SpeedButton>(*window, "NextButton").isHidden());
    realClick(find<ui::SpeedButton>(*window, "ElementZn"));
    realClick(find<ui::SpeedButton>(*window, "ElementCu"), Qt::RightButton);
    EXPECT_EQ(find<ui::Label>(*window, "AnodeChosen").caption(), QStringLiteral("Zn"));
    EXPECT_EQ(find<ui::Label>(*window, "CathodeChosen").caption(), QStringLiteral("Cu"));
    EXPECT_TRUE(feedback(*window).startsWith(QStringLiteral("Верно")));
    realClick(find<ui::SpeedButton>(*window, "NextButton"));

    ASSERT_EQ(window->session().stage(), Stage::Reactions);
    realClick(answer(*window, "AnodeReaction", "Zn -> Zn^{2+} + 2\\e"));
    realClick(answer(*window, "CathodeReaction", "O_2 + 2H_2O + 4\\e -> 4OH^-"));
    realClick(find<ui::SpeedButton>(*window, "NextButton"));

    ASSERT_EQ(window->session().stage(), Stage::Coefficients);
    auto& anodeBox = find<QSpinBox>(*window, "AnodeCoefficient");
    auto& cathodeBox = find<QSpinBox>(*window, "CathodeCoefficient");
    // The click lands 6 pixels in from the right edge and 6 down from the top, where the up arrow
    // is. The first click on an empty box gives 1, so one click is enough for the cathode.
    for (int i = 0; i < 2; ++i)
        realClick(anodeBox, Qt::LeftButton, {anodeBox.width() - 6, 6}); // the up arrow: empty -> 1 -> 2
    realClick(cathodeBox, Qt::LeftButton, {cathodeBox.width() - 6, 6});
    EXPECT_EQ(anodeBox.text(), QStringLiteral("2"));
    EXPECT_EQ(cathodeBox.text(), QStringLiteral("1"));
    realClick(find<ui::SpeedButton>(*window, "CheckButton"));
    EXPECT_TRUE(feedback(*window).startsWith(QStringLiteral("Верно"))) << feedback(*window).toStdString();
    realClick(find<ui::SpeedButton>(*window, "NextButton"));

    ASSERT_EQ(window->session().stage(), Stage::Overall);
    realClick(answer(*window, "Overall", "2Zn + O_2 + 2H_2O -> 2Zn(OH)_2"));
    EXPECT_TRUE(find<trainer::FormulaView>(*window, "Summary")
                    .plainText()
                    .contains(QStringLiteral("2Zn + O₂ + 2H₂O → 2Zn(OH)₂")))
        << find<trainer::FormulaView>(*window, "Summary").plainText().toStdString();
    realClick(find<ui::SpeedButton>(*window, "NextButton"));

    ASSERT_EQ(window->session().stage(), Stage::Product);
    // The overall equation holds the product: it is not beside the step that asks for it.
    const auto summary = [&] { return find<trainer::FormulaView>(*window, "Summary").plainText(); };
    EXPECT_FALSE(summary().contains(QStringLiteral("Zn(OH)₂"))) << summary().toStdString();
    realClick(answer(*window, "Product", "ZnSO_4"));
    EXPECT_FALSE(summary().contains(QStringLiteral("Zn(OH)₂"))) << summary().toStdString();
    realClick(answer(*window, "Product", "Zn(OH)_2"));
    EXPECT_TRUE(summary().contains(QStringLiteral("Продукт: Zn(OH)₂"))) << summary().toStdString();
    realClick(find<ui::SpeedButton>(*window, "NextButton"));

    ASSERT_EQ(window->session().stage(), Stage::Done);
    EXPECT_EQ(find<ui::Label>(*window, "Mark").caption(), QStringLiteral("Оценка: 3"));
    EXPECT_EQ(find<ui::Label>(*window, "Result2").caption(), QStringLiteral("2. Анод и катод — с ошибкой"));
    EXPECT_TRUE(find<ui::Label>(*window, "MarkRule2").caption().contains(QStringLiteral("3 шага — «3»")));
    EXPECT_TRUE(find<ui::Label>(*window, "Recorded").caption().contains(QStringLiteral("записан в журнал")));

    // An empty filter returns all records, so the size also shows that the two corrected mistakes
    // did not add records of their own.
    const auto records = journal.attempts({});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].student, QStringLiteral("Иванова Мария"));
    EXPECT_EQ(records[0].medium, QStringLiteral("oxygen"));
    EXPECT_EQ(records[0].anode + "/" + records[0].cathode, QStringLiteral("Zn/Cu"));
    EXPECT_EQ(records[0].rightFirstTime, (std::array<bool, 5>{false, true, true, true, false}));
    EXPECT_EQ(records[0].mark, 3);
    EXPECT_LE(records[0].finished.secsTo(QDateTime::currentDateTime()), 60);

    // The next run starts with an empty name, so Enter records nobody under another's name; the
    // last name is only offered in the list that opens as one types.
    auto next = openWindow(journal);
    auto& name = find<QLineEdit>(*next, "Name");
    EXPECT_TRUE(name.text().isEmpty());
    key(Qt::Key_Return);
    EXPECT_EQ(next->session().stage(), Stage::Start);
    EXPECT_TRUE(feedback(*next).contains(QStringLiteral("Введите фамилию и имя")));
    // The completion list may open between the two letters, and `typeInto` then sends the rest to
    // the list, which hands it on to the field. The field must end up with just the letters typed:
    // the old name is offered, not filled in.
    typeInto(&name, QStringLiteral("Ив"));
    ASSERT_NE(name.completer(), nullptr);
    EXPECT_TRUE(name.completer()->popup()->isVisible());
    EXPECT_EQ(name.completer()->currentCompletion(), QStringLiteral("Иванова Мария"));
    EXPECT_EQ(name.text(), QStringLiteral("Ив"));
}

// The ink a widget of the window paints, alpha only, over the widget's own rectangle.
QImage inkOf(QWidget& widget) {
    // Starts fully transparent, and the render flags leave out the window's background, so alpha
    // shows where the widget and its children painted, whatever their colours. Keeping the alpha
    // channel alone turns the picture into a map of ink, one byte for each pixel.
    QImage painted(widget.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    widget.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    return painted.convertToFormat(QImage::Format_Alpha8);
}

bool inked(const QImage& alpha, int x, int y) {
    // A pixel counts as ink from half coverage up: alpha 128 does, 127 does not, so the soft edges
    // of smoothed glyphs do not widen them. A point outside the picture counts as blank, which
    // lets callers ask about a position past the edge.
    return x >= 0 && y >= 0 && x < alpha.width() && y < alpha.height() && alpha.constScanLine(y)[x] >= 128;
}

// Where the shaft of a reaction arrow begins in rows [top, bottom]: the start of the longest run of
// ink along one row, which no letter's stroke is as long as.
int arrowStart(const QImage& alpha, int top, int bottom) {
    // A run is measured when it ends: ink in columns 40 to 69 ends at x = 70 with run = 30, so the
    // start is 70 - 30 = 40. Of two runs of equal length the first one found, in the upper row, is
    // kept. Without any ink the result is -1.
    int longest = 0;
    int start = -1;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0, run = 0; x <= alpha.width(); ++x) {
            // The loop goes one column past the picture, and that column counts as blank.
            // Otherwise a run that touches the right edge would not be closed and so not be
            // compared.
            if (x < alpha.width() && inked(alpha, x, y)) {
                ++run;
                continue;
            }
            if (run > longest) {
                longest = run;
                start = x - run;
            }
            run = 0;
        }
    return start;
}

// Where the ink before column `before` ends in rows [top, bottom]: the rightmost column left of it
// that holds any.
int inkEndBefore(const QImage& alpha, int top, int bottom, int before) {
    // Goes leftwards from `before`, so the first column with ink is the answer. Given an arrow's
    // start, this is the right edge of the last glyph in front of the arrow. The result is -1 when
    // nothing lies to the left.
    for (int x = before - 1; x >= 0; --x)
        for (int y = top; y <= bottom; ++y)
            if (inked(alpha, x, y))
                return x;
    return -1;
}

// The widest run of blank columns between the first ink of rows [top, bottom] and column `before`:
// the gap a left side leaves inside itself.
int widestGapBefore(const QImage& alpha, int top, int bottom, int before) {
    // A gap counts when there is ink on both sides of it. With ink in columns 3 to 5 and 9 to 10
    // and `before` at 20, the result is 3, for columns 6 to 8; the margin before column 3 and the
    // blank stretch after column 10 are left out.
    int widest = 0;
    int run = 0;
    bool started = false;
    for (int x = 0; x < before; ++x) {
        bool any = false;
        for (int y = top; y <= bottom && !any; ++y)
            any = inked(alpha, x, y);
        if (any) {
            // Blank columns before the first ink are the margin, which differs from line to line
            // and says nothing about spacing.
            if (started)
                widest = std::max(widest, run);
            started = true;
            run = 0;
        } else {
            ++run;
        }
    }
    return widest;
}

// Where the bar of a multiplier ("| ·2") stands in rows [top, bottom]: the rightmost column inked
// over most of those rows.
int barColumn(const QImage& alpha, int top, int bottom) {
    // Looks from the right and takes the first column inked in at least seven tenths of the rows.
    // In a line of 20 rows, 14 are enough (140 >= 140) and 13 are not. Whole numbers keep the
    // comparison exact. A digit to the right of the bar is passed over as long as none of its
    // columns is inked that high.
    for (int x = alpha.width() - 1; x >= 0; --x) {
        int rows = 0;
        for (int y = top; y <= bottom; ++y)
            rows += inked(alpha, x, y) ? 1 : 0;
        if (rows * 10 >= (bottom - top + 1) * 7)
            return x;
    }
    return -1;
}

// The rows of each line of a picture's ink, top to bottom.
std::vector<std::pair<int, int>> linesOf(const QImage& alpha) {
    // A line is an unbroken band of rows that hold ink; one blank row is enough to split it. With
    // ink in rows 3 to 5 and 8 to 9 the result is {3, 5} and {8, 9}: at y = 8 the last band ends
    // at 5, which is less than 7, so a new one begins, and at y = 9 the band is extended.
    std::vector<std::pair<int, int>> lines;
    for (int y = 0; y < alpha.height(); ++y) {
        bool any = false;
        for (int x = 0; x < alpha.width() && !any; ++x)
            any = inked(alpha, x, y);
        if (any && (lines.empty() || lines.back().second < y - 1))
            lines.emplace_back(y, y);
        else if (any)
            lines.back().second = y;
    }
    return lines;
}

// The ink box of the first glyph at or right of column `from` (the pixels joined to the first one).
QRect firstGlyph(const QImage& alpha, int from) {
    // Scans column by column from the left, so the first inked pixel belongs to the leftmost
    // glyph, and then collects the pixels connected to it. A glyph made of separate parts gives
    // the box of one part. With no ink from `from` on, the result is an empty rectangle, which
    // callers test with `isEmpty()`.
    for (int x = from; x < alpha.width(); ++x)
        for (int y = 0; y < alpha.height(); ++y) {
            if (!inked(alpha, x, y))
                continue;
            QRect glyph;
            std::vector<QPoint> todo{{x, y}};
            std::vector<char> seen(static_cast<std::size_t>(alpha.width() * alpha.height()), 0);
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                glyph |= QRect(p, QSize(1, 1));
                // Diagonal neighbours count as joined, so a thin slanting stroke whose pixels
                // touch at their corners is not broken into pieces.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1), QPoint(1, 1),
                                       QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1)}) {
                    const QPoint q = p + d;
                    char& mark = seen[static_cast<std::size_t>(q.y() * alpha.width() + q.x())];
                    if (inked(alpha, q.x(), q.y()) && !mark) {
                        // Marked when it is put on the list, not when it is taken off, so its
                        // other neighbours do not add it again.
                        mark = 1;
                        todo.push_back(q);
                    }
                }
            }
            return glyph;
        }
    return {};
}

// The window opens in the middle of the desktop, whole: at the desktop's corner a window manager
// would put its title bar above the screen.
TEST_F(TrainerWindowTest, TheWindowOpensInTheMiddleOfTheDesktop) {
    // The window needs no journal for this test, so it gets an access that holds nothing but the
    // reason.
    trainer::JournalAccess none = trainer::JournalAccess::none(QStringLiteral("Журнал недоступен."));
    auto window = openWindow(none);
    const QRect desktop = window->screen()->availableGeometry();
    // The frame includes the title bar and borders that a window manager adds, which is what must
    // fit on the desktop. The window's own geometry would leave them out.
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(desktop.contains(frame)) << "the frame at " << frame.x() << "," << frame.y();
    // One pixel of tolerance allows for the rounding when an odd and an even size are centred on
    // one another.
    EXPECT_NEAR(frame.center().x(), desktop.center().x(), 1);
    EXPECT_NEAR(frame.center().y(), desktop.center().y(), 1);
}

// Set as a textbook sets a balance: step 3's numbers as large as their answers' formulas and on their
// baseline; step 4's half-reactions with their arrows one under the other; the summary's
// half-reactions with their arrows, and the bars of their multipliers, one under the other.
TEST_F(TrainerWindowTest, TheEquationsStandAsABlockAndTheNumbersAtTheSizeOfTheirFormulas) {
    journal::SqliteJournal journal(journalPath());
    auto window = openWindow(journal);
    // The same key presses as in `keyboardAttempt` lead to step 3 with Zn/Cu in the oxygen medium;
    // they are written out here because the test has to stop at steps in between to measure the
    // picture.
    typeText(QStringLiteral("Петров Иван"));
    key(Qt::Key_Tab);
    key(Qt::Key_1);
    key(Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Right);
    key(Qt::Key_A);
    for (int i = 0; i < 9; ++i)
        key(Qt::Key_Right);
    key(Qt::Key_K);
    key(Qt::Key_Return);
    ASSERT_EQ(window->session().stage(), Stage::Reactions);
    // Lets the queued layout and paint events of the new page run, so that positions and sizes are
    // final before they are measured.
    QApplication::processEvents();
    // Counts the buttons measured. Without the check after the loop, a changed object name would
    // let the test pass with nothing compared.
    int checked = 0;
    for (ChoiceButton* choice : window->findChildren<ChoiceButton*>()) {
        if (!choice->isVisible() || !choice->objectName().contains(QLatin1String("Reaction")))
            continue;
        SCOPED_TRACE(choice->formula().toStdString());
        const QImage alpha = inkOf(*choice);
        // The button's own frame is drawn faintly; the text's ink lies within it.
        QImage text = alpha;
        // Clears 6 columns at the left and right and 4 rows at the top and bottom. Otherwise the
        // search from column 0 could meet the frame first and take it for the answer's number.
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                if (x < 6 || y < 4 || x >= text.width() - 6 || y >= text.height() - 4)
                    text.scanLine(y)[x] = 0;
        // The answer's number is the first glyph from the left edge; the formula is searched for
        // from column 44 on, to the right of the number. If the layout moves the formula's start
        // to the left of that column, this limit has to move too.
        const QRect number = firstGlyph(text, 0);
        const QRect formula = firstGlyph(text, 44);
        ASSERT_FALSE(number.isEmpty() || formula.isEmpty());
        EXPECT_NEAR(number.bottom(), formula.bottom(), 1) << "on one baseline";
        // A digit is as tall as a capital of its face, a round capital a row taller.
        EXPECT_NEAR(number.height(), formula.height(), 1) << "at one size";
        ++checked;
    }
    EXPECT_GE(checked, 8) << "the answers of the two lists";

    key(Qt::Key_0 + numberOf(*window, "AnodeReaction", "Zn -> Zn^{2+} + 2\\e"));
    key(Qt::Key_0 + numberOf(*window, "CathodeReaction", "O_2 + 2H_2O + 4\\e -> 4OH^-"));
    key(Qt::Key_Return);
    ASSERT_EQ(window->session().stage(), Stage::Coefficients);
    QApplication::processEvents();
    auto& anode = find<trainer::FormulaView>(*window, "AnodeHalf");
    auto& cathode = find<trainer::FormulaView>(*window, "CathodeHalf");
    const QImage anodeInk = inkOf(anode);
    const QImage cathodeInk = inkOf(cathode);
    const int anodeArrow = arrowStart(anodeInk, 0, anodeInk.height() - 1);
    const int cathodeArrow = arrowStart(cathodeInk, 0, cathodeInk.height() - 1);
    // An arrow's column counts from its own view's left edge, so the view's x is added before the
    // two are compared. This holds as long as both views lie in the same parent.
    EXPECT_NEAR(anode.x() + anodeArrow, cathode.x() + cathodeArrow, 1);
    // Each left side flush against the arrows, the shorter one with no gap before its arrow; their
    // last glyphs (both the electron's charge) may differ by a pixel.
    EXPECT_NEAR(anode.x() + inkEndBefore(anodeInk, 0, anodeInk.height() - 1, anodeArrow),
                cathode.x() + inkEndBefore(cathodeInk, 0, cathodeInk.height() - 1, cathodeArrow), 2);

    typeText(QStringLiteral("2"));
    key(Qt::Key_Tab);
    typeText(QStringLiteral("1"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    ASSERT_EQ(window->session().stage(), Stage::Overall);
    QApplication::processEvents();
    auto& summary = find<trainer::FormulaView>(*window, "Summary");
    const QImage summaryInk = inkOf(summary);
    // The picture is cut into bands of ink, and the half-reactions are taken as the third and
    // fourth from the top. The assertion on the count guards the indexing below; a line added
    // above them in the summary would shift both indexes.
    const std::vector<std::pair<int, int>> lines = linesOf(summaryInk);
    ASSERT_GE(lines.size(), 4u) << "the medium, the couple and the two half-reactions";
    const auto& [anodeTop, anodeBottom] = lines[2];
    const auto& [cathodeTop, cathodeBottom] = lines[3];
    const int anodeLineArrow = arrowStart(summaryInk, anodeTop, anodeBottom);
    const int cathodeLineArrow = arrowStart(summaryInk, cathodeTop, cathodeBottom);
    EXPECT_NEAR(anodeLineArrow, cathodeLineArrow, 1);
    EXPECT_NEAR(inkEndBefore(summaryInk, anodeTop, anodeBottom, anodeLineArrow),
                inkEndBefore(summaryInk, cathodeTop, cathodeBottom, cathodeLineArrow), 2);
    // Their labels "A:" and "K:" go with their left sides: between glyphs no line leaves more than
    // a space beside a plus and the glyphs' bearings (0.6 em at the panel's 17 px).
    EXPECT_LE(widestGapBefore(summaryInk, anodeTop, anodeBottom, anodeLineArrow - 1), 10)
        << "the anode's line";
    EXPECT_LE(widestGapBefore(summaryInk, cathodeTop, cathodeBottom, cathodeLineArrow - 1), 10)
        << "the cathode's line";
    EXPECT_NEAR(barColumn(summaryInk, anodeTop, anodeBottom),
                barColumn(summaryInk, cathodeTop, cathodeBottom), 1);
}

// `keyboardAttempt` makes its one mistake at the overall equation, the fourth judged step, so the
// record holds {true, true, true, false, true} and the mark is 4, against 3 for the two mistakes
// of the mouse test.
TEST_F(TrainerWindowTest, TheKeyboardAloneGoesThroughTheSixSteps) {
    journal::SqliteJournal journal(journalPath());
    auto window = openWindow(journal);
    keyboardAttempt(*window);
    EXPECT_EQ(find<ui::Label>(*window, "Mark").caption(), QStringLiteral("Оценка: 4"));
    const auto records = journal.attempts({});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].student, QStringLiteral("Петров Иван"));
    EXPECT_EQ(records[0].rightFirstTime, (std::array<bool, 5>{true, true, true, false, true}));

    key(Qt::Key_Return); // another attempt, the name kept
    EXPECT_EQ(window->session().stage(), Stage::Start);
    EXPECT_EQ(find<QLineEdit>(*window, "Name").text(), QStringLiteral("Петров Иван"));
}

// The first step's hint says "1 или 2 — вид деполяризации": so it is in the name field too, where
// the student starts; the digit chooses and types nothing.
TEST_F(TrainerWindowTest, InTheNameFieldOneAndTwoChooseTheMediumAsTheHintSays) {
    journal::SqliteJournal journal(journalPath());
    auto window = openWindow(journal);
    auto& name = find<QLineEdit>(*window, "Name");
    // The digit must work from where the student begins, so the focus is checked and not set.
    ASSERT_EQ(QApplication::focusWidget(), &name);
    typeText(QStringLiteral("Петров Иван"));
    key(Qt::Key_2);
    EXPECT_EQ(name.text(), QStringLiteral("Петров Иван"));
    EXPECT_EQ(find<ChoiceButton>(*window, "Medium2").verdict(), ChoiceButton::Verdict::Right);
    EXPECT_EQ(find<ChoiceButton>(*window, "Medium1").verdict(), ChoiceButton::Verdict::None);
    // Puts the focus back into the name field, wherever the first digit left it, so that the
    // second digit is tried there as well. It also shows that a choice can be changed: the later
    // one is what the session starts with.
    name.setFocus();
    key(Qt::Key_1);
    EXPECT_EQ(name.text(), QStringLiteral("Петров Иван"));
    EXPECT_EQ(find<ChoiceButton>(*window, "Medium1").verdict(), ChoiceButton::Verdict::Right);
    key(Qt::Key_Return);
    ASSERT_EQ(window->session().stage(), Stage::Couple);
    EXPECT_EQ(window->session().medium(), chem::Medium::Oxygen);
}

// Escape goes to the password field, which has no use for it, and must get from there to the view.
// `visibleTeacherView` leaves out hidden views, so a null result means closed, whether or not the
// object still exists.
TEST_F(TrainerWindowTest, EscapeClosesTheTeachersView) {
    journal::SqliteJournal journal(journalPath());
    auto window = openWindow(journal);
    realClick(find<ui::SpeedButton>(*window, "TeacherButton"));
    trainer::TeacherView* view = visibleTeacherView();
    ASSERT_NE(view, nullptr);
    QTest::keyClick(&find<QLineEdit>(*view, "Password"), Qt::Key_Escape);
    EXPECT_EQ(visibleTeacherView(), nullptr);
}

TEST_F(TrainerWindowTest, AStudentPractisesWithABrokenJournalAndIsToldTheResultIsNotRecorded) {
    {
        QFile file(journalPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // An SQLite file begins with a fixed header text, so 4096 letters are enough to make it
        // unreadable as a database.
        file.write(QByteArray(4096, 'x'));
    }
    trainer::JournalAccess access(journalPath());
    const QString problem = access.checkAtStart();
    EXPECT_FALSE(access.isOpen());
    EXPECT_TRUE(problem.contains(QStringLiteral("повреждён"))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("Тренироваться можно")));

    auto window = openWindow(access);
    realClick(find<ui::SpeedButton>(*window, "TeacherButton"));
    // The teacher's button must explain the problem with a message. The count is kept through the
    // test: one here, and a second when the result cannot be written.
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].contains(QStringLiteral("повреждён")));
    typeInto(&find<QLineEdit>(*window, "Name"), QString());
    // `keyboardAttempt` types to whatever has the focus, and the click on the teacher's button
    // came in between, so the focus is returned to the name field.
    find<QLineEdit>(*window, "Name").setFocus();
    keyboardAttempt(*window);
    EXPECT_TRUE(find<ui::Label>(*window, "Recorded").caption().contains(QStringLiteral("не записан")));
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_TRUE(messages.messages[1].contains(QStringLiteral("повреждён")));
    // The damaged file keeps its size: it was not replaced by a fresh journal, so what may be left
    // in it could still be rescued.
    EXPECT_EQ(QFile(journalPath()).size(), 4096);
}

TEST_F(TrainerWindowTest, AResultTheBusyJournalRefusedIsStoredOnceWhenTheStudentTriesAgain) {
    journal::SqliteJournal journal(journalPath(), 50);
    auto window = openWindow(journal);
    {
        // The second connection and its query live in this block, because
        // QSqlDatabase::removeDatabase() needs all objects that use the connection to be gone.
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("busy-writer"));
        other.setDatabaseName(journalPath());
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        // An exclusive transaction on another connection keeps the trainer's journal from writing
        // until the COMMIT below, as a second program in the middle of its own write would.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        keyboardAttempt(*window);
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_TRUE(messages.messages[0].contains(QStringLiteral("занят")))
            << messages.messages[0].toStdString();
        EXPECT_TRUE(find<ui::Label>(*window, "Recorded").caption().contains(QStringLiteral("не записан")));
        realClick(find<ui::SpeedButton>(*window, "RetryButton")); // still busy
        EXPECT_EQ(messages.messages.size(), 2);
        lock.exec(QStringLiteral("COMMIT"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("busy-writer"));
    realClick(find<ui::SpeedButton>(*window, "RetryButton"));
    EXPECT_TRUE(find<ui::SpeedButton>(*window, "RetryButton").isHidden());
    EXPECT_TRUE(find<ui::Label>(*window, "Recorded").caption().contains(QStringLiteral("записан в журнал")));
    // The same attempt was offered three times, at the end and by two retries, and two were
    // refused. One record shows that the refused tries left nothing behind.
    const auto records = journal.attempts({});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].student, QStringLiteral("Петров Иван"));
}

TEST_F(TrainerWindowTest, AJournalThatHasGoneIsReportedAndANewOneStarted) {
    { EXPECT_EQ(trainer::JournalAccess(journalPath()).checkAtStart(), QString()); }
    // Both starts find no file at this path, yet the first says nothing and the second reports a
    // loss. What tells them apart must therefore be kept outside the journal file.
    QFile::remove(journalPath());
    trainer::JournalAccess again(journalPath());
    const QString problem = again.checkAtStart();
    // The message is a notice and not a refusal: a new journal is already open when it is given.
    EXPECT_TRUE(again.isOpen());
    EXPECT_TRUE(problem.contains(QStringLiteral("не найден"))) << problem.toStdString();
}

TEST_F(TrainerWindowTest, TheTeachersViewIsLockedByAPasswordSetOnFirstUseAndListsFiltersAndExports) {
    journal::SqliteJournal journal(journalPath());
    // The names are chosen for the checks below: one begins with "=", which a spreadsheet would
    // take for a formula, and one contains "ё", which the filter has to treat like "е".
    for (const char* name : {"Иванова Мария", "=Петров", "Сидоров Пётр"}) {
        journal::Attempt a;
        a.student = QString::fromUtf8(name);
        a.finished = QDateTime(QDate(2026, 12, 20), QTime(9, 0));
        a.medium = QStringLiteral("hydrogen");
        a.anode = QStringLiteral("Zn");
        a.cathode = QStringLiteral("Cu");
        a.mark = 3;
        journal.add(a);
    }
    auto window = openWindow(journal);
    realClick(find<ui::SpeedButton>(*window, "TeacherButton"));
    trainer::TeacherView* view = visibleTeacherView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->unlocked());
    // While the view is locked, the table has no rows at all; the records are not merely covered
    // up.
    EXPECT_EQ(find<QTableWidget>(*view, "Attempts").rowCount(), 0);

    // First use: the password is set, typed twice.
    typeInto(&find<QLineEdit>(*view, "Password"), QStringLiteral("учитель1"));
    typeInto(&find<QLineEdit>(*view, "RepeatedPassword"), QStringLiteral("учитель2"));
    QTest::keyClick(&find<QLineEdit>(*view, "RepeatedPassword"), Qt::Key_Return);
    EXPECT_FALSE(view->unlocked());
    EXPECT_EQ(find<QLabel>(*view, "Refusal").text(), QStringLiteral("Пароли не совпадают."));
    // Typing adds to what a field holds, so the wrong repetition has to be cleared first. The
    // first password field still holds its text.
    find<QLineEdit>(*view, "RepeatedPassword").clear();
    typeInto(&find<QLineEdit>(*view, "RepeatedPassword"), QStringLiteral("учитель1"));
    QTest::keyClick(&find<QLineEdit>(*view, "RepeatedPassword"), Qt::Key_Return);
    ASSERT_TRUE(view->unlocked());
    // The prefix is that of an encoded Argon2id hash, so the journal holds a hash and not the
    // password itself.
    EXPECT_TRUE(journal.teacherPasswordHash().startsWith(QStringLiteral("$argon2id$")));

    auto& table = find<QTableWidget>(*view, "Attempts");
    EXPECT_EQ(table.rowCount(), 3);
    // Any case, and "е" typed for "ё".
    typeInto(&find<QLineEdit>(*view, "NameFilter"), QStringLiteral("СИДОРОВ ПЕТР"));
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("Сидоров Пётр"));
    find<QLineEdit>(*view, "NameFilter").clear();
    EXPECT_EQ(table.rowCount(), 3);

    const QString csv = dir.filePath(QStringLiteral("export.csv"));
    // `exportTo` returns an empty string on success and otherwise the reason for the refusal; the
    // same convention is used below while the view is locked.
    ASSERT_EQ(view->exportTo(csv), QString());
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(exported.readAll());
    // The apostrophe put before "=" makes a spreadsheet read the name as text, so a student cannot
    // place a formula in the teacher's table.
    EXPECT_TRUE(text.contains(QStringLiteral("\"'=Петров\"")));
    // With three attempts in the journal, four line ends are one for each record and one more
    // line.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 4);

    // Closed and opened again: the password is asked for, and a wrong one is refused.
    view->hide();
    realClick(find<ui::SpeedButton>(*window, "TeacherButton"));
    EXPECT_FALSE(view->unlocked());
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_TRUE(find<QLineEdit>(*view, "RepeatedPassword").isHidden());
    typeInto(&find<QLineEdit>(*view, "Password"), QStringLiteral("учитель2"));
    QTest::keyClick(&find<QLineEdit>(*view, "Password"), Qt::Key_Return);
    EXPECT_FALSE(view->unlocked());
    EXPECT_EQ(find<QLabel>(*view, "Refusal").text(), QStringLiteral("Пароль неверен."));
    EXPECT_FALSE(view->exportTo(csv).isEmpty());
    // Typed without clearing the field first, so this also relies on a refused password not
    // staying in front of the new text; the two joined would be refused again.
    typeInto(&find<QLineEdit>(*view, "Password"), QStringLiteral("учитель1"));
    QTest::keyClick(&find<QLineEdit>(*view, "Password"), Qt::Key_Return);
    EXPECT_TRUE(view->unlocked());
    view->hide();
}

TEST(EquationTrainerProgram, LiesBesideTheCourseAndPassesItsSelfTest) {
    const QString expected =
        QDir(QStringLiteral(COURSE_FOLDER)).filePath(QStringLiteral("тренажер/Project1"));
    // Canonical paths resolve links, so a link beside the course that leads to the built program
    // is accepted. Two missing files would both give an empty path and compare equal, which is why
    // the check that the file is executable follows.
    EXPECT_EQ(QFileInfo(QStringLiteral(TRAINER_PROGRAM)).canonicalFilePath(),
              QFileInfo(expected).canonicalFilePath());
    ASSERT_TRUE(QFileInfo(expected).isExecutable()) << expected.toStdString();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program run on a computer without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(expected, {QStringLiteral("--self-test")});
    // Waits for up to two minutes (120000 ms), so that a program that hangs fails the test and
    // does not block it.
    ASSERT_TRUE(program.waitForFinished(120000)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

TEST(EquationTrainerProgram, EndsCleanlyWhenTheSystemAsksItToQuitAndLeavesASoundJournal) {
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The home folder and both XDG folders lead into the temporary folder. The program thus starts
    // as on its first day, without a journal or settings, and the files of the person running the
    // tests are left alone.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TRAINER_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(30000));
    // The journal is opened once the program listens for the request, so it is asked then.
    const QString journalFile =
        home.filePath(QStringLiteral("data/tavrolin/equation-trainer/journal.sqlite"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(journalFile); }, 30000))
        << "no journal was made";
    program.terminate(); // SIGTERM, as at shutdown
    ASSERT_TRUE(program.waitForFinished(30000)) << "the program did not end";
    // A process killed by an unhandled SIGTERM would be reported as CrashExit. NormalExit with
    // code 0 shows that the program took the signal as a request and ended by itself.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    // What the program made is its user's alone: the journal and its folders, and its settings.
    const auto modeOf = [](const QString& path) {
        struct stat info {};
        // The mask drops the file type: a regular file's 0100600 becomes 0600. If the path cannot
        // be read, the result is 07777, which matches none of the modes expected below, so a
        // missing file fails the check.
        return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 07777u;
    };
    EXPECT_EQ(modeOf(journalFile), 0600u);
    EXPECT_EQ(modeOf(home.filePath(QStringLiteral("data/tavrolin/equation-trainer"))), 0700u);
    EXPECT_EQ(modeOf(home.filePath(QStringLiteral("data/tavrolin"))), 0700u);
    EXPECT_EQ(modeOf(home.filePath(QStringLiteral("config/tavrolin/equation-trainer.conf"))), 0600u);
    // Opening the file again and reading it shows that the sudden end left a usable journal. It
    // must be empty, since no attempt was made.
    journal::SqliteJournal reopened(journalFile);
    EXPECT_TRUE(reopened.attempts({}).empty());
}

TEST_F(TrainerWindowTest, QuittingEndsTheProgram) {
    trainer::JournalAccess none = trainer::JournalAccess::none(QStringLiteral("Журнал недоступен."));
    auto window = openWindow(none);
    // The button and the closing of the window are two ways to the same request, so the count goes
    // from 1 to 2. Nothing is waiting to be recorded, hence no question comes in between.
    realClick(find<ui::SpeedButton>(*window, "QuitButton"));
    EXPECT_EQ(ending.requests, 1);
    window->close();
    EXPECT_EQ(ending.requests, 2);
}

TEST_F(TrainerWindowTest, AJournalBusyAtStartIsOpenedWhenTheResultIsWritten) {
    { journal::SqliteJournal made(journalPath()); }
    // Both passes use one journal file, and each finishes one attempt, so two records are expected
    // at the end. They differ in when the lock goes: before the attempt begins, or after its
    // result has been refused.
    for (const bool freeBeforeTheEnd : {true, false}) {
        SCOPED_TRACE(freeBeforeTheEnd ? "free before the end" : "still busy at the end");
        // The recorder belongs to the fixture and would carry the second pass's count on from the
        // first.
        messages.messages.clear();
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("busy-at-start"));
        other.setDatabaseName(journalPath());
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        trainer::JournalAccess access(journalPath(), 50);
        EXPECT_EQ(access.checkAtStart(), QString()); // nothing to tell yet: it is tried again later
        EXPECT_FALSE(access.isOpen());
        auto window = openWindow(access);
        const auto release = [&] {
            lock.exec(QStringLiteral("COMMIT"));
            other.close();
        };
        // The lock goes after the window has opened with a closed journal, so the result can be
        // stored only if the access tries to open the journal again by itself.
        if (freeBeforeTheEnd)
            release();
        keyboardAttempt(*window);
        if (!freeBeforeTheEnd) {
            EXPECT_TRUE(
                find<ui::Label>(*window, "Recorded").caption().contains(QStringLiteral("не записан")));
            ASSERT_EQ(messages.messages.size(), 1);
            EXPECT_TRUE(messages.messages[0].contains(QStringLiteral("занят")))
                << messages.messages[0].toStdString();
            release();
            realClick(find<ui::SpeedButton>(*window, "RetryButton"));
        }
        // With the journal free in time the student hears nothing of the trouble; otherwise one
        // message comes, and the successful retry adds no second one.
        EXPECT_EQ(messages.messages.size(), freeBeforeTheEnd ? 0 : 1);
        EXPECT_TRUE(
            find<ui::Label>(*window, "Recorded").caption().contains(QStringLiteral("записан в журнал")));
        EXPECT_TRUE(find<ui::SpeedButton>(*window, "RetryButton").isHidden());
        window.reset();
        // Letting go of this handle allows the connection's name to be removed and used again in
        // the next pass.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("busy-at-start"));
    }
    journal::SqliteJournal journal(journalPath());
    EXPECT_EQ(journal.attempts({}).size(), 2u);
}

TEST_F(TrainerWindowTest, LeavingWithAnAttemptTheJournalHasNotTakenIsAskedFirstAndNoIsTheDefault) {
    journal::SqliteJournal journal(journalPath(), 50);
    auto window = openWindow(journal);
    QSqlDatabase other =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("busy-at-leaving"));
    other.setDatabaseName(journalPath());
    ASSERT_TRUE(other.open());
    QSqlQuery lock(other);
    // Held until the end of the test, so the attempt stays unrecorded through all three tries to
    // leave.
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    keyboardAttempt(*window);
    ASSERT_TRUE(find<ui::Label>(*window, "Recorded").caption().contains(QStringLiteral("не записан")));

    Asked byQuit, byCloseBox, toLeave;
    answering(byQuit, false);
    realClick(find<ui::SpeedButton>(*window, "QuitButton"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(byQuit.text.contains(QStringLiteral("оценка «4»"))) << byQuit.text.toStdString();
    EXPECT_TRUE(byQuit.text.contains(QStringLiteral("Выйти без записи?")));
    EXPECT_EQ(byQuit.defaultAnswer, QStringLiteral("Нет"));
    // Return took the default answer, "Нет", so the request to quit must not have gone out.
    EXPECT_EQ(ending.requests, 0);

    answering(byCloseBox, false);
    window->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(byCloseBox.text.contains(QStringLiteral("оценка «4»"))) << byCloseBox.text.toStdString();
    // The close event was refused, so the window is still there and the attempt can still be
    // recorded.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ending.requests, 0);

    answering(toLeave, true);
    window->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(toLeave.text.contains(QStringLiteral("оценка «4»")));
    // Of three tries to leave, the one that was confirmed counts: a question answered with the
    // default adds no request.
    EXPECT_EQ(ending.requests, 1);
    lock.exec(QStringLiteral("COMMIT"));
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("busy-at-leaving"));
}

TEST_F(TrainerWindowTest, LeavingAfterTheResultIsRecordedAsksNothing) {
    for (const bool busyAtFirst : {false, true}) {
        SCOPED_TRACE(busyAtFirst ? "recorded when the student tried again" : "recorded at once");
        // A file of its own for each pass, "journal-0.sqlite" and "journal-1.sqlite", so that the
        // check for exactly one record holds in both.
        const QString file = dir.filePath(QStringLiteral("journal-%1.sqlite").arg(busyAtFirst));
        journal::SqliteJournal journal(file, 50);
        auto window = openWindow(journal);
        const QString connection = QStringLiteral("busy-before-leaving");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            other.setDatabaseName(file);
            ASSERT_TRUE(other.open());
            QSqlQuery lock(other);
            if (busyAtFirst) {
                ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            }
            keyboardAttempt(*window);
            if (busyAtFirst) {
                ASSERT_TRUE(
                    find<ui::Label>(*window, "Recorded").caption().contains(QStringLiteral("не записан")));
                lock.exec(QStringLiteral("COMMIT"));
                other.close();
                realClick(find<ui::SpeedButton>(*window, "RetryButton"));
            }
        }
        QSqlDatabase::removeDatabase(connection);
        ASSERT_TRUE(
            find<ui::Label>(*window, "Recorded").caption().contains(QStringLiteral("записан в журнал")));
        ASSERT_EQ(journal.attempts({}).size(), 1u);

        Asked byQuit, byCloseBox;
        // The fixture's counter outlives the pass, so it starts again from zero here.
        ending.requests = 0;
        answering(byQuit, false);
        realClick(find<ui::SpeedButton>(*window, "QuitButton"));
        QCoreApplication::processEvents();
        // The marker text proves that the timer did run and found no box. An empty text would mean
        // that it had not fired yet.
        EXPECT_EQ(byQuit.text, QStringLiteral("<nothing asked>"));
        EXPECT_EQ(ending.requests, 1);
        answering(byCloseBox, false);
        window->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(byCloseBox.text, QStringLiteral("<nothing asked>"));
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(TrainerWindowTest, TheActivityRowShowsEachPotentialWithTheHandbooksSign) {
    trainer::JournalAccess none = trainer::JournalAccess::none(QStringLiteral("Журнал недоступен."));
    auto window = openWindow(none);
    typeInto(&find<QLineEdit>(*window, "Name"), QStringLiteral("Иванова Мария"));
    realClick(find<ChoiceButton>(*window, "Medium1"));
    realClick(find<ui::SpeedButton>(*window, "StartButton"));
    ASSERT_EQ(window->session().stage(), Stage::Couple);
    struct Case {
        const char* symbol;
        const char* underIt; // standard electrode potentials, V
    };
    // One case for each kind of sign: negative, with the minus character and not a hyphen;
    // positive, with a written plus; and zero, with no sign. The decimals follow a comma.
    const Case cases[] = {{"Zn", "−0,76"}, {"Cu", "+0,34"}, {"H", "0,00"}};
    for (const Case& c : cases)
        EXPECT_EQ(find<ui::Label>(*window, QStringLiteral("Potential") + c.symbol).caption(),
                  QString::fromUtf8(c.underIt))
            << c.symbol;

    // A reversed couple is explained with both potentials, in volts.
    realClick(find<ui::SpeedButton>(*window, "ElementCu"));
    realClick(find<ui::SpeedButton>(*window, "ElementZn"), Qt::RightButton);
    EXPECT_TRUE(
        feedback(*window).contains(QStringLiteral("E(Cu^{2+}/Cu) = +0,34 В, E(Zn^{2+}/Zn) = −0,76 В")))
        << feedback(*window).toStdString();
}

TEST_F(TrainerWindowTest, TheCoefficientsStartEmptyAndAnUntouchedStepIsNeverJudgedRight) {
    journal::SqliteJournal journal(journalPath());
    auto window = openWindow(journal);
    typeInto(&find<QLineEdit>(*window, "Name"), QStringLiteral("Иванова Мария"));
    realClick(find<ChoiceButton>(*window, "Medium2"));
    realClick(find<ui::SpeedButton>(*window, "StartButton"));
    realClick(find<ui::SpeedButton>(*window, "ElementZn"));
    realClick(find<ui::SpeedButton>(*window, "ElementCu"), Qt::RightButton);
    realClick(find<ui::SpeedButton>(*window, "NextButton"));
    realClick(answer(*window, "AnodeReaction", "Zn -> Zn^{2+} + 2\\e"));
    realClick(answer(*window, "CathodeReaction", "2H^+ + 2\\e -> H_2\\up"));
    realClick(find<ui::SpeedButton>(*window, "NextButton"));
    ASSERT_EQ(window->session().stage(), Stage::Coefficients);

    // Zn + H₂SO₄ takes one and one, the answer an untouched pair of boxes would give.
    auto& anodeBox = find<QSpinBox>(*window, "AnodeCoefficient");
    auto& cathodeBox = find<QSpinBox>(*window, "CathodeCoefficient");
    EXPECT_TRUE(anodeBox.text().trimmed().isEmpty()) << anodeBox.text().toStdString();
    EXPECT_TRUE(cathodeBox.text().trimmed().isEmpty()) << cathodeBox.text().toStdString();
    // An incomplete answer is checked in three ways: by the button and by Return with both boxes
    // empty, and by the button with one box filled.
    realClick(find<ui::SpeedButton>(*window, "CheckButton"));
    key(Qt::Key_Return);
    realClick(cathodeBox, Qt::LeftButton, {cathodeBox.width() - 6, 6}); // one box chosen only
    realClick(find<ui::SpeedButton>(*window, "CheckButton"));
    EXPECT_FALSE(feedback(*window).startsWith(QStringLiteral("Верно")));
    EXPECT_TRUE(feedback(*window).contains(QStringLiteral("Выберите оба")))
        << feedback(*window).toStdString();
    EXPECT_FALSE(window->session().solved());
    // An incomplete answer is not a try. If it were counted, the first real answer below would
    // come too late to be right the first time.
    EXPECT_FALSE(window->session().firstTries()[journal::Coefficients].has_value());
    EXPECT_TRUE(find<ui::SpeedButton>(*window, "NextButton").isHidden());

    // One click takes the anode from empty to 1, and the cathode already holds 1: Zn gives up 2
    // electrons and 2H⁺ take 2, so the pair 1 and 1 is right.
    realClick(anodeBox, Qt::LeftButton, {anodeBox.width() - 6, 6});
    realClick(find<ui::SpeedButton>(*window, "CheckButton"));
    EXPECT_TRUE(feedback(*window).startsWith(QStringLiteral("Верно"))) << feedback(*window).toStdString();
    EXPECT_EQ(window->session().firstTries()[journal::Coefficients], std::optional<bool>(true));
}

TEST_F(TrainerWindowTest, ANameThatWouldNotShowAsItselfIsRefusedAndBlanksAreTidied) {
    journal::SqliteJournal journal(journalPath());
    struct Case {
        QString pasted;
        // What the session must hold as the student's name once the attempt starts.
        QString kept; // empty: refused
    };
    const Case cases[] = {
        {QStringLiteral("\u202Eвонави"), {}},            // shown as "иванов"
        {QStringLiteral("Петров\u001B[31m Иван"), {}},   // ESC, which would reach the spreadsheet raw
        {QStringLiteral("Петров\u0085Иван"), {}},        // C1
        {QStringLiteral("Петров\u007F"), {}},            // DEL
        {QStringLiteral("\u2066Петров\u2069 Иван"), {}}, // an isolate
        {QStringLiteral("Петров Иван\u2069"), {}},       // an isolate's end alone
        {QStringLiteral("\u202AПетров\u202C"), {}},      // an embedding
        {QStringLiteral("  Сидорова \u00A0 \u3000 Анна  "), QStringLiteral("Сидорова Анна")},
        {QStringLiteral("Zoë Ёлкина-Оглы"), QStringLiteral("Zoë Ёлкина-Оглы")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        auto window = openWindow(journal);
        // The medium is chosen first, so that the name is the one thing that can keep the attempt
        // from starting.
        realClick(find<ChoiceButton>(*window, "Medium1"));
        auto& name = find<QLineEdit>(*window, "Name");
        name.setFocus();
        // Characters like these arrive by pasting, so the text goes through the clipboard and
        // Ctrl+V. The field must show it unchanged: the name is judged and tidied when Start is
        // pressed.
        QGuiApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(name.text(), c.pasted);
        realClick(find<ui::SpeedButton>(*window, "StartButton"));
        if (c.kept.isEmpty()) {
            EXPECT_EQ(window->session().stage(), Stage::Start);
            EXPECT_TRUE(feedback(*window).contains(QStringLiteral("управляющие символы")))
                << feedback(*window).toStdString();
        } else {
            EXPECT_EQ(window->session().stage(), Stage::Couple);
            EXPECT_EQ(window->session().student(), c.kept);
        }
    }
}

TEST_F(TrainerWindowTest, AJournalThatCannotBeReadIsNeverShownAsAnEmptyOneNorExported) {
    journal::SqliteJournal journal(journalPath());
    ASSERT_EQ(journal::TeacherAccess(journal).setFirstPassword(QStringLiteral("учитель1"),
                                                               QStringLiteral("учитель1")),
              QString());
    journal::Attempt a;
    a.finished = QDateTime(QDate(2026, 12, 20), QTime(9, 0));
    a.medium = QStringLiteral("oxygen");
    a.anode = QStringLiteral("Zn");
    a.cathode = QStringLiteral("Cu");
    // A name holds 150 letters of two bytes each, so 120 records need more than 36000 bytes. The
    // table is thus spread over many pages, and one in the middle can be damaged while the file's
    // first page stays intact.
    for (int i = 0; i < 120; ++i) {
        a.id = journal::newRecordId(); // a record of its own each time, not the same one again
        a.student = QStringLiteral("Ученик %1 ").arg(i) + QString(150, QChar(0x0416));
        journal.add(a);
    }
    auto window = openWindow(journal);
    realClick(find<ui::SpeedButton>(*window, "TeacherButton"));
    trainer::TeacherView* view = visibleTeacherView();
    ASSERT_NE(view, nullptr);
    view->submitPassword(QStringLiteral("учитель1"));
    ASSERT_TRUE(view->unlocked());
    EXPECT_EQ(find<QTableWidget>(*view, "Attempts").rowCount(), 120);

    // A page of the records is damaged while the view is open, and the file's change counter moved,
    // as when another program wrote it.
    QByteArray bytes;
    {
        QFile file(journalPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    // SQLite keeps its page size in bytes 16 and 17 of the file, the higher byte first: 0x10 and
    // 0x00 give 4096.
    const int pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    const int pages = static_cast<int>(bytes.size() / pageSize);
    // Overwrites one whole page in the middle of the file. With 20 pages of 4096 bytes it would be
    // the one at offset 10 · 4096 = 40960. The first page holds the header and has to stay
    // readable, so that the fault is met while the records are read.
    bytes.replace((pages / 2) * pageSize, pageSize, QByteArray(pageSize, static_cast<char>(0xA5)));
    // Byte 27 is the lowest of the file change counter in bytes 24 to 27. A changed counter makes
    // the open connection drop its cached pages; without that, it could go on answering from the
    // good copies in memory and not notice the damage.
    bytes[27] = static_cast<char>(bytes[27] + 1);
    {
        QFile file(journalPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A change of the filter makes the view read the journal again, and this reading meets the
    // damaged page.
    typeInto(&find<QLineEdit>(*view, "NameFilter"), QStringLiteral("Ученик"));
    const QString status = find<QLabel>(*view, "Status").text();
    EXPECT_TRUE(status.contains(QStringLiteral("повреждён"))) << status.toStdString();
    // No count of attempts may appear beside the error, since a teacher could take it for a
    // complete list. The empty table and the disabled export button serve the same end.
    EXPECT_FALSE(status.contains(QStringLiteral("Попыток"))) << status.toStdString();
    EXPECT_EQ(find<QTableWidget>(*view, "Attempts").rowCount(), 0);
    EXPECT_FALSE(find<QPushButton>(*view, "ExportButton").isEnabled());
    const QString csv = dir.filePath(QStringLiteral("export.csv"));
    EXPECT_FALSE(view->exportTo(csv).isEmpty());
    // The refused export must not leave a file behind, not even an empty one.
    EXPECT_FALSE(QFileInfo::exists(csv));
    EXPECT_FALSE(find<QLabel>(*view, "Status").text().contains(QStringLiteral("сохранён")));
    view->hide();
}

TEST_F(TrainerWindowTest, AReadOnlyJournalIsFoundAtStartAndTheFolderNamedWhenItIsTheFolder) {
    struct Case {
        // Names the case's own subfolder and labels its failure in the report.
        const char* what;
        bool folderReadOnly;
        // The words the message must contain, so that the teacher learns whether the file or the
        // folder needs its rights changed.
        const char* named;
    };
    const Case cases[] = {
        {"file", false, "Нет права записи в этот файл"},
        {"folder", true, "Нет права записи в папку"},
    };
    // The check may run in a child process, where a failed expectation would be lost to the test.
    // It therefore gathers its failures in a string, which is brought back and compared with an
    // empty one here.
    const std::string report = testing_support::asUnprivilegedUser(dir.path(), [&] {
        std::string failures;
        for (const Case& c : cases) {
            // The subfolder is not made here: opening the journal below is relied on to create it.
            const QString folder = dir.filePath(QString::fromLatin1(c.what));
            const QString file = folder + QStringLiteral("/journal.sqlite");
            { journal::SqliteJournal made(file); }
            // 0400 leaves the file readable but not writable. 0500 lets the folder be listed and
            // entered but no file be created in it, and SQLite needs to create files beside the
            // database when it writes.
            chmod(QFile::encodeName(c.folderReadOnly ? folder : file).constData(),
                  c.folderReadOnly ? 0500 : 0400);
            trainer::JournalAccess access(file);
            const QString said = access.checkAtStart();
            if (!said.contains(QString::fromUtf8(c.named)) ||
                !said.contains(QStringLiteral("Тренироваться можно")))
                failures += std::string(c.what) + ": " + said.toStdString() + "; ";
            // Gives the write permission back, since files in a folder without it could not be
            // deleted when the temporary folder is cleaned up.
            chmod(QFile::encodeName(folder).constData(), 0700);
        }
        return failures;
    });
    EXPECT_EQ(report, "");
}

// The journal on a server that cannot be reached, and nowhere on this computer to keep the
// attempt: the page says so, and the student is asked before leaving while it is only in memory.
TEST_F(TrainerWindowTest, AnAttemptThisComputerCannotKeepIsHeldAndLeavingIsAskedWhileTheServerLacksIt) {
    {
        QFile file(dir.filePath(QStringLiteral("data"))); // a file where the outbox's folder would be
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The host is a path that begins with a slash, which PostgreSQL's client library takes for the
    // folder of a local socket. No such folder exists, so the connection fails on this computer
    // without using the network.
    journal::ServerJournal journal(
        QStringLiteral("host=%1/nowhere port=1 dbname=school user=class_9a").arg(dir.path()),
        dir.filePath(QStringLiteral("data/outbox.sqlite")));
    auto window = openWindow(journal);
    keyboardAttempt(*window);
    // The sending runs in the background, and the detail text depends on how it ends. Without this
    // wait the labels could be read before the failure is known.
    journal.courier().waitForDone();
    EXPECT_EQ(find<ui::Label>(*window, "Recorded").caption(),
              QStringLiteral("Результат не удалось сохранить на этом компьютере."));
    const QString detail = find<QLabel>(*window, "RecordedDetail").text();
    EXPECT_TRUE(detail.contains(dir.filePath(QStringLiteral("data/outbox.sqlite")))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(QStringLiteral("Сервер журнала недоступен"))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(QStringLiteral("не закрывайте"))) << detail.toStdString();

    Asked byQuit, toLeave;
    answering(byQuit, false);
    realClick(find<ui::SpeedButton>(*window, "QuitButton"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(byQuit.text.contains(QStringLiteral("оценка «4»"))) << byQuit.text.toStdString();
    // The default answer keeps the program open, and with it the attempt, which exists nowhere but
    // in its memory.
    EXPECT_EQ(ending.requests, 0);
    // A new attempt does not make the one held here forgotten.
    realClick(find<ui::SpeedButton>(*window, "AgainButton"));
    ASSERT_EQ(window->session().stage(), Stage::Start);
    answering(toLeave, true);
    window->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(toLeave.text.contains(QStringLiteral("оценка «4»"))) << toLeave.text.toStdString();
    EXPECT_EQ(ending.requests, 1);
}

} // namespace
