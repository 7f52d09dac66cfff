// A mischievous student with the class's login and psql: whatever they send, the journal keeps
// only what the programs could have written, tells why it turns the rest away, and the teacher's
// overview still opens.
#include "Records.h"
#include "Stores.h"

#include "journal/ClassOverview.h"
#include "journal/PostgresJournal.h"
#include "journal/Pq.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Sends the server records and statements that the programs would not, through the student's own
// login, and checks what is answered and what is stored. Final tests start from honest values that
// a case alters before they are put into a call; trainer attempts have their values listed case by
// case. A refused record comes back as a reason in the result, a kept one as an empty text, and
// the teacher's login then reads what was stored, with the server's own marks. Statements beyond
// the student's rights have to fail with an error instead.
pq::Connection as(const QString& login, const QString& database) {
    return pq::Connection({{"dbname", sharedServer().connection(login, database)}});
}

// An honest final test's values for add_final_test's parameters, in order; a case changes some.
struct Sent {
    // Evaluated anew for each Sent, so no two cases share an id and none can be refused, or taken
    // for a repeat, because of an earlier one.
    QString id = journal::newRecordId();
    QString student = QStringLiteral("Иванов Иван");
    QString className = QStringLiteral("9А");
    QString computer = QStringLiteral("pc-01");
    // The times and the answers are pieces of SQL, not plain values: they are written into the
    // statement as they stand. That is why a case can send now() with an interval, 'infinity' or
    // an array with NULL in it, and why literals bring their own quotes.
    QString started = QStringLiteral("now() - interval '20 minutes'");
    QString finished = QStringLiteral("now() - interval '5 minutes'");
    QString answers = QStringLiteral("'{1,2,1,2,2,1,2,1,1,1,2}'");
    // Must agree with the answers above, which are all right: 11 right answers make a 5. A case
    // that changes one without the other makes the screen differ from the server's count.
    int rightCount = 11;
    int mark = 5;
};

// Builds the statement from two kinds of places. The %1 to %5 are filled here, with the times, the
// answers and the two numbers; $1 to $4 stay for the id, name, class and computer, which the
// caller has to bind in that order.
QString callOf(const Sent& s) {
    return QStringLiteral("SELECT tavrolin.add_final_test($1::uuid, $2, $3, $4, %1, %2, %3, %4, %5)")
        .arg(s.started, s.finished, s.answers)
        .arg(s.rightCount)
        .arg(s.mark);
}

