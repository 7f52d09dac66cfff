// journal.ini in both of its places, as a school sets it up: the computer's file for every account,
// and a user's own file that overrides it key by key. Each problem names the file that holds the
// key at fault, so the administrator edits the right one.
#include "journal/Settings.h"

#include "support/PrivateHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each case in a home of its own: the settings files are never rewritten under the same name.
class JournalSettings : public ::testing::Test {
protected:
    // Replacing the pointer deletes the previous case's folder with its files, so a file that one
    // case wrote cannot reach the next, which may expect none.
    void startAfresh() {
        home = std::make_unique<QTemporaryDir>();
        testing_support::keepDataAndSettingsIn(*home);
    }
    QString userFile() const { return home->filePath(QStringLiteral("config/tavrolin/journal.ini")); }
    QString computerFile() const { return home->filePath(QStringLiteral("xdg/tavrolin/journal.ini")); }

    // Empty keys leave the file absent altogether, which is how a case describes a user or
    // computer without settings. The section header is added here, so cases list keys only.
    static void write(const QString& path, const char* keys) {
        if (!*keys)
            return;
        // A new home has no tavrolin folder yet, and QFile does not create missing folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile ini(path);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[journal]\n") + keys);
    }

    std::unique_ptr<QTemporaryDir> home;
};

// Each case writes up to two files, reads them once through readSettings, and checks the merged
// values, the file the connection came from, and the problem, if one is expected.
TEST_F(JournalSettings, TheUsersFileOverridesTheComputersKeyByKeyAndAProblemNamesTheFileAtFault) {
    enum Where { Nowhere, User, Computer };
    struct Case {
        const char* title;
        const char* user;
        const char* computer;
        journal::Store store;
        const char* connection;
        Where connectionFrom;
        bool recordFinalTest;
        Where problemIn; // the file the one problem names
        const char* key;
    };
    // In the first case the store comes from the user and the connection from the computer, and it
    // is still reported although SQLite is chosen. With no connection anywhere, the user's file is
    // blamed, since it asked for postgresql. In the last, the user's "yes" is not a valid value,
    // and the result is false: the computer's "true" does not step in.
    const Case cases[] = {
        {"the user keeps the journal on this computer", "store=sqlite\n",
         "store=postgresql\nconnection=host=school dbname=tavrolin\n", journal::Store::Sqlite,
         "host=school dbname=tavrolin", Computer, false, Nowhere, ""},
        {"the user's own server, the computer's store", "connection=host=home dbname=tavrolin\n",
         "store=postgresql\nconnection=host=school dbname=tavrolin\nrecord_final_test=true\n",
         journal::Store::Postgresql, "host=home dbname=tavrolin", User, true, Nowhere, ""},
        {"a password in the user's connection", "connection=host=home password=secret\n",
         "store=postgresql\nconnection=host=school dbname=tavrolin\n", journal::Store::Postgresql,
         "host=home password=secret", User, false, User, "ключ connection"},
        {"a password in the computer's connection, the user's store", "store=postgresql\n",
         "connection=host=school password=secret\n", journal::Store::Postgresql,
         "host=school password=secret", Computer, false, Computer, "ключ connection"},
        {"no connection anywhere for the user's store", "store=postgresql\n", "", journal::Store::Postgresql,
         "", Nowhere, false, User, "ключ connection"},
        {"the user's bad value hides the computer's good one", "record_final_test=yes\n",
         "record_final_test=true\n", journal::Store::Sqlite, "", Nowhere, false, User,
         "ключ record_final_test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        startAfresh();
        write(userFile(), c.user);
        write(computerFile(), c.computer);
        const journal::Settings settings = journal::readSettings();
        // Nowhere gives an empty string, which is what connectionFile must be when neither file
        // sets a connection.
        const auto fileOf = [this](Where where) {
            return where == User ? userFile() : where == Computer ? computerFile() : QString();
        };
        EXPECT_EQ(settings.store, c.store);
        EXPECT_EQ(settings.connection, QString::fromUtf8(c.connection));
        EXPECT_EQ(settings.connectionFile, fileOf(c.connectionFrom));
        EXPECT_EQ(settings.recordFinalTest, c.recordFinalTest);
        if (c.problemIn == Nowhere) {
            EXPECT_TRUE(settings.problems.isEmpty()) << settings.problems.join('\n').toStdString();
            continue;
        }
        // An assertion, not an expectation, because the next line takes the first problem and
        // would read past an empty list.
        ASSERT_EQ(settings.problems.size(), 1) << settings.problems.join('\n').toStdString();
        const QString& problem = settings.problems[0];
        EXPECT_TRUE(problem.contains(fileOf(c.problemIn))) << problem.toStdString();
        // Naming both files would leave the administrator guessing, so the other path must be
        // absent; they differ in config and xdg, so neither contains the other.
        EXPECT_FALSE(problem.contains(fileOf(c.problemIn == User ? Computer : User)))
            << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.key))) << problem.toStdString();
    }
}

} // namespace
