// Names and classes compared the one way everywhere: in the program and on the server, whatever
// the database's locale, "9A" typed in Latin letters is "9А".
#include "Records.h"
#include "Stores.h"

#include "journal/ClassOverview.h"
#include "journal/Fold.h"
#include "journal/Pq.h"
#include "journal/StudentName.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Checks that text is folded, and names are judged, alike by the program's functions and by the
// server's tavrolin functions. A table of typed and folded pairs pins down the program's answer
// first; the server is then given the same texts and compared with the program, in a fresh journal
// database and in one with the C locale. The last test goes through whole stores instead: it
// writes records whose names and classes are spelled differently, then reads them back through
// filters, once from SQLite and once from PostgreSQL.
struct Folding {
    QString typed;
    QString folded;
};

// clang-format off
const Folding foldings[] = {
    {"9A",                      "9а"},   // a Latin A
    {"9А",                      "9а"},   // a Cyrillic one
    {"11B",                     "11в"},  // a Latin B
    {"11b",                     "11b"},  // a small b looks like no Cyrillic letter
    {"10 \u0411",               "10 б"},
    {"  Ёлкина   Анна ",        "елкина анна"},
    {"ИВАНОВА\u00A0МАРИЯ",      "иванова мария"},
    {"Pеtrov",                  "реtrоv"}, // a Latin P, e and o among Cyrillic letters fold to Cyrillic
    {"Щукін Ґедзь",             "щукін ґедзь"},
    {"O'Нил-Смит",              "о'нил-смит"},
    {"",                        ""},
};
// clang-format on

// Every character the table folds, and some it leaves alone.
QString everyCharacter() {
    QString all;
    // The x and the blank keep neighbours in the table from touching, so the whole table fits in
    // one text and one query, and a difference shows beside its own x.
    for (const journal::FoldedCharacter& c : journal::foldTable())
        all += QChar(c.from) + QStringLiteral("x ");
    return all + QStringLiteral("ßÆøü №1 ǅ");
}

// A journal database made in the C locale, where the server's own lower() knows no Cyrillic.
QString journalInTheCLocale() {
    // The name is fixed, so this can run once per server: CREATE DATABASE fails on a name already
    // taken.
    const QString database = QStringLiteral("journal_c_locale");
    // PostgreSQL lets a new database differ in locale and encoding from its template only when
    // that template is template0. The statement is sent from the postgres database, as the new one
    // does not exist yet.
    sharedServer().psql(QStringLiteral("postgres"),
                        QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' "
                                       "LC_CTYPE 'C'")
                            .arg(database));
    // Setup comes before the name is handed out, since the caller goes straight on to call
    // tavrolin's functions there.
    sharedServer().admin(database, {QStringLiteral("setup")});
    return database;
}

TEST(Fold, NamesAndClassesFoldAsTheTableSaysInTheProgramAndOnTheServerInAnyLocale) {
    // The program is held to the written pairs here, and the server to the program below, so a
    // server answer that passes agrees with the pairs too.
    for (const Folding& f : foldings)
        EXPECT_EQ(journal::folded(f.typed), f.folded) << f.typed.toStdString();
    // Both databases are made before the first pass, as the list is built whole before the loop
    // starts.
    for (const QString& database : {freshJournalDatabase(), journalInTheCLocale()}) {
        SCOPED_TRACE(database.toStdString());
        pq::Connection server({{"dbname", sharedServer().connection(QStringLiteral("postgres"), database)}});
        QStringList texts{everyCharacter()};
        for (const Folding& f : foldings)
            texts << f.typed;
        // The text travels as parameter $1, not inside the statement, so the apostrophe in
        // "O'Нил-Смит" needs no quoting.
        for (const QString& text : texts)
            EXPECT_EQ(server.run(QStringLiteral("SELECT tavrolin.fold($1)"), {text}).text(0, 0),
                      journal::folded(text))
                << text.toStdString();
        // The name rule too: a letter of any of the alphabets, no hidden character.
        for (const QString& name :
             {QStringLiteral("Ёж"), QStringLiteral("Ærø"), QStringLiteral("Ωμέγα"), QStringLiteral("12 345"),
              QStringLiteral("№ 1"), QStringLiteral("Иван\u202Eов"), QStringLiteral("Иван\u0085"),
              QStringLiteral("Ива\u2066н")}) {
            // Both verdicts come back in one row, column 0 for the letter and column 1 for the
            // hidden characters. No expected value is written down: what counts is that the two
            // sides agree, on "12 345" as much as on "Ёж".
            const pq::Result said = server.run(
                QStringLiteral("SELECT tavrolin.has_letter($1), tavrolin.has_hidden_characters($1)"), {name});
            EXPECT_EQ(said.boolean(0, 0), journal::hasLetter(name)) << name.toStdString();
            EXPECT_EQ(said.boolean(0, 1), journal::hasHiddenCharacters(name)) << name.toStdString();
        }
    }
}

