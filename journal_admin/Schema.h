#pragma once

#include <QString>

namespace pq {
class Connection;
}

namespace admin {

// The functions written from the programs' own tables: the answer key and the grade rule of the
// final test, the trainer's media, metals and mark rule, the fold of names and classes, the
// characters a name may not hold and the letters it needs, the longest texts kept.
QString generatedFunctions();

// What setting up did: the schema's version before (0: none) and after.
struct SetUp {
    int before = 0;
    int after = 0;
};

// Makes the journal in the connection's database, or brings it to this version, in one
// transaction: run again, it changes nothing. A version-1 journal's records go to `school`.
// Throws pq::Failure, or std::runtime_error for a journal newer than this tool.
SetUp setUpJournal(pq::Connection& connection, const QString& school);

// The settings every login of the journal gets from the tool (its limits, and a log that keeps
// no statement's values), made again for each at every set-up.
void applyLoginSettings(pq::Connection& connection, const QString& login, const QString& kind);

} // namespace admin
