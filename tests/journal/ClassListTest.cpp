// The class lists: names and classes as students type them matched to the teacher's list, the
// names the teacher attaches by hand, and lists brought in from files.
#include "Records.h"
#include "Stores.h"

#include "journal/ClassList.h"
#include "journal/ClassListText.h"
#include "journal/RecordNotes.h"
#include "journal/SqliteJournal.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace testing_support;

const journal::ClassList k9A{QStringLiteral("9А"),
                             {QStringLiteral("Иванов Иван"), QStringLiteral("Иванова Ивана"),
                              QStringLiteral("Петров Пётр"), QStringLiteral("Сидорова Анна"),
                              QStringLiteral("Кузнецов Олег")}};

// The listed student a typed name and class are put under, or an empty text.
QString listedAs(const QString& typed, const QString& typedClass, const journal::Filter& filter = {}) {
    const journal::ClassOverview overview = journal::withClassLists(
        journal::overviewOf({finalTestOf(typed, typedClass, "2026-12-01T10:00:00", kKey)}, {}), {k9A}, {},
        filter);
    for (const journal::StudentRow& row : overview.rows)
        if (row.finalTest)
            return row.listed ? row.student : QString();
    return QStringLiteral("(lost)");
}

TEST(ClassList, TypedNamesAreMatchedToTheListedOnesAndNeverOnAGuess) {
    struct Case {
        const char* typed;
        const char* className;
        const char* listed; // empty: no one
    };
    const Case cases[] = {
        {"Иванов Иван", "9А", "Иванов Иван"},
        {"иванов ИВАН", "9А", "Иванов Иван"},
        {"  Иванов   Иван ", "9а", "Иванов Иван"},
        {"Иван Иванов", "9А", "Иванов Иван"},
        {"Иванова Ивана", "9А", "Иванова Ивана"},
        {"Ивана Иванова", "9А", "Иванова Ивана"},
        {"Петров Пётр", "9А", "Петров Пётр"},
        {"Петров Петр", "9А", "Петров Пётр"},
        {"Пётр Петров", "9A", "Петров Пётр"}, // the class in Latin letters
        {"Ивaнoв Ивaн", "9А", "Иванов Иван"}, // a Latin a and o among the Cyrillic
        // Another student, however near.
        {"Иванова Иван", "9А", ""},
        {"Иванов", "9А", ""},
        {"Сидорова Ана", "9А", ""},
        {"Ivanov Ivan", "9А", ""},
        // The list is 9А's: a name of another class is not on it.
        {"Петров Пётр", "9Б", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listedAs(QString::fromUtf8(c.typed), QString::fromUtf8(c.className)),
                  QString::fromUtf8(c.listed))
            << c.typed << " / " << c.className;
}

TEST(ClassList, AClassShowsEveryListedStudentAndOffersTheNearestNamesForOneThatIsNoOne) {
    const journal::ClassOverview overview = journal::withClassLists(
        journal::overviewOf({finalTestOf("иванов иван", "9а", "2026-12-01T10:00:00", kKey),
                             finalTestOf("Сидорова Ана", "9А", "2026-12-01T10:05:00", kKey),
                             finalTestOf("Сидоров Иван", "9Б", "2026-12-01T10:10:00", kKey),
                             finalTestOf("Novikov Kolya", "9А", "2026-12-01T10:15:00", kKey)},
                            {attemptOf("Кузнецов Олег", "", "2026-12-02T12:00:00", 4)}),
        {k9A}, {}, journal::Filter{{}, {}, {}, QStringLiteral("9А")});
    QStringList shown;
    for (const journal::StudentRow& row : overview.rows)
        shown << row.student + (row.listed ? QString() : QStringLiteral(" (нет в списке)"));
    // The list's order, the unlisted name after; 9Б has no list and is not asked for, but stands.
    EXPECT_EQ(shown, (QStringList{"Иванов Иван", "Иванова Ивана", "Петров Пётр", "Сидорова Анна",
                                  "Кузнецов Олег", "Novikov Kolya (нет в списке)",
                                  "Сидорова Ана (нет в списке)", "Сидоров Иван (нет в списке)"}));
    EXPECT_EQ(overview.rows[0].typedAs, QStringList{"иванов иван"});
    EXPECT_FALSE(overview.rows[1].finalTest);
    EXPECT_EQ(overview.rows[4].attempts, 1); // the trainer asks no class: Кузнецов is on the list
    // Near: a letter left out of thirteen; a name like no listed one is near none of them.
    EXPECT_TRUE(overview.rows[5].unlisted);
    EXPECT_EQ(overview.rows[5].nearest, QStringList());
    EXPECT_TRUE(overview.rows[6].unlisted);
    EXPECT_EQ(overview.rows[6].nearest.value(0), QStringLiteral("Сидорова Анна"));
    // 9Б keeps no list: nothing is missing from it.
    EXPECT_FALSE(overview.rows[7].unlisted);
    EXPECT_TRUE(overview.rows[7].nearest.isEmpty());
}

class ClassListKept : public ::testing::TestWithParam<StoreKind> {
protected:
    QTemporaryDir dir;
};

// A test the server keeps but does not count (it lasted too long) is no one's first or latest, and
// is counted apart: a listed student with only such a test is not one who never took it.
TEST(ClassList, ATestThatDoesNotCountIsCountedApartAndIsNoTestNotTaken) {
    journal::FinalTestResult tooLong = finalTestOf("Петров Пётр", "9А", "2026-12-01T14:00:00", kKey);
    tooLong.doubt = QStringLiteral("too_long");
    journal::FinalTestResult laterTooLong = finalTestOf("Иванов Иван", "9А", "2026-12-02T14:00:00", kKey);
    laterTooLong.doubt = QStringLiteral("too_long");
    const journal::ClassOverview overview =
        journal::withClassLists(journal::overviewOf({tooLong,
                                                     finalTestOf("Иванов Иван", "9А", "2026-12-01T10:00:00",
                                                                 {2, 1, 2, 1, 1, 2, 1, 2, 2, 2, 1}),
                                                     laterTooLong},
                                                    {}),
                                {k9A}, {}, journal::Filter{{}, {}, {}, QStringLiteral("9А")});
    std::map<QString, const journal::StudentRow*> rows;
    for (const journal::StudentRow& row : overview.rows)
        rows[row.student] = &row;
    ASSERT_TRUE(rows.count(QStringLiteral("Петров Пётр")) && rows.count(QStringLiteral("Иванов Иван")) &&
                rows.count(QStringLiteral("Сидорова Анна")));
    const journal::StudentRow& petrov = *rows[QStringLiteral("Петров Пётр")];
    EXPECT_FALSE(petrov.finalTest.has_value());
    EXPECT_EQ(petrov.finalTests, 0);
    EXPECT_EQ(petrov.testsNotCounted, 1);
    EXPECT_EQ(journal::noCountedTest(petrov), QStringLiteral("тест не засчитан"));
    const journal::StudentRow& ivanov = *rows[QStringLiteral("Иванов Иван")];
    ASSERT_TRUE(ivanov.finalTest.has_value());
    EXPECT_EQ(ivanov.finalTest->mark, 2) << "the later test does not count";
    EXPECT_EQ(ivanov.finalTests, 1);
    EXPECT_EQ(ivanov.testsNotCounted, 1);
    EXPECT_EQ(journal::noCountedTest(*rows[QStringLiteral("Сидорова Анна")]), QStringLiteral("не проходил"));
}

TEST_P(ClassListKept, AnAttachedNameChangesTheOverviewButNotTheRecord) {
    const std::unique_ptr<StoreUnderTest> store = GetParam().make(dir);
    const journal::FinalTestResult typo = finalTestOf("Сидорова Ана", "9А", "2026-12-01T10:00:00", kKey);
    store->writer().add(typo);
    // Кузнецов practised, the other way round, but has not taken the test: the attempt carries no
    // class.
    store->writer().add(attemptOf("олег кузнецов", "", "2026-12-02T12:00:00", 4));
    store->reader().setClassList(k9A);
    store->reader().setAlias(
        {QStringLiteral("9а"), QStringLiteral("сидорова ана"), QStringLiteral("Сидорова Анна")});

    const std::unique_ptr<journal::Journal> teacher = store->reopened();
    const journal::Filter nineA{{}, {}, {}, QStringLiteral("9A")};
    EXPECT_EQ(teacher->attempts(nineA).size(), 1u);
    const journal::ClassOverview overview = journal::classOverview(*teacher, nineA);
    ASSERT_EQ(overview.rows.size(), 5u);
    EXPECT_EQ(overview.rows[3].student, QStringLiteral("Сидорова Анна"));
    ASSERT_TRUE(overview.rows[3].finalTest);
    EXPECT_EQ(overview.rows[3].finalTest->id, typo.id);
    EXPECT_EQ(overview.rows[4].student, QStringLiteral("Кузнецов Олег"));
    EXPECT_EQ(overview.rows[4].attempts, 1);
    ASSERT_EQ(teacher->finalTestResults({}).size(), 1u);
    EXPECT_EQ(teacher->finalTestResults({})[0].student, typo.student);

    // A list set again replaces the old one, whatever the class is typed like; the alias is undone.
    teacher->setClassList({QStringLiteral("9a"), {QStringLiteral("Петров Пётр")}});
    teacher->setAlias({QStringLiteral("9А"), QStringLiteral("Сидорова Ана"), {}});
    ASSERT_EQ(teacher->classLists().size(), 1u);
    EXPECT_EQ(teacher->classLists()[0].students, QStringList{"Петров Пётр"});
    EXPECT_TRUE(teacher->aliases().empty());
    teacher->setClassList({QStringLiteral("9А"), {}});
    EXPECT_TRUE(teacher->classLists().empty());
}

INSTANTIATE_TEST_SUITE_P(Stores, ClassListKept, ::testing::ValuesIn(everyStore()), storeName);

TEST(ClassListFile, NamesAreReadFromWhatSpreadsheetsAndEditorsSave) {
    const QString table = QStringLiteral("№;Фамилия;Имя;Класс\r\n1;Иванов;Иван;9А\r\n2;\"Петров\";Пётр;9А\r\n"
                                         "3;Иванов;Иван;9А\r\n;;;\r\n");
    const QStringList expected{"Иванов Иван", "Петров Пётр"};
    QStringEncoder cp1251("windows-1251");
    QStringEncoder utf16(QStringConverter::Utf16LE);
    const QByteArray files[] = {
        table.toUtf8(),
        QByteArray("\xEF\xBB\xBF") + table.toUtf8(),
        cp1251(table),
        QByteArray("\xFF\xFE") + utf16(QString(table).replace(QLatin1Char(';'), QLatin1Char('\t'))),
    };
    for (const QByteArray& bytes : files)
        EXPECT_EQ(journal::namesOfList(journal::decodeListFile(bytes)).students, expected)
            << bytes.toHex().left(40).data();

    // A name a line, numbered or not; a line with a control character refused with why.
    const journal::ListedNames typed = journal::namesOfList(
        QStringLiteral("1. Иванов Иван Петрович\n\n  Петров   Пётр \nСидорова\u202E Анна\n"));
    EXPECT_EQ(typed.students, (QStringList{"Иванов Иван Петрович", "Петров Пётр"}));
    EXPECT_EQ(typed.refused.size(), 1);
}

} // namespace
