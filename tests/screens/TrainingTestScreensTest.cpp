/*
 * Drives the ten questions of the training test on forms 22, 23 and 24 and checks which controls
 * are in view after each choice. The questions table holds each question's screen, options,
 * feedback, right answer and controls; the tests click radio buttons by name and compare the set
 * of names in view with the set worked out from the table. A question appears only after the one
 * before it on its screen is answered rightly, so a test first brings up the screen with
 * openScreen and then the question with reach. The last two tests compare literal captions,
 * colours and formulas instead.
 */
#include "TestScreens.h"

#include "app/Navigation.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/RadioButton.h"

#include <map>
#include <vector>

namespace {

using testing_support::TestScreens;
using Names = std::set<std::string>;

// What each option of the training test shows when it is checked: its verdict and the items of its
// explanation, as the question tables give them.
struct Option {
    // An object name, unique only within its screen: RadioButton1 exists on all three forms, so it
    // has to be used together with the question's screen.
    std::string radio;
    Names feedback;
};
// One row of the questions table. The number must equal the row's position counted from 1, because
// question() turns it into an index, and the rows of a screen must stand in the order in which its
// questions appear, because reach() clicks through them in that order. The right answer must be
// the radio name of one of the options.
struct Question {
    int screen;
    int number;
    std::vector<Option> options; // top to bottom
    std::string right;
    Names controls; // the question text, its options and their radio buttons
};

// Three wrong options of question 4 share this explanation, so going from RadioButton13 to
// RadioButton14 swaps only Label35 for Label36 and leaves these in view. It has to stand above the
// questions table: constants of one file are initialised in order, and the table copies it.
const Names sharedZincHydroxide{"Label39", "Label41", "Image12"};

// Union of two sets. The first is taken by value, so the caller's set stays as it was, and a name
// present in both appears once.
Names with(Names names, const Names& more) {
    names.insert(more.begin(), more.end());
    return names;
}

// clang-format off
const std::vector<Question> questions{
    {22, 1, {{"RadioButton1", {"Label4"}}, {"RadioButton2", {"Label5", "Label20"}},
             {"RadioButton3", {"Label6", "Label21"}}, {"RadioButton4", {"Label7"}}},
     "RadioButton1", {"Label1", "Image2", "Image3", "Image4", "Image5", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}},
    {22, 2, {{"RadioButton5", {"Label22"}}, {"RadioButton6", {"Label23"}}, {"RadioButton7", {"Label24"}},
             {"RadioButton8", {"Label25"}}},
     "RadioButton8", {"Label2", "Label8", "Label9", "Label10", "Label11", "RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8"}},
    {22, 3, {{"RadioButton9", {"Label29", "Label34"}},
             {"RadioButton10", {"Label27", "Label30", "Image10", "Label31", "Image11", "Label32", "Label33"}},
             {"RadioButton11", {"Label28"}}, {"RadioButton12", {"Label26"}}},
     "RadioButton12", {"Label12", "Label14", "Label15", "Label16", "Label17", "RadioButton9", "RadioButton10", "RadioButton11", "RadioButton12"}},
    {22, 4, {{"RadioButton13", with({"Label35"}, sharedZincHydroxide)}, {"RadioButton14", with({"Label36"}, sharedZincHydroxide)},
             {"RadioButton15", with({"Label37"}, sharedZincHydroxide)}, {"RadioButton16", {"Label38"}}},
     "RadioButton16", {"Label18", "Image6", "Image7", "Image8", "Image9", "RadioButton13", "RadioButton14", "RadioButton15", "RadioButton16"}},
    {23, 5, {{"RadioButton1", {"Label9"}}, {"RadioButton2", {"Label10", "Label14", "Image9", "Label15", "Image10"}},
             {"RadioButton3", {"Label11", "Label35"}}, {"RadioButton4", {"Label32", "Label35"}}},
     "RadioButton1", {"Label1", "Label2", "Label3", "Label4", "Label5", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}},
    {23, 6, {{"RadioButton5", {"Label26", "Label16"}}, {"RadioButton6", {"Label24"}}, {"RadioButton7", {"Label23"}},
             {"RadioButton8", {"Label25"}}},
     "RadioButton7", {"Label6", "Image2", "Image3", "Image4", "Image5", "RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8"}},
    {23, 7, {{"RadioButton9", {"Label29", "Label21", "Label22", "Image11"}}, {"RadioButton10", {"Label28"}},
             {"RadioButton11", {"Label27"}}, {"RadioButton12", {"Label13"}}},
     "RadioButton11", {"Label12", "Image6", "Label8", "Image7", "Image8", "RadioButton9", "RadioButton10", "RadioButton11", "RadioButton12"}},
    {23, 8, {{"RadioButton13", {"Label31"}}, {"RadioButton14", {"Label34", "Label36", "Label37"}},
             {"RadioButton15", {"Label33"}}},
     "RadioButton13", {"Label17", "Label18", "Label19", "Label20", "RadioButton13", "RadioButton14", "RadioButton15"}},
    {24, 9, {{"RadioButton1", {"Label11"}}, {"RadioButton2", {"Label13"}}, {"RadioButton3", {"Label14"}},
             {"RadioButton4", {"Label3"}}, {"RadioButton9", {"Label12"}}},
     "RadioButton9", {"Label1", "Label5", "Label6", "Label7", "Label8", "Label2", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton9"}},
    {24, 10, {{"RadioButton5", {"Label17"}}, {"RadioButton7", {"Label16"}}, {"RadioButton6", {"Label15", "Label18"}},
              {"RadioButton8", {"Label4", "Label19"}}},
     "RadioButton5", {"Label9", "Image2", "Image3", "Image4", "Image5", "RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8"}},
};

// Three options of Form23 leave part of another option's feedback in view: what each leaves alone.
const std::map<std::pair<int, std::string>, Names> leftAlone{
    {{23, "RadioButton2"},  {"Label35"}},
    {{23, "RadioButton10"}, {"Label22", "Image11"}},
    {{23, "RadioButton15"}, {"Label36", "Label37"}},
};
// clang-format on

const Question& question(int number) {
    // Numbers start at 1 and indexes at 0. Outside 1 to 10, at() throws instead of reading past
    // the table; 0 turns into a huge index and throws as well.
    return questions.at(static_cast<std::size_t>(number - 1));
}

// Everything the question can show as feedback, whichever option is checked. A name listed by two
// options, such as Label35 in question 5, is kept once. Comparing against this whole set is what
// reveals feedback that should have been hidden.
Names feedbackOf(const Question& q) {
    Names all;
    for (const Option& option : q.options)
        all.insert(option.feedback.begin(), option.feedback.end());
    return all;
}

// With onlyRadios set, the prefix of the object name decides: of the nine controls of question 1,
// the four radio buttons remain.
Names names(const Question& q, bool onlyRadios = false) {
    Names result;
    for (const std::string& name : q.controls)
        if (!onlyRadios || name.starts_with("RadioButton"))
            result.insert(name);
    return result;
}

class TrainingTest : public TestScreens {
protected:
    // The tests count on Form22 being the screen in view from here on: they click it straight away
    // or start their screen counter at 22.
    void SetUp() override { openFromMainScreen(false); }

    // Next, from the screen in view up to `screen`.
    void openScreen(int screen) {
        // Goes forward only. From Form22 to Form24 it clicks SpeedButton3 on Form22 and then
        // SpeedButton2 on Form23; for a screen before the current one it clicks nothing, and the
        // check below fails.
        for (int at = visibleScreens().front(); at < screen; ++at)
            click(at, at == 22 ? "SpeedButton3" : "SpeedButton2"); // Next
        // Comparing the whole list also requires that no other screen is still visible. A failed
        // ASSERT leaves only this helper; the calling test records the failure and goes on.
        ASSERT_EQ(visibleScreens(), std::vector<int>{screen});
    }
    // Brings up question `number` the student's way: the right answers of the questions before it
    // on its screen.
    void reach(int number) {
        // The question's screen must already be open. For question 7 this clicks RadioButton1 and
        // RadioButton7 on Form23, the right answers of questions 5 and 6; for the first question
        // of a screen it clicks nothing.
        const Question& q = question(number);
        for (const Question& before : questions)
            if (before.screen == q.screen && before.number < number)
                click(q.screen, before.right.c_str());
    }
    bool checked(int screen, const std::string& radio) const {
        return control<ui::RadioButton>(screen, radio.c_str()).isChecked();
    }
};

TEST_F(TrainingTest, AtFirstEachScreenShowsItsFirstQuestionAloneWithNoFeedbackAndNothingChecked) {
    // Forms 23 and 24 are examined without being opened, so what is compared is each control's own
    // state and not whether its window is on screen.
    for (const int screen : {22, 23, 24}) {
        SCOPED_TRACE(testing::Message() << "Form" << screen);
        // Set anew for each screen, so questions 1, 5 and 9 are the ones expected in view.
        bool first = true;
        for (const Question& q : questions) {
            if (q.screen != screen)
                continue;
            EXPECT_EQ(shownOf(screen, q.controls), first ? q.controls : Names{}) << "question " << q.number;
            EXPECT_EQ(shownOf(screen, feedbackOf(q)), Names{}) << "question " << q.number;
            for (const std::string& radio : names(q, true))
                EXPECT_FALSE(checked(screen, radio)) << radio;
            first = false;
        }
    }
}

// Every option after every other one of its question: the question's feedback is exactly that of
// the option checked last, but for what the three departures leave in view.
TEST_F(TrainingTest, EachChoiceShowsItsOwnVerdictAndExplanationAndHidesTheOthers) {
    int screen = 22;
    for (const Question& q : questions) {
        SCOPED_TRACE(testing::Message() << "question " << q.number);
        if (q.screen != screen)
            openScreen(screen = q.screen);
        reach(q.number);
        const Names all = feedbackOf(q);
        // A running model of the feedback in view, empty because nothing has been chosen in this
        // question yet. It is carried from click to click across the pairs, since what a departing
        // option leaves behind depends on what was there before.
        Names expected;
        // Runs through the ordered pairs of different options: 12 for four options, 6 for the
        // three of question 8 and 20 for the five of question 9.
        for (const Option& first : q.options)
            for (const Option& then : q.options) {
                if (first.radio == then.radio)
                    continue;
                // Both clicks of a pair are checked, so the step from one pair to the next is
                // covered too. Between the pairs third-fourth and fourth-first, the fourth option
                // is clicked while already checked, and the model comes out unchanged.
                for (const Option* option : {&first, &then}) {
                    click(q.screen, option->radio.c_str());
                    // An option in leftAlone does not show the listed names, it only fails to hide
                    // them, so they count just when they were already expected. On Form23,
                    // RadioButton2 after RadioButton3 keeps Label35; after RadioButton1 it keeps
                    // nothing. This must be worked out before expected is overwritten.
                    Names kept;
                    if (auto found = leftAlone.find({q.screen, option->radio}); found != leftAlone.end())
                        for (const std::string& name : found->second)
                            if (expected.contains(name))
                                kept.insert(name);
                    expected = with(option->feedback, kept);
                    EXPECT_EQ(shownOf(q.screen, all), expected) << first.radio << " then " << option->radio;
                    EXPECT_TRUE(checked(q.screen, option->radio));
                }
            }
    }
}

// Walks the three departures with literal sets, independent of the leftAlone table and of the
// model in the test above.
TEST_F(TrainingTest, TheDeparturesLeaveTheirNeighboursExplanationsInViewUntilAnotherChoiceClearsThem) {
    openScreen(23);
    click(23, "RadioButton3");
    click(23, "RadioButton2");
    // The parentheses around the longer sets are needed: the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces.
    EXPECT_EQ(shownOf(23, feedbackOf(question(5))),
              (Names{"Label10", "Label14", "Image9", "Label15", "Image10", "Label35"}));
    click(23, "RadioButton1");
    EXPECT_EQ(shownOf(23, feedbackOf(question(5))), Names{"Label9"});

    reach(7);
    click(23, "RadioButton9");
    click(23, "RadioButton10");
    // RadioButton9 had shown Label29, Label21, Label22 and Image11; RadioButton10 takes away only
    // the first two.
    EXPECT_EQ(shownOf(23, feedbackOf(question(7))), (Names{"Label28", "Label22", "Image11"}));
    click(23, "RadioButton10"); // already checked: nothing happens
    EXPECT_EQ(shownOf(23, feedbackOf(question(7))), (Names{"Label28", "Label22", "Image11"}));
    click(23, "RadioButton12");
    EXPECT_EQ(shownOf(23, feedbackOf(question(7))), Names{"Label13"});

    reach(8);
    click(23, "RadioButton14");
    click(23, "RadioButton15");
    EXPECT_EQ(shownOf(23, feedbackOf(question(8))), (Names{"Label33", "Label36", "Label37"}));
}

TEST_F(TrainingTest, OnlyTheRightAnswerBringsUpTheNextQuestionWhichThenStaysWhateverIsChosen) {
    int screen = 22;
    for (const Question& q : questions) {
        SCOPED_TRACE(testing::Message() << "question " << q.number);
        if (q.screen != screen)
            openScreen(screen = q.screen);
        reach(q.number);
        // The number is tested first because question(11) would throw. Questions 4, 8 and 10 end
        // their screens, so next is empty for them and the checks on it hold trivially.
        const bool hasNext = q.number < 10 && question(q.number + 1).screen == q.screen;
        const Names next = hasNext ? question(q.number + 1).controls : Names{};
        // The wrong options have to be tried before the right one: once the next question is
        // revealed it stays, and a wrong option could no longer be shown to leave it hidden.
        for (const Option& option : q.options)
            if (option.radio != q.right) {
                click(q.screen, option.radio.c_str());
                EXPECT_EQ(shownOf(q.screen, next), Names{}) << option.radio;
            }
        click(q.screen, q.right.c_str());
        EXPECT_EQ(shownOf(q.screen, next), next);
        // The right answer of a screen's last question brings up nothing: every control of the
        // screen is in view but the feedback of the other questions.
        click(q.screen, q.options.front().radio == q.right ? q.options.back().radio.c_str()
                                                           : q.options.front().radio.c_str());
        // A wrong option is checked again by now: the first one, or the last where the first is
        // right, so RadioButton4 for question 1 and RadioButton5 for question 2.
        EXPECT_EQ(shownOf(q.screen, next), next) << "a revealed question is never hidden again";
    }
    // A second pass after all ten questions, so that anything hidden later on, by another question
    // or by changing screens, is noticed.
    for (const Question& q : questions) {
        const Names everything = q.controls;
        EXPECT_EQ(shownOf(q.screen, everything), everything) << "question " << q.number;
    }
}

// The buttons of questions 1 and 2 exclude each other although the questions are separate.
// Feedback is replaced question by question, so Label4 stays when its button loses the check mark.
// RadioButton1 has to be clicked first, as it brings question 2 into view.
TEST_F(TrainingTest, OneScreenIsOneGroupYetAQuestionsVerdictOutlivesItsUncheckedButton) {
    click(22, "RadioButton1");
    click(22, "RadioButton6");
    EXPECT_FALSE(checked(22, "RadioButton1"));
    EXPECT_TRUE(checked(22, "RadioButton6"));
    EXPECT_TRUE(shown(22, "Label4"));
    EXPECT_TRUE(shown(22, "Label23"));
    EXPECT_EQ(control<ui::Label>(22, "Label4").caption(), "Верно!");
}

TEST_F(TrainingTest, LeavingAScreenAndComingBackShowsItAsItWasLeft) {
    reach(3);
    // A wrong answer, so question 4 stays hidden and the state to be restored is a partly finished
    // screen.
    click(22, "RadioButton10");
    // Label4 and Label25 are the verdicts left by the right answers to questions 1 and 2, which
    // reach(3) clicked.
    const Names everything =
        with(with(question(1).controls, question(2).controls),
             with(question(3).controls, with(feedbackOf(question(3)), {"Label4", "Label25"})));
    // Read from the screen and not from the table. The controls of question 4 are among the names
    // asked for, so their turning up after the return would make the two sets differ.
    const Names before = shownOf(22, with(everything, question(4).controls));
    openScreen(24);
    click(24, "SpeedButton1"); // Back to Form23
    click(23, "SpeedButton1"); // Back to Form22
    ASSERT_EQ(visibleScreens(), std::vector<int>{22});
    EXPECT_EQ(shownOf(22, with(everything, question(4).controls)), before);
    EXPECT_TRUE(checked(22, "RadioButton10"));
    // The other screens were untouched: each shows its first question alone.
    EXPECT_EQ(shownOf(23, question(6).controls), Names{});
    EXPECT_EQ(shownOf(24, question(10).controls), Names{});
}

TEST_F(TrainingTest, VerdictsAndExplanationsReadAsTheDesignWritesThem) {
    struct Text {
        int screen;
        const char* label;
        const char* text;
        QColor colour;
    };
    // clang-format off
    const std::vector<Text> texts{
        {22, "Label4",  "Верно!", ui::clLime},
        {22, "Label6",  "Вы не правы", ui::clYellow},
        {22, "Label23", "Вы не правы!Это вещества, усиливающие действия катализаторов.", ui::clYellow},
        {22, "Label27", "Вы не правы! ", ui::clYellow},
        {22, "Label32", " следовательно,", ui::clYellow},
        {23, "Label2",  " Zn", ui::clWhite},
        {23, "Label24", "Вы не правы! На катоде восстанавливается кислород.", ui::clYellow},
        {24, "Label5",  "\u0412\u0430", ui::clWhite},
        {24, "Label6",  " AI", ui::clWhite},
        {24, "Label11", "Вы не правы! Растворяется более активный металл- \u0412\u0430.", ui::clYellow},
        {24, "Label3",  "Вы не правы! ЭДС пары Zn-Ag  больше, чем пары  Zn-Fe.     ", ui::clYellow},
    };
    // clang-format on
    for (const Text& t : texts) {
        const auto& label = control<ui::Label>(t.screen, t.label);
        // The match is exact, including spaces at the ends and doubled spaces inside. The escaped
        // text is Cyrillic U+0412 and U+0430, which look like the Latin letters Ba but would not
        // compare equal to them.
        EXPECT_EQ(label.caption(), QString::fromUtf8(t.text)) << t.label;
        EXPECT_EQ(label.fontColor(), t.colour) << t.label;
    }
}

TEST_F(TrainingTest, FormulasAreTypesetWithRealScriptsAndTheElectronSign) {
    struct Formula {
        int screen;
        const char* image;
        QRect place;
        // The formula as text, with Unicode subscripts, superscripts and minus sign; plain digits,
        // as in 2H2O, would not match.
        const char* shows;
    };
    // An option's formula reaches 8 px above its row, 30 px high (at 17 px), at least. (A formula in
    // a sentence of explanation stands where its sentence puts it: the typesetting check measures
    // it.)
    // clang-format off
    const std::vector<Formula> formulas{
        {22, "Image2",  {56, 24, 153, 41},  "2H⁺ + 2e⁻ = H₂"},
        {22, "Image3",  {56, 56, 177, 33},  "2H₂O + O₂ + 4e⁻ = 4OH⁻"},
        {22, "Image4",  {56, 80, 121, 33},  "Zn − 2e⁻ = Zn²⁺"},
        {22, "Image5",  {56, 104, 113, 33}, "Fe − 2e⁻ = Fe²⁺"},
        {22, "Image9",  {64, 560, 73, 33},  "Zn(OH)₂"},
        {23, "Image2",  {56, 200, 105, 30}, "Al − 3e⁻ = Al³⁺"},
        {23, "Image5",  {56, 272, 193, 41}, "2H₂O + 2e⁻ = H₂ + 2OH⁻"},
        {23, "Image8",  {56, 408, 65, 41},  "Sn(OH)₂"},
        {24, "Image3",  {48, 256, 121, 33}, "Cu − 2e⁻ = Cu²⁺"},
        {24, "Image5",  {48, 304, 121, 33}, "2H⁺ + 2e⁻ = H₂"},
    };
    // clang-format on
    for (const Formula& f : formulas) {
        const auto& image = control<ui::Image>(f.screen, f.image);
        EXPECT_EQ(image.geometry(), f.place) << f.image;
        EXPECT_EQ(image.source().description(), QString::fromUtf8(f.shows)) << f.image;
        // The rendered picture must be exactly as large as its control, so a formula that is
        // typeset wider or taller needs its frame changed with it.
        EXPECT_EQ(image.picture().size(), f.place.size()) << f.image;
    }
}

} // namespace
