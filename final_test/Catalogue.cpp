/*
 * Holds the final test's questions with their right options, and turns a count of right answers
 * into a mark. The questions and the mark thresholds are each a table built on first use and
 * shared from then on by reference. Single questions are looked up by number through a range
 * check, and judging an answer goes through that same lookup. Marking is separate: it takes only
 * the count, which the caller has to add up.
 */
#include "Catalogue.h"

#include <algorithm>
#include <stdexcept>

namespace final_test {

namespace {

// The literals hold Cyrillic and signs such as "−", so they are decoded explicitly as UTF-8.
Part text(const char* content) {
    return {Part::Kind::Text, QString::fromUtf8(content)};
}

// A backslash is doubled in the literals, so "\\e" reaches the typesetter as \e, its electron.
Part formula(const char* content) {
    return {Part::Kind::Formula, QString::fromUtf8(content)};
}

} // namespace

// The static vector lives until the program ends, so references to it or to its questions stay
// valid. An entry's place must agree with its number, because question() finds it by position, and
// the number of entries must agree with kQuestions.
const std::vector<Question>& questions() {
    // Each text as the screens set it, blanks included: the lines of a question end where the
    // screen breaks them.
    // clang-format off
    static const std::vector<Question> catalogue{
        {1,
         {text("1.Уравнение анодного процесса коррозии железного изделия, покрытого"),
          text("кадмием, при нарушении покрытия во влажном воздухе ... ")},
         {formula("Fe − 2\\e = Fe^{2+}"),
          formula("Cd − 2\\e = Cd^{2+}"),
          formula("2H^+ + 2\\e = H_2"),
          formula("2H_2O + O_2 + 4\\e = 4OH^-")},
         1},
        {2,
         {text("2. Среда, в которой протекает атмосферная коррозия ...")},
         {text("кислая"), text("нейтральная"), text("щелочная")},
         2},
        {3,
         {text("3. Потенциал металла, выполняющего роль катода должен быть _______"),
          text("потенциала металла, выполняющего роль анода при электрохимической "),
          text("коррозии.")},
         {text("больше"), text("меньше")},
         1},
        {4,
         {text("4. Процесс атмосферной коррозии протекает под воздействием...")},
         {text("водорода и молекул воды"), text("кислорода воздуха и молекул воды"), text("молекул воды"),
          text("кислорода воздуха")},
         2},
        {5,
         {text("5. Продукт коррозии железного изделия покрытого свинцом во влажном "),
          text("воздухе ...")},
         {formula("Fe(OH)_2"), formula("Fe(OH)_3"), formula("O_2"), formula("H_2")},
         2},
        {6,
         {text("6. Тип покрытия железа оловом ...")},
         {text("катодное"), text("анодное"), text("протекторное")},
         1},
        {7,
         {text("7. Уравнение катодного процесса оцинкованного свинца в кислой среде ...")},
         {formula("2H_2O + 2\\e = H_2 + 2OH^-"),
          formula("2H^+ + 2\\e = H_2"),
          formula("2H_2O + O_2 + 4\\e = 4OH^-"),
          formula("Zn − 2\\e = Zn^{2+}")},
         2},
        {8,
         {text("8. Металл, на котором выделяется водород, если совместно цинковую"),
          text("и серебряную пластинки опустили в раствор кислоты ... ")},
         {text(" серебро"), text(" цинк")},
         1},
        {9,
         {text("9. Две железные пластинки частично покрытые одна оловом, другая "),
          text("медью, находятся во влажном воздухе. Ржавчина быстрее образуется"),
          text("на _________ пластинке.")},
         {text(" медной"), text(" оловяной"), text("железной")},
         1},
        {10,
         {text("10. Протектором от коррозии свинца целесообразнее выбрать...")},
         {text(" Zn"), text(" Au"), text(" Co"), text(" Na")},
         1},
        // The question begins with a Latin C, as the course has always shown it.
        {11,
         {text("11. Cплав металлов, при атмосферной коррозии которого образуется "),
          formula("Al(OH)_3"),
          text("...")},
         {text(" Al - Mg"), text(" Al - Co"), text(" Al - Na"), text(" Al - Ca")},
         2},
    };
    // clang-format on
    return catalogue;
}

const Question& question(int number) {
    // Checked before the subtraction below, where 0 would otherwise wrap round to a huge index.
    if (number < 1 || number > kQuestions)
        throw std::out_of_range("the final test has no question " + std::to_string(number));
    // Numbers start at 1 and the vector at 0: question 11 is at index 10.
    return questions()[static_cast<std::size_t>(number - 1)];
}

// Option 0 is settled before the lookup, so an unanswered question is simply not right, and the
// number is then not checked. With any other option, a number outside the range throws from
// question(). For question 3, whose right option is 1, option 1 gives true and option 2 false.
bool isRight(int number, int option) {
    return option != 0 && question(number).right == option;
}

const std::vector<MarkThreshold>& markThresholds() {
    // Fewer than nine right answers of eleven fail.
    static const std::vector<MarkThreshold> thresholds{{9, 3}, {10, 4}, {11, 5}};
    return thresholds;
}

// Each threshold reached overwrites the mark of the one before, so the table must run from the
// lowest to the highest. With 10 right answers, 9 gives 3, 10 raises it to 4 and 11 is not
// reached, so the mark is 4. With 8, no threshold is reached and kFailingMark stands.
int markFor(int rightCount) {
    int mark = kFailingMark;
    for (const MarkThreshold& threshold : markThresholds())
        if (rightCount >= threshold.rightAnswers)
            mark = threshold.mark;
    return mark;
}

} // namespace final_test
