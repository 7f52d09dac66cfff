#pragma once

#include <QDate>
#include <QString>

namespace pq {
class Connection;
}

namespace admin {

// The journal's version, its schools with their records, and its logins with their limits.
QString statusText(pq::Connection& connection);

// The school year's clean-up: the records that finished before `before` (of one school, or of
// all), what was set aside by then and the computers not heard of since. Only counts them unless
// `remove`.
QString cleanUp(pq::Connection& connection, const QDate& before, const QString& school, bool remove);

} // namespace admin
