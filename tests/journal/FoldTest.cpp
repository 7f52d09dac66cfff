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
    for (const journal::FoldedCharacter& c : journal::foldTable())
        all += QChar(c.from) + QStringLiteral("x ");
    return all + QStringLiteral("ßÆøü №1 ǅ");
}

// A journal database made in the C locale, where the server's own lower() knows no Cyrillic.
QString journalInTheCLocale() {
    const QString database = QStringLiteral("journal_c_locale");
    sharedServer().psql(QStringLiteral("postgres"),
                        QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' "
                                       "LC_CTYPE 'C'")
                            .arg(database));
    sharedServer().admin(database, {QStringLiteral("setup")});
    return database;
}

TEST(Fold, NamesAndClassesFoldAsTheTableSaysInTheProgramAndOnTheServerInAnyLocale) {
    for (const Folding& f : foldings)
        EXPECT_EQ(journal::folded(f.typed), f.folded) << f.typed.toStdString();
    for (const QString& database : {freshJournalDatabase(), journalInTheCLocale()}) {
        SCOPED_TRACE(database.toStdString());
        pq::Connection server({{"dbname", sharedServer().connection(QStringLiteral("postgres"), database)}});
        QStringList texts{everyCharacter()};
        for (const Folding& f : foldings)
            texts << f.typed;
        for (const QString& text : texts)
            EXPECT_EQ(server.run(QStringLiteral("SELECT tavrolin.fold($1)"), {text}).text(0, 0),
                      journal::folded(text))
                << text.toStdString();
        // The name rule too: a letter of any of the alphabets, no hidden character.
        for (const QString& name :
             {QStringLiteral("Ёж"), QStringLiteral("Ærø"), QStringLiteral("Ωμέγα"), QStringLiteral("12 345"),
              QStringLiteral("№ 1"), QStringLiteral("Иван\u202Eов"), QStringLiteral("Иван\u0085"),
              QStringLiteral("Ива\u2066н")}) {
            const pq::Result said = server.run(
                QStringLiteral("SELECT tavrolin.has_letter($1), tavrolin.has_hidden_characters($1)"), {name});
            EXPECT_EQ(said.boolean(0, 0), journal::hasLetter(name)) << name.toStdString();
            EXPECT_EQ(said.boolean(0, 1), journal::hasHiddenCharacters(name)) << name.toStdString();
        }
    }
}

class ClassTypedInLatin : public ::testing::TestWithParam<bool> {};

TEST_P(ClassTypedInLatin, FindsTheClassTypedInCyrillicAndItsStudentsAttempts) {
    QTemporaryDir dir;
    const auto store = GetParam() ? postgresStore() : sqliteStore(dir);
    const QString when = QDateTime::currentDateTime().addSecs(-600).toString(Qt::ISODate);
    store->writer().add(finalTestOf("Иванова Мария", "9А", when, kKey));
    store->writer().add(finalTestOf("Петров Пётр", "9a", when, kKey)); // a Latin a
    store->writer().add(finalTestOf("Сидоров Иван", "9Б", when, kKey));
    store->writer().add(attemptOf("ИВАНОВА МАРИЯ", "", when, 4));
    for (const QString& typed : {QStringLiteral("9A"), QStringLiteral("9а")}) {
        SCOPED_TRACE(typed.toStdString());
        journal::Filter filter;
        filter.className = typed;
        const journal::ClassOverview overview = store->reader().overview(filter);
        ASSERT_EQ(overview.rows.size(), 2u);
        EXPECT_EQ(overview.rows[0].student, QStringLiteral("Иванова Мария"));
        EXPECT_EQ(overview.rows[0].attempts, 1);
        EXPECT_EQ(overview.rows[1].student, QStringLiteral("Петров Пётр"));
        EXPECT_EQ(store->reader().finalTestResults(filter).size(), 2u);
        EXPECT_EQ(store->reader().attempts(filter).size(), 1u);
    }
    journal::Filter byName;
    byName.nameContains = QStringLiteral("петр"); // "е" for "ё"
    EXPECT_EQ(store->reader().finalTestResults(byName).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stores, ClassTypedInLatin, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& store) {
                             return std::string(store.param ? "Postgresql" : "Sqlite");
                         });

} // namespace
