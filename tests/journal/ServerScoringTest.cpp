// The server scores a final test as the grade screen does, on every answer vector a student can
// give: the screens' own verdicts are learnt by answering through them, the grade screen's count
// and mark read from the real Form21, and the server's from its scoring function.
#include "Records.h"
#include "Stores.h"

#include "screens/TestScreens.h"

#include "journal/Pq.h"
#include "screens/testing/FinalTest.h"

#include "ui/Label.h"

#include <QApplication>

#include <array>
#include <bitset>

namespace {

using namespace testing_support;

constexpr int kQuestions = journal::kFinalQuestions;

// Each question's screen and radio buttons, option 1 (top) first, as the design lays them out;
// and the grade screen's tick for it.
struct Question {
    int screen;
    std::vector<const char*> radios;
    const char* gradeTick;
};

// clang-format off
const std::array<Question, kQuestions> questions{{
    {25, {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}, "Image3"},
    {25, {"RadioButton5", "RadioButton6", "RadioButton12"}, "Image4"},
    {25, {"RadioButton8", "RadioButton7"}, "Image6"},
    {25, {"RadioButton9", "RadioButton10", "RadioButton11", "RadioButton14"}, "Image8"},
    {26, {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}, "Image10"},
    {26, {"RadioButton5", "RadioButton6", "RadioButton7"}, "Image12"},
    {26, {"RadioButton8", "RadioButton9", "RadioButton10", "RadioButton11"}, "Image14"},
    {26, {"RadioButton12", "RadioButton13"}, "Image16"},
    {27, {"RadioButton1", "RadioButton2", "RadioButton11"}, "Image18"},
    {27, {"RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6"}, "Image20"},
    {27, {"RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10"}, "Image22"},
}};
// clang-format on

int optionsOf(int q) {
    return static_cast<int>(questions[static_cast<std::size_t>(q)].radios.size());
}

struct Grade {
    int rightCount = -1;
    int mark = -1;
    bool operator==(const Grade&) const = default;
};

class ServerScoring : public TestScreens {
protected:
    int current() const {
        for (const int screen : visibleScreens())
            if (screen >= 25 && screen <= 27)
                return screen;
        return 0;
    }
    void goForwardTo(int screen) {
        while (current() < screen)
            click(current(), "SpeedButton2");
    }
    // A run of the course in which question q is answered with option chosen[q]; the grade
    // screen's tick for each question.
    std::array<bool, kQuestions> answerInANewRun(const std::array<int, kQuestions>& chosen) {
        screens.reset();
        screens = app::startUp();
        openFromMainScreen(true);
        for (int q = 0; q < kQuestions; ++q) {
            const Question& question = questions[static_cast<std::size_t>(q)];
            goForwardTo(question.screen);
            click(question.screen, question.radios.at(static_cast<std::size_t>(chosen[q] - 1)));
        }
        click(27, "SpeedButton3");
        std::array<bool, kQuestions> ticks{};
        for (int q = 0; q < kQuestions; ++q)
            ticks[q] = shown(21, questions[static_cast<std::size_t>(q)].gradeTick);
        return ticks;
    }
    // What the grade screen shows for the answers in the record, as it works it out each time its
    // window becomes active.
    Grade gradeScreen() {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&form(21), &activate);
        return {control<ui::Label>(21, "Label3").caption().toInt(),
                control<ui::Label>(21, "Label4").caption().toInt()};
    }
};