TEST(ForgedRecords, EachRecordNoProgramCouldWriteIsTurnedAwayWithItsReasonAndTheRestIsScoredByTheServer) {
    const QString database = freshJournalDatabase();
    pq::Connection student = as(QStringLiteral("student_login"), database);
    struct Case {
        const char* what;
        // Changes an otherwise honest Sent in place, so the reason that comes back can be laid to
        // this one change.
        std::function<void(Sent&)> forge;
        QString refusal; // empty: kept, scored by the server
    };
    // Built once, outside the cases, and captured by reference in its lambda, so it has to outlive
    // the loop that calls it.
    const QString tooLong(10'000'000, QLatin1Char('x'));
    const Case cases[] = {
        {"a test that never ends", [](Sent& s) { s.finished = QStringLiteral("'infinity'"); },
         QStringLiteral("время: не дата")},
        {"a test dated 2099", [](Sent& s) { s.finished = QStringLiteral("'2099-01-01'"); },
         QStringLiteral("время: позже часов сервера")},
        {"a test older than a year",
         [](Sent& s) {
             // Both times are moved, a day apart, so the start still comes before the end and the
             // age alone is wrong.
             s.started = QStringLiteral("now() - interval '400 days'");
             s.finished = QStringLiteral("now() - interval '399 days'");
         },
         QStringLiteral("время: запись старше года")},
        {"ended before it began", [](Sent& s) { std::swap(s.started, s.finished); },
         QStringLiteral("время: начало позже окончания")},
        {"a gap among the answers",
         [](Sent& s) { s.answers = QStringLiteral("'{1,2,NULL,2,2,1,2,1,1,1,2}'"); },
         QStringLiteral("ответы: пропуск в ответе на вопрос 3")},
        {"answers in two dimensions",
         [](Sent& s) { s.answers = QStringLiteral("'{{1,2,1,2,2,1,2,1,1,1,2}}'"); },
         QStringLiteral("ответы: не 11 ответов подряд")},
        {"answers counted from 0",
         [](Sent& s) { s.answers = QStringLiteral("'[0:10]={1,2,1,2,2,1,2,1,1,1,2}'"); },
         QStringLiteral("ответы: не 11 ответов подряд")},
        {"twelve answers", [](Sent& s) { s.answers = QStringLiteral("'{1,2,1,2,2,1,2,1,1,1,2,1}'"); },
         QStringLiteral("ответы: не 11 ответов подряд")},
        {"an option question 3 does not have",
         [](Sent& s) { s.answers = QStringLiteral("'{1,2,3,2,2,1,2,1,1,1,2}'"); },
         QStringLiteral("ответы: на вопрос 3 нет варианта 3")},
        {"a negative option", [](Sent& s) { s.answers = QStringLiteral("'{1,2,1,-1,2,1,2,1,1,1,2}'"); },
         QStringLiteral("ответы: на вопрос 4 нет варианта -1")},
        {"a name of one blank", [](Sent& s) { s.student = QStringLiteral(" "); },
         QStringLiteral("имя ученика: пусто")},
        {"a class of one blank", [](Sent& s) { s.className = QStringLiteral(" "); },
         QStringLiteral("класс: пусто")},
        {"a name without a letter", [](Sent& s) { s.student = QStringLiteral("12345"); },
         QStringLiteral("имя ученика: ни одной буквы")},
        {"a name read backwards", [](Sent& s) { s.student = QStringLiteral("\u202Eвонави"); },
         QStringLiteral("имя ученика: управляющие или невидимые знаки")},
        {"a name ending an isolate", [](Sent& s) { s.student = QStringLiteral("Иванов\u2069"); },
         QStringLiteral("имя ученика: управляющие или невидимые знаки")},
        {"a name of 101 letters", [](Sent& s) { s.student = QString(101, QChar(u'я')); },
         QStringLiteral("имя ученика: длиннее 100 знаков")},
        {"a name of ten million letters", [&](Sent& s) { s.student = tooLong; },
         QStringLiteral("имя ученика: длиннее 100 знаков")},
        {"a class of 21 letters", [](Sent& s) { s.className = QString(21, QChar(u'А')); },
         QStringLiteral("класс: длиннее 20 знаков")},
        {"a computer of 256 letters", [](Sent& s) { s.computer = QString(256, QLatin1Char('p')); },
         QStringLiteral("имя компьютера: длиннее 255 знаков")},
        {"a mark off the scale", [](Sent& s) { s.mark = 7; },
         QStringLiteral("оценка на экране: нет такой оценки")},
        {"a count off the scale", [](Sent& s) { s.rightCount = 12; },
         QStringLiteral("число верных ответов на экране: нет такого числа")},
        {"no id", [](Sent& s) { s.id.clear(); }, QStringLiteral("номер записи: нет значения")},
        // Kept, with the server's own count and mark beside what the screen is said to have shown.
        {"a 5 with every answer wrong",
         [](Sent& s) {
             // Each answer is the other one of 1 and 2, so none is right. The count is sent as 0,
             // which is true, and the mark stays 5, which is not.
             s.answers = QStringLiteral("'{2,1,2,1,1,2,1,2,2,2,1}'");
             s.rightCount = 0;
         },
         QString()},
        {"11 right with every answer wrong",
         [](Sent& s) {
             // The reverse of the case before: the mark 2 fits the answers, but the count is left
             // at 11.
             s.answers = QStringLiteral("'{2,1,2,1,1,2,1,2,2,2,1}'");
             s.mark = 2;
         },
         QString()},
    };
    // The ids of the records that ought to be stored; their number is compared with what the
    // teacher reads.
    std::vector<QString> kept;
    for (const Case& c : cases) {
        Sent sent;
        c.forge(sent);
        // An empty id is sent as NULL. As an empty text it would fail in the cast to uuid with an
        // error, and the function would never get to give its reason.
        const pq::Result said =
            student.run(callOf(sent), {sent.id.isEmpty() ? pq::Value() : pq::Value(sent.id), sent.student,
                                       sent.className, sent.computer});
        // A kept record answers with an empty text, which equals the null QString of its case, so
        // one comparison serves both outcomes.
        EXPECT_EQ(said.text(0, 0), c.refusal) << c.what;
        if (c.refusal.isEmpty())
            kept.push_back(sent.id);
    }

    // Read back through the teacher's login, as the student's may not read the results.
    journal::PostgresJournal teacher(sharedServer().connection(QStringLiteral("teacher_login"), database));
    const std::vector<journal::FinalTestResult> stored = teacher.finalTestResults({});
    // A forged record that was refused with the proper reason and yet stored would show here as
    // one too many.
    ASSERT_EQ(stored.size(), kept.size());
    for (const journal::FinalTestResult& r : stored) {
        SCOPED_TRACE(r.id.toStdString());
        // Both kept records have every answer wrong, so the server must arrive at 0 right and a 2,
        // whatever count and mark came with them.
        EXPECT_EQ(r.rightCount, 0);
        EXPECT_EQ(r.mark, 2);
        for (const journal::FinalAnswer& answer : r.answers)
            EXPECT_FALSE(answer.right);
        // Set for both, though for different causes: one was sent with a 5 against the server's 2,
        // the other with 11 right against 0.
        ASSERT_TRUE(r.screenDiffers.has_value());
    }
    const journal::ClassOverview overview = teacher.overview({});
    // Two tests were kept, but of the same student and class, so they share one row.
    ASSERT_EQ(overview.rows.size(), 1u);
    EXPECT_EQ(overview.rows[0].finalTest->mark, 2);
}

