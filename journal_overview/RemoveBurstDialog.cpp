/*
 * Asks the teacher for a span of server time and for a last yes before one computer's records are
 * removed. The constructor offers a span around the given moment, confirm() checks it and asks the
 * question, and only a yes accepts the dialog. Nothing is deleted here: the caller acts on the
 * accepted result and reads the span through from() and to(). The question about taking a computer
 * off the list works the same way, but needs no dialog of its own.
 */
#include "RemoveBurstDialog.h"

#include "AskedToGo.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace overview {

namespace {

// Shared by the two fields and the last question, so the teacher reads the moments in the same
// form in both.
const QString kWhen = QStringLiteral("dd.MM.yyyy HH:mm");

// Both values go in by one arg() call, so a percent sign in the computer's name is not taken for
// the next placeholder.
QString named(const journal::ComputerStatus& computer) {
    return QStringLiteral("компьютер «%1» (вход класса %2)").arg(computer.computer, computer.login);
}

// The edit belongs to the parent, which deletes it; the name becomes its object name, by which it
// can be found among the children.
QDateTimeEdit* momentEdit(QWidget* parent, const char* name, const QDateTime& shown) {
    auto* edit = new QDateTimeEdit(shown, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setDisplayFormat(kWhen);
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

// Keeps its own copy of the computer, since confirm() names it long after the constructor has
// returned.
RemoveBurstDialog::RemoveBurstDialog(QWidget* parent, const journal::ComputerStatus& computer,
                                     const QDateTime& now)
    : QDialog(parent), computer_(computer) {
    setObjectName(QStringLiteral("RemoveBurst"));
    setWindowTitle(QStringLiteral("Удалить записи с компьютера"));
    auto* said =
        new QLabel(QStringLiteral("Будут удалены все записи, которые %1 прислал в журнал между этими "
                                  "моментами (по часам сервера). Удалённую запись не вернуть.")
                       .arg(named(computer)),
                   this);
    said->setWordWrap(true);
    // The span starts an hour back and ends a minute ahead: opened at 10:30, it offers 09:30 to
    // 10:31, so a record stamped at the present moment falls inside.
    from_ = momentEdit(this, "BurstFrom", now.addSecs(-60 * 60));
    to_ = momentEdit(this, "BurstTo", now.addSecs(60));
    from_->setAccessibleName(QStringLiteral("Удалить присланные с"));
    to_->setAccessibleName(QStringLiteral("по"));
    auto* moments = new QFormLayout;
    moments->addRow(QStringLiteral("С"), from_);
    moments->addRow(QStringLiteral("По"), to_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // A button of the destructive role neither accepts nor rejects the dialog by itself, so its
    // click is wired to confirm(), which decides whether to close.
    remove_ = buttons->addButton(QStringLiteral("Удалить записи…"), QDialogButtonBox::DestructiveRole);
    remove_->setObjectName(QStringLiteral("RemoveBurstChosen"));
    connect(remove_, &QPushButton::clicked, this, &RemoveBurstDialog::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(said);
    column->addLayout(moments);
    column->addWidget(buttons);
    resize(520, sizeHint().height());
}

QDateTime RemoveBurstDialog::from() const {
    return from_->dateTime();
}

QDateTime RemoveBurstDialog::to() const {
    return to_->dateTime();
}

// A span whose start is later than its end is refused with a warning and the dialog stays open to
// be corrected; equal moments pass. A no to the last question also leaves the dialog open with the
// moments as they were.
void RemoveBurstDialog::confirm() {
    if (from() > to()) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Начало позже конца: поменяйте моменты местами."));
        return;
    }
    if (askedToGo(this, QStringLiteral("ConfirmBurstRemoval"), QStringLiteral("Удалить записи навсегда?"),
                  QStringLiteral("Удалить из журнала навсегда все записи, которые %1 прислал с %2 по %3?\n\n"
                                 "Удалённую запись не вернуть.")
                      .arg(named(computer_), from().toString(kWhen), to().toString(kWhen)),
                  QStringLiteral("Удалить"), QStringLiteral("Не удалять")))
        accept();
}

// Returns the answer and changes nothing itself; taking the computer off the list is left to the
// caller.
bool confirmComputerRemoval(QWidget* parent, const journal::ComputerStatus& computer) {
    return askedToGo(
        parent, QStringLiteral("ConfirmComputerRemoval"), QStringLiteral("Убрать компьютер из списка?"),
        QStringLiteral("Убрать %1 из списка компьютеров?\n\nЕго записи остаются в журнале; сообщит "
                       "компьютер о себе снова — он снова будет в списке.")
            .arg(named(computer)),
        QStringLiteral("Убрать"), QStringLiteral("Не убирать"));
}

} // namespace overview
