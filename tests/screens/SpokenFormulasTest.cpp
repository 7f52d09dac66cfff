#include "support/Printing.h"
#include "support/Program.h"

#include "app/FormulaPicture.h"
#include "assets/generator/potentials.h"
#include "chemistry/Couple.h"
#include "chemistry/Exercise.h"
#include "chemistry/Formulas.h"
#include "formula/Spoken.h"
#include "ui/Picture.h"

#include <QRegularExpression>

#include <set>

namespace {

using testing_support::ProgramTest;

// Every formula the course can show: the screens' formula pictures, the table of potentials, and
// what the trainers write (each couple's verdict, every answer offered and why it is wrong).
std::set<QString> everyFormulaShown(const app::ScreenSet& screens) {
    std::set<QString> shown;
    screens.makeTheRest();
    for (app::Screen* screen : screens.all()) {
        screen->getReady();
        for (const ui::Picture& picture : screen->pictures())
            if (const QString source = app::formulaSource(picture); !source.isNull())
                shown.insert(source);
    }
    for (const assetgen::PotentialRow& row : assetgen::potentialRows())
        shown.insert({row.metal, row.halfReaction, row.potential});
    for (const chem::Metal& anode : chem::activityRow()) {
        shown.insert({anode.symbol, chem::electrode(anode), chem::volts(anode.potential)});
        for (const chem::Metal& cathode : chem::activityRow())
            for (const chem::Medium medium : {chem::Medium::Oxygen, chem::Medium::Hydrogen}) {
                const chem::CoupleVerdict verdict = chem::judgeCouple(anode, cathode, medium);
                shown.insert({verdict.why, verdict.note});
            }
    }
    for (const chem::Exercise& e : chem::allExercises()) {
        shown.insert({e.anodeReaction, e.cathodeReaction, e.overallEquation, e.product, e.productNote});
        for (const auto* list : {&e.anodeChoices, &e.cathodeChoices, &e.overallChoices, &e.productChoices})
            for (const chem::Choice& choice : *list)
                shown.insert({choice.formula, choice.why});
        for (const auto& [anode, cathode] :
             {std::pair{1, 1}, std::pair{e.anodeCoefficient * 2, e.cathodeCoefficient * 2}})
            shown.insert(chem::judgeCoefficients(e, anode, cathode).why);
    }
    shown.erase(QString());
    return shown;
}

TEST_F(ProgramTest, EveryFormulaTheCourseShowsIsSpokenInRussianWordsAlone) {
    const std::set<QString> shown = everyFormulaShown(*screens);
    // The screens' own formulas are there, not only the trainers'.
    ASSERT_TRUE(shown.count(QStringLiteral("K_2CrO_4")));
    ASSERT_TRUE(shown.count(QStringLiteral("Me − ne^- -> Me^{n+}")));
    ASSERT_TRUE(shown.count(QStringLiteral("Fe_2O_3 · nH_2O")));
    // What a synthesiser is given holds no symbol, no digit and no Latin letter it would spell out
    // or read in another language: Russian words and the marks that pause them.
    static const QRegularExpression unreadable(QStringLiteral("[^а-яёА-ЯЁ .,:;!?()«»—-]"));
    for (const QString& source : shown) {
        const QString spoken = formula::spokenForm(source);
        EXPECT_FALSE(spoken.contains(unreadable))
            << source.toStdString() << " is read as " << spoken.toStdString();
        EXPECT_FALSE(spoken.trimmed().isEmpty()) << source.toStdString();
    }
}

} // namespace
