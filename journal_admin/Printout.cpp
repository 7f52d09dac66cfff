/*
 * Writes out the settings and shell commands that an administrator carries to the school's
 * computers; nothing here contacts a server. connectionString and pgpassLine produce the two
 * formats libpq reads, and the two longer functions wrap them in commands to paste. A class
 * computer gets its login in journal.ini and its password in ~/.pgpass, while the teacher's
 * journal.ini holds neither.
 */
#include "Printout.h"

#include <QStringList>

namespace admin {

namespace {

// Backslashes must be doubled first; the other way round, the backslash put before a ':' would
// itself be doubled. For example, a:b\c becomes a\:b\\c.
QString escaped(QString field) {
    return field.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char(':'), QStringLiteral("\\:"));
}

// The text ends with a line break with or without the last setting, so the END that closes the
// here-document stands on a line of its own.
QString journalIni(const QString& connection, bool recordFinalTest) {
    return QStringLiteral("[journal]\nstore=postgresql\nconnection=%1\n%2")
        .arg(connection, recordFinalTest ? QStringLiteral("record_final_test=true\n") : QString());
}

} // namespace

QString connectionString(const ServerAddress& server, const QString& user, const QString& sslMode) {
    QString text =
        QStringLiteral("host=%1 port=%2 dbname=%3").arg(server.host).arg(server.port).arg(server.database);
    // Without a user the key is left out altogether, as in the teacher's file, where the name is
    // typed at sign-in.
    if (!user.isEmpty())
        text += QStringLiteral(" user=") + user;
    return text + QStringLiteral(" sslmode=") + sslMode;
}

QString pgpassLine(const ServerAddress& server, const QString& login, const QString& password) {
    return QStringList({escaped(server.host), QString::number(server.port), escaped(server.database),
                        escaped(login), escaped(password)})
        .join(QLatin1Char(':'));
}

QString classComputersText(const ServerAddress& server, const QString& login, const QString& password,
                           const QString& sslMode) {
    const QString line = pgpassLine(server, login, password);
    // Everything up to the password, as in "host:5432:tavrolin:class7:". The script drops lines
    // containing this text before adding the new one, so a second run replaces the password and
    // keeps entries for other servers. The cut is right only while the password has no ':' in it.
    const QString prefix = line.left(line.lastIndexOf(QLatin1Char(':')) + 1);
    // The quoted 'END' stops the shell from expanding "$1" or "$file" while it writes the script.
    // Inside it, grep reports failure when no lines are left, and "|| true" keeps "set -e" from
    // stopping there. The new file gets mode 600 before it replaces the old one, since libpq
    // ignores a password file that others may read.
    return QStringLiteral(
               "# На каждом компьютере класса, от root. Настройки — для всех учётных записей компьютера:\n"
               "install -d -m 755 /etc/xdg/tavrolin\n"
               "cat > /etc/xdg/tavrolin/journal.ini <<'END'\n"
               "%1"
               "END\n"
               "\n"
               "# Пароль — в ~/.pgpass названных учётных записей учеников (libpq читает этот файл, только "
               "если\n"
               "# он принадлежит самой учётной записи и закрыт от других: права 0600) и тех, что заведут\n"
               "# позже (/etc/skel):\n"
               "cat > /root/tavrolin-pgpass.sh <<'END'\n"
               "#!/bin/sh\n"
               "# tavrolin-pgpass.sh УЧЁТНАЯ_ЗАПИСЬ...\n"
               "set -e\n"
               "line='%2'\n"
               "put() {\n"
               "    file=\"$1/.pgpass\"\n"
               "    touch \"$file\"\n"
               "    chmod 600 \"$file\"\n"
               "    grep -v -F '%3' \"$file\" > \"$file.new\" || true\n"
               "    printf '%s\\n' \"$line\" >> \"$file.new\"\n"
               "    chmod 600 \"$file.new\"\n"
               "    mv \"$file.new\" \"$file\"\n"
               "}\n"
               "put /etc/skel\n"
               "for account in \"$@\"; do\n"
               "    home=$(getent passwd \"$account\" | cut -d: -f6)\n"
               "    put \"$home\"\n"
               "    chown \"$account\": \"$home/.pgpass\"\n"
               "done\n"
               "END\n"
               "sh /root/tavrolin-pgpass.sh УЧЁТНАЯ_ЗАПИСЬ...   # учётные записи учеников на этом "
               "компьютере\n")
        .arg(journalIni(connectionString(server, login, sslMode), true), line, prefix);
}

QString teacherComputerText(const ServerAddress& server, const QString& login, const QString& password,
                            const QString& sslMode) {
    // The login and password stand in comment lines after END, so they do not become part of
    // journal.ini.
    return QStringLiteral("# На компьютере учителя, в его учётной записи:\n"
                          "mkdir -p ~/.config/tavrolin\n"
                          "cat > ~/.config/tavrolin/journal.ini <<'END'\n"
                          "%1"
                          "END\n"
                          "# «Журнал класса» (tavrolin-journal) спросит имя и пароль учителя на сервере:\n"
                          "#     имя:    %2\n"
                          "#     пароль: %3\n")
        .arg(journalIni(connectionString(server, {}, sslMode), false), login, password);
}

} // namespace admin
