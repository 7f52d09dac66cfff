#pragma once

#include "Journal.h"

#include <QByteArray>

#include <variant>

namespace journal {

// A record of either kind, as the outbox keeps it until the server has it.
using Record = std::variant<Attempt, FinalTestResult>;

QString idOf(const Record& record);

// The record as a line of JSON and back; an unreadable line gives nothing.
QByteArray toJson(const Record& record);
std::optional<Record> recordFromJson(const QByteArray& json);

} // namespace journal
