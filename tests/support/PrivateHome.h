#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace testing_support {

// Points the user's data folder and both settings scopes (the user's and the machine's) into a
// folder of the test's own, so the journal.ini and outbox a test writes are never the real ones.
inline void keepDataAndSettingsIn(const QTemporaryDir& home) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.filePath(QStringLiteral("config")));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, home.filePath(QStringLiteral("xdg")));
}

} // namespace testing_support
