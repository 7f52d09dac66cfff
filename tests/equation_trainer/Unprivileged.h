#pragma once

#include <QFile>
#include <QString>

#include <functional>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// Runs `check` as a user whom file permissions bind, and returns what it reports (empty: all
// well). File modes do not bind the superuser, and the tests run as root in CI: there the check
// runs in a child process that has given up root for the unprivileged user "nobody", and `folder`
// (where the check works) is handed to that user first.
inline std::string asUnprivilegedUser(const QString& folder, const std::function<std::string()>& check) {
    if (geteuid() != 0)
        return check();
    const passwd* nobody = getpwnam("nobody");
    if (!nobody)
        return "no unprivileged user \"nobody\" on this computer";
    if (chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
        return "the folder cannot be handed to \"nobody\"";
    int ends[2];
    if (pipe(ends) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child < 0)
        return "no child process";
    if (child == 0) {
        close(ends[0]);
        std::string report;
        if (setgroups(0, nullptr) != 0 || setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
            setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0 || geteuid() == 0)
            report = "root could not be given up";
        else
            try {
                report = check();
            } catch (const std::exception& error) {
                report = std::string("threw: ") + error.what();
            }
        const ssize_t written = write(ends[1], report.data(), report.size());
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    close(ends[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report += " (the unprivileged check did not end cleanly)";
    return report;
}

} // namespace testing_support
