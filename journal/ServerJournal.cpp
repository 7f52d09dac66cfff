#include "ServerJournal.h"

#include "Outbox.h"
#include "PostgresJournal.h"

#include <QTimer>

namespace journal {

namespace {

// A reason as a sentence of its own: a capital first, a full stop last.
QString sentence(const QString& reason) {
    QString text = reason.trimmed();
    if (text.isEmpty())
        return text;
    text[0] = text[0].toUpper();
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

} // namespace

RecordStateText describe(const RecordState& state) {
    switch (state.where) {
    case RecordState::InJournal:
        return {QStringLiteral("Результат записан в журнал учителя."), {}};
    case RecordState::OnThisComputer: {
        if (state.reason.isEmpty())
            return {QStringLiteral("Результат сохранён на этом компьютере и отправляется в журнал учителя."),
                    {}};
        QString detail = QStringLiteral("Пока не отправлен. %1 Программа отправит его сама, как только это "
                                        "станет возможно; ничего делать не нужно.")
                             .arg(sentence(state.reason));
        if (!state.settingsFile.isEmpty())
            detail += QStringLiteral(" Сервер журнала задан в файле %1, раздел [journal], ключ connection.")
                          .arg(state.settingsFile);
        return {QStringLiteral("Результат сохранён на этом компьютере и будет отправлен в журнал учителя."),
                detail};
    }
    case RecordState::SetAside:
        return {QStringLiteral("Сервер журнала не принял результат; он сохранён на этом компьютере."),
                QStringLiteral("Причина: %1 Сообщите об этом учителю.").arg(sentence(state.reason))};
    case RecordState::NotKept:
        return {
            QStringLiteral("Результат не удалось сохранить на этом компьютере."),
            QStringLiteral("Причина: %1 Программа отправляет его в журнал учителя; не закрывайте её, пока "
                           "здесь не появится «Результат записан в журнал учителя».")
                .arg(sentence(state.reason))};
    }
    return {};
}

ServerJournal::ServerJournal(const QString& connection, const QString& outboxPath, quint64 seed)
    : connection_(connection), outboxPath_(outboxPath),
      courier_(std::make_unique<Courier>(nullptr, outboxPath, connection, seed)) {
    courier_->onRound = [this](const RoundResult& result) { roundDone(result); };
}

ServerJournal::~ServerJournal() {
    courier_->onRound = nullptr;
}

void ServerJournal::start() {
    courier_->start();
}

// The settings file is named only where it may be the cause: a server that cannot be reached may
// be named wrongly there; one that turns the login away over its limit or is busy is not.
RecordState ServerJournal::waiting(const QString& reason, std::optional<JournalError::Kind> failure) const {
    return {RecordState::OnThisComputer, reason,
            failure == JournalError::Unreachable ? settingsFile : QString()};
}

void ServerJournal::write(const Record& record) {
    const QString id = idOf(record);
    try {
        Outbox outbox(outboxPath_);
        if (outbox.salvaged())
            tellSalvage(*outbox.salvaged());
        outbox.put(record);
        // Waiting after a failed round, the record is told why at once; else it goes now.
        setState(id, courier_->failuresInARow() ? waiting(courier_->lastProblem(), courier_->lastFailure())
                                                : waiting({}, std::nullopt));
    } catch (const JournalError& error) {
        courier_->hold(record);
        notKeptBecause_[id] = error.message();
        setState(id, {RecordState::NotKept, error.message(), {}});
    }
    courier_->sendSoon();
}

void ServerJournal::add(const Attempt& attempt) {
    write(attempt);
}

void ServerJournal::add(const FinalTestResult& result) {
    write(result);
}

namespace {

bool settled(const RecordState& state) {
    return state.where == RecordState::InJournal || state.where == RecordState::SetAside;
}

} // namespace

void ServerJournal::follow(const QString& id, std::function<void(const RecordState&)> onChange) {
    const auto state = states_.find(id);
    if (state == states_.end()) {
        onChange({}); // not written in this run
        return;
    }
    onChange(state->second);
    if (!settled(state->second))
        followers_[id].push_back(std::move(onChange));
}

// Only the records written in this run are followed; once settled, a record's state stays.
void ServerJournal::setState(const QString& id, const RecordState& state) {
    const auto known = states_.find(id);
    if (known == states_.end()) {
        if (settled(state))
            return; // a record an earlier run left
        states_.emplace(id, state);
    } else {
        if (known->second == state || settled(known->second))
            return;
        known->second = state;
    }
    if (settled(state))
        notKeptBecause_.erase(id);
    const auto followers = followers_.find(id);
    if (followers == followers_.end())
        return;
    const std::vector<std::function<void(const RecordState&)>> told = followers->second;
    if (settled(state))
        followers_.erase(followers);
    for (const auto& onChange : told)
        onChange(state);
}

void ServerJournal::roundDone(const RoundResult& result) {
    if (result.salvaged)
        tellSalvage(*result.salvaged);
    for (const QString& id : result.stored)
        setState(id, {});
    for (const auto& [id, reason] : result.refused)
        setState(id, {RecordState::SetAside, reason, {}});
    for (const QString& id : result.nowKept) {
        notKeptBecause_.erase(id);
        if (states_.count(id))
            setState(id, waiting(result.problem, result.failure));
    }
    // What is still here waits for the reason the round gives, or goes with the next round.
    const std::map<QString, RecordState> unsettled = states_;
    for (const auto& [id, state] : unsettled) {
        if (state.where == RecordState::OnThisComputer)
            setState(id, waiting(result.problem, result.failure));
        else if (state.where == RecordState::NotKept)
            setState(id, {RecordState::NotKept,
                          result.failure ? sentence(notKeptBecause_[id]) + QLatin1Char(' ') + result.problem
                                         : notKeptBecause_[id],
                          {}});
    }
}

// Told once the round or the write under way has done all it does: a message box waits for the
// student, the courier never does.
void ServerJournal::tellSalvage(const OutboxSalvage& salvage) {
    const QString message =
        QStringLiteral("Файл, в котором этот компьютер хранит результаты до отправки в журнал "
                       "учителя, был повреждён. Всё, что в нём удалось прочитать (записей: %1), "
                       "перенесено в новый файл и будет отправлено. Повреждённый файл сохранён "
                       "как %2; сообщите об этом учителю.")
            .arg(salvage.recovered)
            .arg(salvage.keptAs);
    QTimer::singleShot(0, courier_.get(), [this, message] {
        if (onNotice)
            onNotice(message);
    });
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
