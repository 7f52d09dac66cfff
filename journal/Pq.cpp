#include "Pq.h"

#include <libpq-fe.h>

#include <QByteArray>

namespace pq {

namespace {

QString failureText(const PGconn* connection) {
    return QString::fromUtf8(PQerrorMessage(connection)).trimmed();
}

} // namespace

Failure::Failure(const QString& said_, const QString& sqlState_, bool connectionLost_)
    : std::runtime_error(said_.toStdString()), said(said_), sqlState(sqlState_),
      connectionLost(connectionLost_) {}

Result::Result(pg_result* result) : result_(result) {}

Result::~Result() {
    if (result_)
        PQclear(result_);
}

Result::Result(Result&& other) noexcept : result_(other.result_) {
    other.result_ = nullptr;
}

Result& Result::operator=(Result&& other) noexcept {
    if (this != &other) {
        if (result_)
            PQclear(result_);
        result_ = other.result_;
        other.result_ = nullptr;
    }
    return *this;
}

int Result::rows() const {
    return PQntuples(result_);
}

int Result::columns() const {
    return PQnfields(result_);
}

bool Result::isNull(int row, int column) const {
    return PQgetisnull(result_, row, column) != 0;
}

QString Result::text(int row, int column) const {
    return QString::fromUtf8(PQgetvalue(result_, row, column), PQgetlength(result_, row, column));
}

int Result::integer(int row, int column) const {
    return static_cast<int>(bigInteger(row, column));
}

qint64 Result::bigInteger(int row, int column) const {
    return QByteArray(PQgetvalue(result_, row, column)).toLongLong();
}

bool Result::boolean(int row, int column) const {
    return PQgetvalue(result_, row, column)[0] == 't';
}

std::vector<int> Result::integers(int row, int column) const {
    std::vector<int> values;
    const QByteArray array(PQgetvalue(result_, row, column));
    for (const QByteArray& item : array.mid(1, array.size() - 2).split(','))
        if (!item.isEmpty())
            values.push_back(item.toInt());
    return values;
}

std::vector<bool> Result::booleans(int row, int column) const {
    std::vector<bool> values;
    const QByteArray array(PQgetvalue(result_, row, column));
    for (const QByteArray& item : array.mid(1, array.size() - 2).split(','))
        if (!item.isEmpty())
            values.push_back(item == "t");
    return values;
}

Connection::Connection(const std::vector<std::pair<const char*, QString>>& options) {
    std::vector<QByteArray> values;
    std::vector<const char*> keywords;
    std::vector<const char*> pointers;
    values.reserve(options.size());
    for (const auto& [keyword, value] : options) {
        values.push_back(value.toUtf8());
        keywords.push_back(keyword);
    }
    for (const QByteArray& value : values)
        pointers.push_back(value.constData());
    keywords.push_back(nullptr);
    pointers.push_back(nullptr);
    connection_ = PQconnectdbParams(keywords.data(), pointers.data(), 1);
    if (!connection_)
        throw Failure(QStringLiteral("out of memory"), {}, true);
    if (PQstatus(connection_) != CONNECTION_OK) {
        const QString said = failureText(connection_);
        PQfinish(connection_);
        throw Failure(said, {}, true);
    }
}

Connection::~Connection() {
    PQfinish(connection_);
}

Result Connection::run(const QString& sql, const std::vector<Value>& values) {
    std::vector<QByteArray> texts;
    texts.reserve(values.size());
    std::vector<const char*> pointers;
    for (const Value& value : values) {
        texts.push_back(value ? value->toUtf8() : QByteArray());
        pointers.push_back(value ? texts.back().constData() : nullptr);
    }
    Result result(PQexecParams(connection_, sql.toUtf8().constData(), static_cast<int>(values.size()),
                               nullptr, pointers.data(), nullptr, nullptr, 0));
    check(result);
    return result;
}

void Connection::check(const Result& result) const {
    const ExecStatusType status = result.result_ ? PQresultStatus(result.result_) : PGRES_FATAL_ERROR;
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK || status == PGRES_EMPTY_QUERY)
        return;
    const char* state = result.result_ ? PQresultErrorField(result.result_, PG_DIAG_SQLSTATE) : nullptr;
    const char* primary =
        result.result_ ? PQresultErrorField(result.result_, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    throw Failure(primary ? QString::fromUtf8(primary) : failureText(connection_),
                  state ? QString::fromLatin1(state) : QString(), PQstatus(connection_) != CONNECTION_OK);
}

void Connection::runScript(const QString& sql) {
    check(Result(PQexec(connection_, sql.toUtf8().constData())));
}

QString Connection::encryptedPassword(const QString& user, const QString& password) {
    char* made = PQencryptPasswordConn(connection_, password.toUtf8().constData(), user.toUtf8().constData(),
                                       "scram-sha-256");
    if (!made)
        throw Failure(failureText(connection_), {}, PQstatus(connection_) != CONNECTION_OK);
    const QString verifier = QString::fromUtf8(made);
    PQfreemem(made);
    return verifier;
}

QString Connection::option(const char* keyword) const {
    PQconninfoOption* options = PQconninfo(connection_);
    QString value;
    for (PQconninfoOption* o = options; o && o->keyword; ++o)
        if (qstrcmp(o->keyword, keyword) == 0 && o->val)
            value = QString::fromUtf8(o->val);
    PQconninfoFree(options);
    return value;
}

QString Connection::user() const {
    return QString::fromUtf8(PQuser(connection_));
}

int Connection::serverVersion() const {
    return PQserverVersion(connection_);
}

QString quoted(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

QString identifier(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace pq
