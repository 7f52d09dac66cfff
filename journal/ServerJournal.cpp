#include "ServerJournal.h"

#include "Outbox.h"
#include "PostgresJournal.h"

#include <algorithm>

namespace journal {

DeliveryReport deliver(Outbox& outbox, Journal& server) {
    DeliveryReport report;
    const std::vector<Record> records = outbox.pending();
    for (std::size_t i = 0; i < records.size(); ++i) {
        try {
            std::visit([&server](const auto& record) { server.add(record); }, records[i]);
        } catch (const JournalError& error) {
            report.problem = error.message();
            // A server that is away or turns us away takes none of the rest either; a record it
            // refuses for what it holds stays here, and the others go on past it.
            if (error.kind() == JournalError::Unreachable || error.kind() == JournalError::Refused) {
                report.left += static_cast<int>(records.size() - i);
                return report;
            }
            ++report.left;
            continue;
        }
        // Only now that the server has it; a program stopped right here sends it again next
        // time, and the server keeps it once.
        outbox.remove(idOf(records[i]));
        ++report.sent;
    }
    return report;
}

DeliveryReport deliverOutbox(const QString& outboxPath, const QString& connection) {
    try {
        Outbox outbox(outboxPath);
        if (outbox.pending().empty())
            return {};
        try {
            PostgresJournal server(connection);
            return deliver(outbox, server);
        } catch (const JournalError& error) {
            return {0, static_cast<int>(outbox.pending().size()), error.message()};
        }
    } catch (const JournalError& error) {
        return {0, 0, error.message()};
    }
}

QString keptLocallyMessage(const QString& cause, const QString& settingsFile) {
    QString message =
        QStringLiteral("Результат сохранён на этом компьютере: сейчас его не удалось отправить в журнал "
                       "учителя. Программа отправит его сама, как только сервер будет доступен; ничего "
                       "делать не нужно.\n\nПричина: %1")
            .arg(cause);
    if (!settingsFile.isEmpty())
        message += QStringLiteral("\nСервер журнала задан в файле %1, раздел [journal], ключ connection.")
                       .arg(settingsFile);
    return message;
}

ServerJournal::ServerJournal(const QString& connection, const QString& outboxPath)
    : connection_(connection), outboxPath_(outboxPath) {}

void ServerJournal::write(const Record& record) {
    lastWaits_ = false;
    QString kept;
    try {
        Outbox outbox(outboxPath_);
        outbox.put(record);
    } catch (const JournalError& error) {
        kept = error.message();
    }
    if (!kept.isEmpty()) {
        // Nowhere to keep it on this computer: the server is the only chance.
        try {
            PostgresJournal server(connection_);
            std::visit([&server](const auto& r) { server.add(r); }, record);
            return;
        } catch (const JournalError& error) {
            throw JournalError(error.kind(), kept + QLatin1Char('\n') + error.message());
        }
    }
    const DeliveryReport report = deliverOutbox(outboxPath_, connection_);
    if (report.left == 0)
        return;
    // The student hears of their own record, not of an older one that waits.
    bool stillHere = true;
    try {
        const std::vector<Record> waiting = Outbox(outboxPath_).pending();
        stillHere = std::any_of(waiting.begin(), waiting.end(),
                                [&record](const Record& r) { return idOf(r) == idOf(record); });
    } catch (const JournalError&) {
    }
    lastWaits_ = stillHere;
    if (stillHere && onKeptLocally)
        onKeptLocally(keptLocallyMessage(report.problem, settingsFile));
}

void ServerJournal::add(const Attempt& attempt) {
    write(attempt);
}

void ServerJournal::add(const FinalTestResult& result) {
    write(result);
}

std::vector<Attempt> ServerJournal::attempts(const Filter& filter) const {
    return PostgresJournal(connection_).attempts(filter);
}

std::vector<FinalTestResult> ServerJournal::finalTestResults(const Filter& filter) const {
    return PostgresJournal(connection_).finalTestResults(filter);
}

void ServerJournal::setTeacherPasswordHash(const QString&) {
    throw JournalError(JournalError::Refused, serverTeacherMessage());
}

} // namespace journal
