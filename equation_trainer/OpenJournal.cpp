/*
 * Gives out a journal that is either lent by the caller or opened here from a file; an empty path_
 * marks the first case, and also a run with no journal. checkAtStart() tries the file without
 * waiting and turns failures into text, while journal() tries again with the full wait and lets
 * the error through. Both use open(), which sets owned_ and journal_ last, so a failed try leaves
 * the object ready for another.
 */
#include "OpenJournal.h"

#include "journal/SqliteJournal.h"

#include <QSettings>

#include <utility>

namespace trainer {

namespace {

const QString kWithout =
    QStringLiteral("\nТренироваться можно и без журнала, но результат не будет записан.");

} // namespace

JournalAccess::JournalAccess(const QString& path, int busyTimeoutMs)
    : path_(path), busyTimeoutMs_(busyTimeoutMs) {}

JournalAccess::JournalAccess(journal::Journal& opened) : JournalAccess(&opened, {}) {}

JournalAccess::JournalAccess(journal::Journal* opened, const QString& problem)
    : journal_(opened), problem_(problem) {}

JournalAccess JournalAccess::none(const QString& why) {
    return JournalAccess(nullptr, why);
}

// Defined here because unique_ptr needs the complete SqliteJournal to delete it, and the header
// only declares that class.
JournalAccess::~JournalAccess() = default;

void JournalAccess::open(int busyTimeoutMs) {
    auto opened = std::make_unique<journal::SqliteJournal>(path_, busyTimeoutMs);
    // The argument covers the opening alone; later work waits up to busyTimeoutMs_ even if the
    // file was opened with 0.
    opened->setBusyTimeout(busyTimeoutMs_);
    // A journal that was there before and has gone is reported, so that nobody takes the new,
    // empty one for the old.
    QSettings settings;
    // A new file at a path not remembered from before is an ordinary first start and is not
    // reported.
    if (opened->createdNew() && settings.value(QStringLiteral("journal/path")).toString() == path_ &&
        !newFileReported_) {
        newFileReported_ = true;
        problem_ = QStringLiteral("Файл журнала не найден: %1.\nНачат новый, пустой журнал; прежние записи "
                                  "в нём не видны.")
                       .arg(path_);
    }
    // Must follow the comparison above, or every new file would pass for the remembered one.
    settings.setValue(QStringLiteral("journal/path"), path_);
    owned_ = std::move(opened);
    journal_ = owned_.get();
}

QString JournalAccess::checkAtStart() {
    if (path_.isEmpty())
        return journal_ ? QString() : problem_;
    try {
        if (!journal_)
            open(0);
    } catch (const journal::JournalError& error) {
        // journal_ stays null here, so the next journal() call opens the file with the full wait.
        if (error.kind() == journal::JournalError::Locked)
            return {};
        return error.message() + kWithout;
    }
    // owned_ cannot be null here: with a path, journal_ is set only by open().
    if (const auto cannotWrite = owned_->writeProblem())
        return cannotWrite->message() + kWithout;
    // Hands over the notice of a new file once and clears it.
    return std::exchange(problem_, QString());
}

journal::Journal& JournalAccess::journal() {
    if (!journal_) {
        if (path_.isEmpty())
            throw journal::JournalError(journal::JournalError::CannotOpen, problem_);
        open(busyTimeoutMs_);
    }
    return *journal_;
}

} // namespace trainer