TEST(ForgedRecords, ATrainerAttemptIsCheckedAgainstTheTrainersOwnListsAndMarkedByItsRule) {
    const QString database = freshJournalDatabase();
    pq::Connection student = as(QStringLiteral("student_login"), database);
    // Name, class and computer are fixed, since the cases here concern the trainer's values alone.
    // The casts let the steps and the mark be sent as text.
    const QString call =
        QStringLiteral("SELECT tavrolin.add_attempt($1::uuid, 'Сидоров Пётр', '', 'pc-02', "
                       "now() - interval '1 minute', $2, $3, $4, $5::boolean[], $6::integer)");
    struct Case {
        const char* what;
        // All are text, steps as a PostgreSQL array literal such as {t,t,f,f,f}, so a case can
        // also hold a NULL step or the wrong number of steps.
        QString medium, anode, cathode, steps, mark;
        QString refusal;
    };
    const Case cases[] = {
        {"a medium the trainer has not", "plasma", "Zn", "Cu", "{t,t,t,t,t}", "5",
         QStringLiteral("среда: не из тренажёра")},
        {"a metal the trainer has not", "oxygen", "Xx", "Cu", "{t,t,t,t,t}", "5",
         QStringLiteral("анод: не металл тренажёра")},
        {"a cathode the trainer has not", "oxygen", "Zn", "", "{t,t,t,t,t}", "5",
         QStringLiteral("катод: не металл тренажёра")},
        {"one metal for both", "hydrogen", "Zn", "Zn", "{t,t,t,t,t}", "5",
         QStringLiteral("анод и катод: один металл")},
        {"four steps", "hydrogen", "Zn", "Cu", "{t,t,t,t}", "4", QStringLiteral("шаги: не 5 ответов подряд")},
        {"a step with no verdict", "hydrogen", "Zn", "Cu", "{t,NULL,t,t,t}", "4",
         QStringLiteral("шаги: не 5 ответов подряд")},
        {"a mark off the scale", "hydrogen", "Zn", "Cu", "{t,t,t,t,t}", "6",
         QStringLiteral("оценка на экране: нет такой оценки")},
        // Two steps right at the first try make a 2, whatever the screen is said to have shown.
        {"a 5 for two steps", "hydrogen", "Zn", "Cu", "{t,t,f,f,f}", "5", QString()},
    };
    // A new id for each call, so that a refusal comes from the case's values and not from a
    // repeated id.
    for (const Case& c : cases)
        EXPECT_EQ(student.run(call, {journal::newRecordId(), c.medium, c.anode, c.cathode, c.steps, c.mark})
                      .text(0, 0),
                  c.refusal)
            << c.what;
    const std::vector<journal::Attempt> stored =
        journal::PostgresJournal(sharedServer().connection(QStringLiteral("teacher_login"), database))
            .attempts({});
    // Of the eight cases only the last is kept. The check also guards the indexing below.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].mark, 2);
    // Holds the mark that was sent, 5, because it is not the 2 the server worked out.
    EXPECT_EQ(stored[0].screenMarkDiffers, 5);
}

TEST(ForgedRecords, AStudentsLoginWritesNoTableAndMakesNoTemporaryOne) {
    const QString database = freshJournalDatabase();
    pq::Connection student = as(QStringLiteral("student_login"), database);
    // Reading is tried as well as writing, and so is a direct call of store_final_test, which
    // would otherwise be a way to store a record without going through add_final_test.
    const char* refused[] = {
        "INSERT INTO tavrolin.final_tests (id) VALUES (gen_random_uuid())",
        "INSERT INTO tavrolin.attempts (id) SELECT gen_random_uuid() FROM generate_series(1, 1000000)",
        "SELECT * FROM tavrolin.final_test_results",
        "SELECT count(*) FROM tavrolin.computers",
        "SELECT tavrolin.store_final_test(gen_random_uuid(), 'a', 'b', 'c', now(), now(), '{1}', 1, 2)",
        "CREATE TEMPORARY TABLE flood (n integer)",
        "CREATE TABLE public.flood (n integer)",
    };
    for (const char* sql : refused) {
        try {
            // Expected to throw. If it returns, the next line records a failure, and the loop
            // still goes on to the remaining statements.
            student.run(QString::fromLatin1(sql));
            ADD_FAILURE() << sql << ": allowed";
        } catch (const pq::Failure& failure) {
            // 42501 is PostgreSQL's code for insufficient privilege. Checking it keeps a statement
            // that fails for another reason, such as a misspelt table or a missing value, from
            // passing as a refusal.
            EXPECT_EQ(failure.sqlState, QStringLiteral("42501")) << sql << ": " << failure.what();
        }
    }
}

} // namespace