TEST_F(ServerScoring, TheServersCountAndMarkAreTheGradeScreensOnEveryAnswerVector) {
    // 1. Which option of each question the screens take for right: every option of every
    // question, answered with the mouse over four runs.
    std::array<std::array<bool, 5>, kQuestions> screenRight{}; // [question][option], option 0: none
    for (int run = 0; run < 4; ++run) {
        std::array<int, kQuestions> chosen{};
        for (int q = 0; q < kQuestions; ++q)
            chosen[q] = run % optionsOf(q) + 1;
        const std::array<bool, kQuestions> ticks = answerInANewRun(chosen);
        for (int q = 0; q < kQuestions; ++q)
            screenRight[q][chosen[q]] = ticks[q];
    }
    // They are the design's key.
    for (int q = 0; q < kQuestions; ++q)
        for (int option = 1; option <= optionsOf(q); ++option)
            EXPECT_EQ(screenRight[q][option], option == kKey[q])
                << "question " << q + 1 << ", option " << option;

    // 2. The grade screen's count and mark for each of the 2^11 patterns of right and wrong
    // answers: what it shows depends on nothing else.
    std::vector<Grade> gradeOf(1 << kQuestions);
    for (unsigned pattern = 0; pattern < gradeOf.size(); ++pattern) {
        assessment::AnswerRecord = {};
        for (int q = 0; q < kQuestions; ++q) {
            const bool right = (pattern >> q) & 1;
            int option = 1;
            while (screenRight[q][option] != right)
                ++option;
            assessment::AnswerRecord.record(q + 1, option, right);
        }
        gradeOf[pattern] = gradeScreen();
    }
    // The design's table, at its edges.
    EXPECT_EQ(gradeOf[0], (Grade{0, 2}));
    EXPECT_EQ(gradeOf[0b111'1111'1111], (Grade{11, 5}));
    EXPECT_EQ(gradeOf[0b011'1111'1111], (Grade{10, 4}));
    EXPECT_EQ(gradeOf[0b111'1111'1100], (Grade{9, 3}));
    EXPECT_EQ(gradeOf[0b111'1111'1000], (Grade{8, 2}));

    // 3. The server's score for every vector of options in which each question is answered
    // (4 × 3 × 2 × 4 × 4 × 3 × 4 × 2 × 3 × 4 × 4 = 442,368), and every one in which each question
    // is left unanswered or answered right (2^11): an unanswered question is not right, wherever
    // it stands and however many right answers are beside it.
    // The comparison runs on the server, with what the screens showed written into the query:
    // each question's verdict on its option, and the grade for each pattern of verdicts.
    const QString database = freshJournalDatabase();
    pq::Connection server({{"dbname", sharedServer().connection(QStringLiteral("postgres"), database)}});
    QStringList answered, rightOrNone, columns, verdicts, pattern;
    for (int q = 0; q < kQuestions; ++q) {
        const QString a = QStringLiteral("a%1").arg(q + 1);
        answered << QStringLiteral("generate_series(1, %1) %2").arg(optionsOf(q)).arg(a);
        rightOrNone << QStringLiteral("(VALUES (0), (%1)) b%2(%3)").arg(kKey[q]).arg(q + 1).arg(a);
        columns << a;
        QStringList rightOptions;
        for (int option = 0; option <= optionsOf(q); ++option)
            if (screenRight[q][option])
                rightOptions << QString::number(option);
        const QString verdict =
            QStringLiteral("(%1 IN (%2))").arg(a, rightOptions.join(QStringLiteral(", ")));
        verdicts << verdict;
        pattern << QStringLiteral("(CASE WHEN %1 THEN %2 ELSE 0 END)").arg(verdict).arg(1 << q);
    }
    QStringList grades;
    for (unsigned p = 0; p < gradeOf.size(); ++p)
        grades << QStringLiteral("(%1, %2, %3)").arg(p).arg(gradeOf[p].rightCount).arg(gradeOf[p].mark);
    const QString vectors =
        QStringLiteral("SELECT *, ARRAY[%1]::smallint[] AS answers FROM (SELECT %1 FROM %2 "
                       "UNION ALL SELECT %1 FROM %3) o OFFSET 0")
            .arg(columns.join(QStringLiteral(", ")), answered.join(QStringLiteral(", ")),
                 rightOrNone.join(QStringLiteral(", ")));
    const pq::Result compared = server.run(
        QStringLiteral("WITH grade(pattern, right_count, mark) AS (VALUES %1), "
                       "scored AS (SELECT v.answers, ARRAY[%2] AS screen_rights, %3 AS pattern, s.* "
                       "FROM (%4) v, LATERAL tavrolin.score(v.answers) s), "
                       "judged AS (SELECT x.*, g.right_count AS screen_count, g.mark AS screen_mark, "
                       "(g.right_count, g.mark, x.screen_rights) IS DISTINCT FROM (x.right_count, x.mark, "
                       "x.right_answers) "
                       "AS differs FROM scored x LEFT JOIN grade g ON g.pattern = x.pattern) "
                       "SELECT count(*), count(*) FILTER (WHERE differs), "
                       "array_to_string((array_agg(format('answers %s: the "
                       "server counts %s %s, mark %s; the grade screen %s, mark %s', answers, "
                       "right_count, right_answers, "
                       "mark, screen_count, screen_mark)) FILTER (WHERE differs))[1:5], E'\\n') FROM judged")
            .arg(grades.join(QStringLiteral(", ")), verdicts.join(QStringLiteral(", ")),
                 pattern.join(QStringLiteral(" + ")), vectors));
    EXPECT_EQ(compared.integer(0, 0), 442'368 + 2048);
    EXPECT_EQ(compared.integer(0, 1), 0) << compared.text(0, 2).toStdString();
}

} // namespace
