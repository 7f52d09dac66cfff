/*
 * Lays out the result page once and fills it in two independent parts. setUp() writes the step
 * lines and the mark from the session, while showRecorded() and showState() write what became of
 * the journal entry. The retry button starts hidden, and only showRecorded() can bring it up.
 * Clicks leave the page through OnAgain and OnRetry.
 */
#include "ResultPage.h"

#include "Session.h"
#include "TrainerLook.h"

#include "journal/ServerJournal.h"

#include "ui/Label.h"
#include "ui/SpeedButton.h"

#include <QLabel>

namespace trainer {

using namespace look;

ResultPage::ResultPage(QWidget* parent) : QWidget(parent) {
    placePage(this, QStringLiteral("ResultPage"));
    // Rows are 30 apart from 4, so the sixth starts at 154, above the mark rule at 200.
    for (int i = 0; i < 6; ++i)
        lines_.push_back(new ui::Label(this, QStringLiteral("Result%1").arg(i + 1), {16, 4 + 30 * i},
                                       arial(18, ui::clWhite)));
    mark_ = new ui::Label(this, QStringLiteral("Mark"), {560, 10}, arial(40, ui::clYellow, true));
    // markRule() returns two lines parted by a newline; section 0 is taken here and section 1 for
    // the label below.
    new ui::Label(this, QStringLiteral("MarkRule"), {16, 200}, arial(15, kHintColour),
                  markRule().section(QLatin1Char('\n'), 0, 0));
    new ui::Label(this, QStringLiteral("MarkRule2"), {16, 220}, arial(15, kHintColour),
                  markRule().section(QLatin1Char('\n'), 1, 1));
    recorded_ = new ui::Label(this, QStringLiteral("Recorded"), {16, 246}, arial(17, ui::clWhite));
    // Why a result waits, and where the server is set, in as many lines as it takes.
    detail_ = new QLabel(this);
    detail_->setObjectName(QStringLiteral("RecordedDetail"));
    detail_->setGeometry(16, 268, 758, 66); // four lines
    detail_->setWordWrap(true);
    detail_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    detail_->setFont(ui::makeFont(arial(14, kHintColour)));
    detail_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(kHintColour.name()));
    again_ = button(this, QStringLiteral("AgainButton"), {16, 336, 160, 38}, QStringLiteral("Ещё раз"));
    again_->OnClick = [this] {
        if (OnAgain)
            OnAgain();
    };
    retry_ =
        button(this, QStringLiteral("RetryButton"), {190, 336, 230, 38}, QStringLiteral("Записать ещё раз"));
    retry_->OnClick = [this] {
        if (OnRetry)
            OnRetry();
    };
    retry_->Hide();
}

// Leaves the journal text and the retry button as they are; showRecorded() or showState() must set
// them for the new attempt.
void ResultPage::setUp(const Session& session) {
    // Step 1 is not judged, so its line is the same for every session.
    lines_[0]->setCaption(QStringLiteral("1. Имя и вид деполяризации — выполнено"));
    lines_[0]->setAccessibleName(lines_[0]->caption());
    // The names must stand in the order of the indexes under which Session records its steps, with
    // one for each judged step.
    const char* const names[] = {"2. Анод и катод", "3. Реакции на аноде и катоде", "4. Коэффициенты",
                                 "5. Суммарное уравнение", "6. Продукт коррозии"};
    for (int step = 0; step < journal::kJudgedSteps; ++step) {
        // A step without an answer reads as wrong, as it does in Session::attempt(). Judged step
        // 0, the couple, goes to lines_[1], because lines_[0] is the unjudged first step.
        const bool right = session.firstTries()[static_cast<size_t>(step)].value_or(false);
        ui::Label* line = lines_[static_cast<size_t>(step) + 1];
        line->setCaption(QString::fromUtf8(names[step]) + (right ? QStringLiteral(" — верно с первой попытки")
                                                                 : QStringLiteral(" — с ошибкой")));
        // Named at once, whole: a screen reader reads the page as the student arrives on it.
        line->setAccessibleName(line->caption());
        line->setFontColor(right ? kRightColour : kWrongColour);
    }
    mark_->setCaption(QStringLiteral("Оценка: %1").arg(session.mark()));
    focusAgain();
}

// The detail is cleared, or a reason left by an earlier showState() would stand under the new
// text.
void ResultPage::showRecorded(const QString& text, bool canRetry) {
    recorded_->setCaption(text);
    detail_->clear();
    retry_->setShown(canRetry);
}

void ResultPage::showState(const journal::RecordState& state) {
    const journal::RecordStateText text = journal::describe(state);
    recorded_->setCaption(text.headline);
    detail_->setText(text.detail);
    retry_->Hide();
}

QString ResultPage::markText() const {
    return mark_->caption() + QLatin1Char('.');
}

void ResultPage::focusAgain() {
    again_->setFocus();
}

} // namespace trainer
