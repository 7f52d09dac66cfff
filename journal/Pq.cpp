/*
 * Runs SQL on a PostgreSQL server through a libpq opened at the first call, and converts the text
 * answers as they are read. A Connection turns its options, or a statement's values, into arrays
 * of UTF-8 strings, passes them on through the libpq:: wrappers and owns the connection handle
 * until its destructor. Each statement's answer goes straight into a Result, so its memory is
 * released even when check() throws. Failures to load, connect or run all leave as Failure, whose
 * connectionLost tells whether the link itself is gone.
 */
#include "Pq.h"

#include <libpq-fe.h>

#include <QByteArray>

#include <dlfcn.h>

namespace pq {

namespace {

// libpq is loaded when it is first needed, not with the program: most computers keep the journal in
// a file of their own, and a program started with libpq carries its TLS, Kerberos and LDAP libraries
// (some megabytes) from its first frame. A libpq that cannot be loaded is reported as any failure
// to reach the server is.
void* libpqSymbol(const char* name) {
    // The outcome is kept for the life of the process, a failed load too: after a null, later
    // calls throw without another dlopen. RTLD_NOW makes unresolved symbols fail here, not in the
    // middle of a later call.
    static void* const library = dlopen("libpq.so.5", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw Failure(QStringLiteral("libpq.so.5 (the PostgreSQL client library) cannot be loaded"), {},
                      true);
    void* found = dlsym(library, name);
    if (!found)
        throw Failure(QStringLiteral("libpq.so.5 has no %1").arg(QLatin1String(name)), {}, true);
    return found;
}

} // namespace

// Each function of libpq this layer calls, under its own name, found in the library at its first
// call; the declarations of libpq-fe.h give it its type. Called as libpq::PQ...: unqualified, a call
// would go by its arguments' types to libpq's own declaration, which no library here defines.
namespace libpq {
// The static pointer is set at the first call; if the lookup throws, it stays unset and the next
// call looks again. decltype only reads the type of ::name, so nothing has to be linked. Arguments
// are deduced, so a null pointer must be passed as nullptr: a plain 0 would arrive as an int and
// not convert.
#define FROM_LIBPQ(name)                                                                                     \
    template <typename... Arguments> auto name(Arguments... arguments) {                                     \
        static const auto function = reinterpret_cast<decltype(&::name)>(libpqSymbol(#name));                \
        return function(arguments...);                                                                       \
    }
FROM_LIBPQ(PQclear)
FROM_LIBPQ(PQconnectdbParams)
FROM_LIBPQ(PQconninfo)
FROM_LIBPQ(PQconninfoFree)
FROM_LIBPQ(PQencryptPasswordConn)
FROM_LIBPQ(PQerrorMessage)
FROM_LIBPQ(PQexec)
FROM_LIBPQ(PQexecParams)
FROM_LIBPQ(PQfinish)
FROM_LIBPQ(PQfreemem)
FROM_LIBPQ(PQgetisnull)
FROM_LIBPQ(PQgetlength)
FROM_LIBPQ(PQgetvalue)
FROM_LIBPQ(PQnfields)
FROM_LIBPQ(PQntuples)
FROM_LIBPQ(PQresultErrorField)
FROM_LIBPQ(PQresultStatus)
FROM_LIBPQ(PQserverVersion)
FROM_LIBPQ(PQstatus)
FROM_LIBPQ(PQuser)
#undef FROM_LIBPQ
} // namespace libpq

namespace {

// libpq ends its messages with a newline, hence the trimming. The message belongs to the
// connection, so it must be copied before PQfinish.
QString failureText(const PGconn* connection) {
    return QString::fromUtf8(libpq::PQerrorMessage(connection)).trimmed();
}

} // namespace

Failure::Failure(const QString& said_, const QString& sqlState_, bool connectionLost_)
    : std::runtime_error(said_.toStdString()), said(said_), sqlState(sqlState_),
      connectionLost(connectionLost_) {}

// Takes ownership of the result. A null is accepted here and turned into a Failure by
// Connection::check().
Result::Result(pg_result* result) : result_(result) {}

Result::~Result() {
    if (result_)
        libpq::PQclear(result_);
}

// The source is left null so that its destructor does not clear the same result a second time.
Result::Result(Result&& other) noexcept : result_(other.result_) {
    other.result_ = nullptr;
}

Result& Result::operator=(Result&& other) noexcept {
    // Without this test, moving a result onto itself would clear it and leave null behind.
    if (this != &other) {
        if (result_)
            libpq::PQclear(result_);
        result_ = other.result_;
        other.result_ = nullptr;
    }
    return *this;
}

int Result::rows() const {
    return libpq::PQntuples(result_);
}

int Result::columns() const {
    return libpq::PQnfields(result_);
}

bool Result::isNull(int row, int column) const {
    return libpq::PQgetisnull(result_, row, column) != 0;
}

// A NULL has length 0 and reads as empty text; only isNull() tells the two apart.
QString Result::text(int row, int column) const {
    return QString::fromUtf8(libpq::PQgetvalue(result_, row, column),
                             libpq::PQgetlength(result_, row, column));
}

// Narrows without a check, so it is for columns whose values fit an int.
int Result::integer(int row, int column) const {
    return static_cast<int>(bigInteger(row, column));
}

// Values arrive as decimal text. A NULL arrives as empty text and gives 0, as does text that is no
// number.
qint64 Result::bigInteger(int row, int column) const {
    return QByteArray(libpq::PQgetvalue(result_, row, column)).toLongLong();
}

// For a NULL the first character is the terminating zero, so the answer is false.
bool Result::boolean(int row, int column) const {
    return libpq::PQgetvalue(result_, row, column)[0] == 't';
}

std::vector<int> Result::integers(int row, int column) const {
    std::vector<int> values;
    const QByteArray array(libpq::PQgetvalue(result_, row, column));
    // The braces are cut off before splitting: "{1,2,3}" has 7 characters, and mid(1, 5) leaves
    // "1,2,3". For "{}" the split gives one empty item, which is skipped, so the list comes out
    // empty.
    for (const QByteArray& item : array.mid(1, array.size() - 2).split(','))
        if (!item.isEmpty())
            values.push_back(item.toInt());
    return values;
}

std::vector<bool> Result::booleans(int row, int column) const {
    std::vector<bool> values;
    const QByteArray array(libpq::PQgetvalue(result_, row, column));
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
    // The pointers lead into the byte arrays in values, which must stay alive and unchanged until
    // libpq has returned.
    for (const QByteArray& value : values)
        pointers.push_back(value.constData());
    // libpq takes no count here: a null keyword ends the list. The final 1 in the call lets
    // "dbname" hold a whole connection string.
    keywords.push_back(nullptr);
    pointers.push_back(nullptr);
    connection_ = libpq::PQconnectdbParams(keywords.data(), pointers.data(), 1);
    if (!connection_)
        throw Failure(QStringLiteral("out of memory"), {}, true);
    // A failed attempt still yields an object, which holds the reason. It is read first and then
    // finished by hand, because the destructor does not run when a constructor throws.
    if (libpq::PQstatus(connection_) != CONNECTION_OK) {
        const QString said = failureText(connection_);
        libpq::PQfinish(connection_);
        throw Failure(said, {}, true);
    }
}

Connection::~Connection() {
    libpq::PQfinish(connection_);
}

Result Connection::run(const QString& sql, const std::vector<Value>& values) {
    std::vector<QByteArray> texts;
    texts.reserve(values.size());
    std::vector<const char*> pointers;
    // A NULL goes as a null pointer, while an empty text goes as a pointer to "", so the server
    // can tell them apart. The texts own the bytes until the statement has run.
    for (const Value& value : values) {
        texts.push_back(value ? value->toUtf8() : QByteArray());
        pointers.push_back(value ? texts.back().constData() : nullptr);
    }
    // With no parameter types given, the server infers them from the statement. The last 0 asks
    // for results as text, which the readers in Result rely on.
    Result result(libpq::PQexecParams(connection_, sql.toUtf8().constData(), static_cast<int>(values.size()),
                                      nullptr, pointers.data(), nullptr, nullptr, 0));
    check(result);
    return result;
}

void Connection::check(const Result& result) const {
    // No result at all counts as a fatal error; its words then come from the connection, and the
    // SQLSTATE stays empty.
    const ExecStatusType status = result.result_ ? libpq::PQresultStatus(result.result_) : PGRES_FATAL_ERROR;
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK || status == PGRES_EMPTY_QUERY)
        return;
    const char* state =
        result.result_ ? libpq::PQresultErrorField(result.result_, PG_DIAG_SQLSTATE) : nullptr;
    const char* primary =
        result.result_ ? libpq::PQresultErrorField(result.result_, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    // The primary message is preferred as it comes without the severity prefix and detail lines of
    // the connection's message. Failure copies the texts, so they outlive the result.
    throw Failure(primary ? QString::fromUtf8(primary) : failureText(connection_),
                  state ? QString::fromLatin1(state) : QString(),
                  libpq::PQstatus(connection_) != CONNECTION_OK);
}

void Connection::runScript(const QString& sql) {
    // PQexec is used because PQexecParams accepts only one statement. The temporary Result lives
    // until check() has returned or thrown.
    check(Result(libpq::PQexec(connection_, sql.toUtf8().constData())));
}

QString Connection::encryptedPassword(const QString& user, const QString& password) {
    // libpq takes the password before the user, the reverse of this method's order. Naming the
    // algorithm spares a query for the server's setting.
    char* made = libpq::PQencryptPasswordConn(connection_, password.toUtf8().constData(),
                                              user.toUtf8().constData(), "scram-sha-256");
    if (!made)
        throw Failure(failureText(connection_), {}, libpq::PQstatus(connection_) != CONNECTION_OK);
    // Copied first, since the buffer is libpq's and must go back through PQfreemem.
    const QString verifier = QString::fromUtf8(made);
    libpq::PQfreemem(made);
    return verifier;
}

QString Connection::option(const char* keyword) const {
    PQconninfoOption* options = libpq::PQconninfo(connection_);
    QString value;
    // The array ends at a null keyword and may itself be null. The value is copied before the
    // array is freed.
    for (PQconninfoOption* o = options; o && o->keyword; ++o)
        if (qstrcmp(o->keyword, keyword) == 0 && o->val)
            value = QString::fromUtf8(o->val);
    libpq::PQconninfoFree(options);
    return value;
}

QString Connection::user() const {
    return QString::fromUtf8(libpq::PQuser(connection_));
}

int Connection::serverVersion() const {
    return libpq::PQserverVersion(connection_);
}

QString quoted(const QString& text) {
    // replace() edits in place, so it works on a copy. For example, it's becomes 'it''s'.
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

QString identifier(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace pq