// One name rule in the program and on the server: what a student's program refuses, the server
// refuses too, for every text it keeps.
TEST(NameRule, InvisibleCharactersAndPiledMarksAreRefusedAlikeInTheProgramAndOnTheServer) {
    // Puts the given number of acute accents on the "а" of "Иванов". The limit lies between two
    // calls below: marks(3) has to be accepted and marks(4) refused.
    const auto marks = [](int count) {
        return QStringLiteral("Ива") + QString(count, QChar(0x0301)) + QStringLiteral("нов");
    };
    const struct {
        const char* what;
        QString name;
        // One verdict for both sides: the program and the server are each compared with it, not
        // just with one another.
        bool refused;
    } cases[] = {
        {"zero-width space", QStringLiteral("Ива\u200Bнов Иван"), true},
        {"zero-width non-joiner", QStringLiteral("Ива\u200Cнов"), true},
        {"left-to-right mark", QStringLiteral("\u200EИванов Иван"), true},
        {"right-to-left mark", QStringLiteral("Иванов\u200F Иван"), true},
        {"word joiner", QStringLiteral("Ива\u2060нов"), true},
        {"invisible separator", QStringLiteral("Ива\u2063нов"), true},
        {"a place not yet assigned among the invisible operators", QStringLiteral("Ива\u2065нов"), true},
        {"deprecated format control", QStringLiteral("Ива\u206Fнов"), true},
        {"byte order mark", QStringLiteral("\uFEFFПетров"), true},
        {"Arabic letter mark", QStringLiteral("Ива\u061Cнов"), true},
        {"Mongolian vowel separator", QStringLiteral("Ива\u180Eнов"), true},
        {"soft hyphen", QStringLiteral("Ива\u00ADнов"), true},
        {"tag character past the first 65,536", QStringLiteral("Иванов") + QString::fromUcs4(U"\U000E0041"),
         true},
        {"right-to-left override", QStringLiteral("Иван\u202Eов"), true},
        {"a line feed", QStringLiteral("Иван\nов"), true},
        {"four marks over one letter", marks(4), true},
        {"ninety marks over one letter", QStringLiteral("И") + QString(90, QChar(0x0336)), true},
        {"й typed as и and its mark", QStringLiteral("Андреи\u0306 Ким"), false},
        {"a Greek vowel with three marks", QStringLiteral("Ζωη\u0313\u0342\u0345"), false},
        {"three marks over one letter", marks(3), false},
        {"ideographic spaces", QStringLiteral("Иванов\u3000\u3000Иван"), false},
        {"a plain name", QStringLiteral("Ёлкина Анна-Мария"), false},
    };
    pq::Connection server(
        {{"dbname", sharedServer().connection(QStringLiteral("postgres"), freshJournalDatabase())}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty refusal means the program accepts the name, hence the negation.
        EXPECT_EQ(!journal::checkStudentName(c.name).refusal.isEmpty(), c.refused);
        // The server answers NULL for a name it accepts and a reason for one it refuses. For
        // marks(3) the result is NULL, so !isNull is false and matches refused; for marks(4) it is
        // a text.
        const pq::Result said = server.run(
            QStringLiteral(
                "SELECT tavrolin.text_problem($1, 'имя ученика', tavrolin.longest_name(), true, false)"),
            {c.name});
        EXPECT_EQ(!said.isNull(0, 0), c.refused) << said.text(0, 0).toStdString();
    }
}

TEST(Fold, EverySpaceUnicodeHasFoldsToOnePlainSpaceOnBothSides) {
    pq::Connection server(
        {{"dbname", sharedServer().connection(QStringLiteral("postgres"), freshJournalDatabase())}});
    // The spaces of Unicode's "space separator" category, as its tables list them.
    for (const char16_t space :
         {u'\u00A0', u'\u1680', u'\u2000', u'\u2001', u'\u2002', u'\u2003', u'\u2004', u'\u2005', u'\u2006',
          u'\u2007', u'\u2008', u'\u2009', u'\u200A', u'\u202F', u'\u205F', u'\u3000'}) {
        // One plain blank in front, three of the tested space in the middle and one at the end:
        // the outer ones have to vanish and the three have to become one, whichever space it is.
        const QString typed =
            QStringLiteral(" Иванов") + QString(3, QChar(space)) + QStringLiteral("Иван") + QChar(space);
        // The code is traced in hexadecimal, because the character itself would not be seen in a
        // failure message.
        SCOPED_TRACE(QString::number(space, 16).toStdString());
        EXPECT_EQ(journal::folded(typed), QStringLiteral("иванов иван"));
        EXPECT_EQ(server.run(QStringLiteral("SELECT tavrolin.fold($1)"), {typed}).text(0, 0),
                  QStringLiteral("иванов иван"));
    }
}

// The parameter picks the store: false for SQLite, true for PostgreSQL.
class ClassTypedInLatin : public ::testing::TestWithParam<bool> {};

TEST_P(ClassTypedInLatin, FindsTheClassTypedInCyrillicAndItsStudentsAttempts) {
    // Declared before the store so that it is destroyed after it: the SQLite store is made from
    // this directory.
    QTemporaryDir dir;
    const auto store = GetParam() ? postgresStore() : sqliteStore(dir);
    const QString when = QDateTime::currentDateTime().addSecs(-600).toString(Qt::ISODate);
    // Three final tests, two of them in the same class once folded: "9А" and "9a" both become
    // "9а", while "9Б" has to stay out of the results.
    store->writer().add(finalTestOf("Иванова Мария", "9А", when, kKey));
    store->writer().add(finalTestOf("Петров Пётр", "9a", when, kKey)); // a Latin a
    store->writer().add(finalTestOf("Сидоров Иван", "9Б", when, kKey));
    // This attempt carries no class and has the name in capitals. It can be found under "9А" only
    // through the folded name it shares with the final test of "Иванова Мария".
    store->writer().add(attemptOf("ИВАНОВА МАРИЯ", "", when, 4));
    for (const QString& typed : {QStringLiteral("9A"), QStringLiteral("9а")}) {
        SCOPED_TRACE(typed.toStdString());
        journal::Filter filter;
        filter.className = typed;
        const journal::ClassOverview overview = store->reader().overview(filter);
        // Stops the test here if the count is off, as the rows are indexed next.
        ASSERT_EQ(overview.rows.size(), 2u);
        EXPECT_EQ(overview.rows[0].student, QStringLiteral("Иванова Мария"));
        EXPECT_EQ(overview.rows[0].attempts, 1);
        EXPECT_EQ(overview.rows[1].student, QStringLiteral("Петров Пётр"));
        EXPECT_EQ(store->reader().finalTestResults(filter).size(), 2u);
        // The attempt without a class is found by the class filter too, through its student.
        EXPECT_EQ(store->reader().attempts(filter).size(), 1u);
    }
    // A new filter, so no class narrows the search and the part of the name alone has to pick one
    // final test of the three.
    journal::Filter byName;
    byName.nameContains = QStringLiteral("петр"); // "е" for "ё"
    EXPECT_EQ(store->reader().finalTestResults(byName).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stores, ClassTypedInLatin, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& store) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and they must be unique within the suite.
                             return std::string(store.param ? "Postgresql" : "Sqlite");
                         });

} // namespace
