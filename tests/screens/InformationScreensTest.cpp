/*
 * Checks the help pages, the cards and the question page of the running program against a design
 * held here as tables. Each test asks its fixture for a form by number and a control by name,
 * shows the form or opens it from the menu, and compares what the controls report. One large
 * caption table drives the checks of place, face, colour and text, while the later tests cover
 * wording, glyphs, closing and ticking. The tests share no state, since googletest builds a fresh
 * fixture for each.
 */
#include "support/Printing.h"
#include "support/Program.h"
#include "support/StudentInput.h"

#include "ui/CheckBox.h"
#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/SpeedButton.h"

#include <QCoreApplication>

namespace {

using testing_support::chooseFromMenuBar;
using testing_support::clickWhereItLies;
using testing_support::ProgramTest;

// TEST_F uses the fixture's class name as the suite name, so this empty subclass gives the tests a
// suite of their own on top of ProgramTest.
class InformationScreens : public ProgramTest {};

// The captions the design gives word for word, with their places and faces; the lines given by
// their meaning are checked for place and face only.
struct Caption {
    int screen;
    const char* label;
    // Compared with the label's pos(), so it is the top left corner in the coordinates of the
    // label's parent.
    QPoint place;
    const char* family;
    int pixels;
    bool bold;
    // Matched exactly, except that ui::clSilver serves as a lower bound for a grey.
    QColor colour;
    const char* text = nullptr; // null where the design gives the meaning only
};

TEST_F(InformationScreens, EveryLineStandsWhereTheDesignPutsItInItsFaceAndInsideItsWindow) {
    const char* arial = "Arial";
    // The leading @ is part of the family name and is compared with it.
    const char* unicode = "@Arial Unicode MS";
    const char* sans = "MS Sans Serif";
    // clang-format off
    const std::vector<Caption> captions{
        {20, "Label1",  {176, 104}, arial,   19, false, ui::clYellow, "Автоматизированная обучающая  программа  "},
        {20, "Label7",  {240, 128}, arial,   19, false, ui::clYellow, "\"Тавролин вернидал\""},
        {20, "Label2",  {144, 152}, arial,   19, false, ui::clWhite},
        {20, "Label8",  {80, 176},  arial,   19, false, ui::clWhite},
        {20, "Label3",  {232, 208}, arial,   19, false, ui::clWhite},
        {20, "Label11", {42, 240},  unicode, 19, false, ui::clWhite},
        {20, "Label10", {16, 272},  unicode, 19, false, ui::clWhite, "\"Неорганическая химия\". "},
        {20, "Label12", {48, 304},  unicode, 19, false, ui::clWhite},
        {20, "Label13", {32, 336},  unicode, 19, false, ui::clWhite, "при электрохимической коррозии металлов."},
        {33, "Label1",  {208, 8},   sans,    24, true,  ui::clWhite, "Как работать с программой"},
        {33, "Label2",  {56, 48},   sans,    16, true,  ui::clWhite},
        {33, "Label3",  {56, 72},   sans,    16, true,  ui::clWhite, "2) Выбрать неоходимые элементы: анод и катод. "},
        {33, "Label6",  {88, 96},   sans,    16, true,  ui::clWhite, "Для выбора:"},
        {33, "Label4",  {200, 112}, sans,    16, true,  ui::clWhite, "анода-нажать левую кнопку мыши,"},
        {33, "Label5",  {200, 136}, sans,    16, true,  ui::clWhite, "катода- правую кнопку мыши."},
        {33, "Label7",  {56, 160},  sans,    16, true,  ui::clWhite},
        {33, "Label8",  {56, 184},  sans,    16, true,  ui::clWhite, "4) Расставить коэффициенты"},
        {33, "Label9",  {56, 208},  sans,    16, true,  ui::clWhite, "5) Составить суммарное уравнение"},
        {33, "Label10", {56, 232},  sans,    16, true,  ui::clWhite, "6) Определить продукт коррозии"},
        {33, "Label11", {56, 264},  sans,    16, true,  ui::clWhite},
        {33, "Label12", {8, 288},   sans,    16, true,  ui::clWhite},
        {33, "Label13", {8, 312},   sans,    16, true,  ui::clWhite},
        {34, "Label1",  {168, 8},   unicode, 24, true,  ui::clYellow, "Как работать с программой"},
        {34, "Label2",  {48, 40},   unicode, 19, false, ui::clWhite},
        {34, "Label3",  {16, 64},   unicode, 19, false, ui::clWhite},
        {34, "Label11", {48, 96},   unicode, 19, false, ui::clWhite},
        {34, "Label7",  {48, 128},  unicode, 19, false, ui::clWhite},
        {34, "Label8",  {112, 152}, unicode, 19, false, ui::clWhite},
        {34, "Label12", {48, 176},  unicode, 19, false, ui::clWhite},
        {34, "Label13", {456, 200}, unicode, 19, false, ui::clWhite, "- обучающий"},
        {34, "Label14", {456, 232}, unicode, 19, false, ui::clWhite, "- контролирующий"},
        {34, "Label4",  {40, 264},  unicode, 19, false, ui::clWhite},
        {34, "Label5",  {56, 296},  unicode, 19, false, ui::clWhite, "нажатием кнопок \"вперед\" - "},
        {34, "Label9",  {208, 336}, unicode, 19, false, ui::clWhite, " \"назад\" - "},
        {34, "Label10", {208, 376}, unicode, 19, false, ui::clWhite, " \"возврат в главное меню\"-"},
        {35, "Label1",  {256, 4},   unicode, 24, true,  ui::clSilver, "Контроль"},
        {35, "Label2",  {72, 48},   unicode, 19, false, ui::clSilver, "В данном разделе имеется два вида тестов:"},
        {35, "Label3",  {128, 80},  unicode, 19, false, ui::clSilver, "- обучающий тест"},
        {35, "Label4",  {128, 104}, unicode, 19, false, ui::clSilver, "- итоговый тест"},
        {35, "Label5",  {72, 128},  unicode, 19, false, ui::clSilver},
        {35, "Label6",  {8, 152},   unicode, 19, false, ui::clSilver},
        {35, "Label7",  {8, 176},   unicode, 19, false, ui::clSilver},
        {35, "Label8",  {16, 200},  unicode, 19, false, ui::clSilver},
        {28, "Label1",  {144, 24},  arial,   17, true,  ui::clWhite, "10. Электрохимическая схема атмосферной коррозии железа,  "},
        {28, "Label2",  {168, 48},  arial,   17, true,  ui::clWhite, "покрытого слоем никеля имеет вид "},
        {28, "Label3",  {176, 80},  arial,   17, true,  ui::clWhite, "1. "},
        {28, "Label6",  {176, 152}, arial,   17, true,  ui::clWhite, "4. "},
    };
    // clang-format on
    for (const Caption& row : captions) {
        // All rows fail on the same source lines, so the trace is what tells which form and label
        // a failure belongs to.
        SCOPED_TRACE(testing::Message() << "Form" << row.screen << " " << row.label);
        auto& label = control<ui::Label>(row.screen, row.label);
        // Rows of one form follow each other and show it again each time; the position and extent
        // are read only after the form is shown and the label measured.
        form(row.screen).Show();
        label.measure();
        EXPECT_EQ(label.pos(), row.place);
        EXPECT_EQ(label.fontSpec().family, row.family);
        EXPECT_EQ(label.fontSpec().pixels, row.pixels);
        EXPECT_EQ(label.fontSpec().bold, row.bold);
        // A lighter grey than silver passes here, a darker or tinted one does not. The three
        // channels must be equal, so testing red alone against silver is enough for the lower
        // bound.
        if (row.colour == ui::clSilver) {
            // The design's silver, as light as the blue behind it needs, and still a grey.
            const QColor grey = label.fontColor();
            EXPECT_TRUE(grey.red() == grey.green() && grey.green() == grey.blue())
                << grey.name().toStdString();
            EXPECT_GE(grey.red(), ui::clSilver.red());
        } else {
            EXPECT_EQ(label.fontColor(), row.colour);
        }
        // The comparison is exact, including the trailing and doubled spaces in the table. A row
        // without text only has to hold more than 10 characters, which catches an empty or stub
        // caption.
        if (row.text)
            EXPECT_EQ(label.caption(), QString(row.text));
        else
            EXPECT_GT(label.caption().size(), 10);
        // Nothing is cut off by the window's edge.
        EXPECT_TRUE(QRect(QPoint(), form(row.screen).client()->size()).contains(label.geometry()))
            << label.geometry().right() << " beyond " << form(row.screen).client()->width();
    }
}

// The caption table gives no text for these three labels and checks only that they are longer than
// 10 characters, so the wording that matters is tested here.
TEST_F(InformationScreens, TheAboutBoxNamesWhatTheCourseWasMadeWith) {
    QStringList lines;
    for (const char* name : {"Label2", "Label8", "Label3"})
        lines << control<ui::Label>(20, name).caption();
    // Joining with a space lets a phrase run over a label break: "Qt" ending one caption and "6"
    // starting the next still match "Qt 6".
    const QString made = lines.join(' ');
    EXPECT_TRUE(made.contains("Qt 6")) << made.toStdString();
    EXPECT_TRUE(made.contains("C++")) << made.toStdString();
}

// Image and button numbers do not run in step, so the pairs are written out: Image1 on the help
// page goes with SpeedButton3 on Form15, and so on.
TEST_F(InformationScreens, TheProgramsHelpShowsTheNavigationBarsOwnGlyphsAfterTheirWords) {
    // The glyphs of the concept lesson's bar: Back, Section home, Next.
    const std::vector<std::pair<const char*, const char*>> shown{
        {"Image1", "SpeedButton3"}, {"Image2", "SpeedButton1"}, {"Image3", "SpeedButton2"}};
    form(34).Show();
    form(15).Show();
    for (const auto& [image, button] : shown) {
        SCOPED_TRACE(image);
        auto& picture = control<ui::Image>(34, image);
        EXPECT_TRUE(picture.isTransparent());
        // The glyph is expected to equal the picture after the cut-out, not the raw picture, so
        // both sides must go through the same treatment of the background colour.
        EXPECT_EQ(ui::cutOutBottomLeftColour(picture.picture()),
                  control<ui::SpeedButton>(15, button).glyph());
    }
}

// Each entry pairs the menu path, outermost caption first, with the form it must open. A path may
// have two or three levels, as with the two entries under "Руководители".
TEST_F(InformationScreens, CardsAndTheAboutBoxCloseWithTheirOkButtonsOverTheMainScreen) {
    const std::vector<std::pair<QStringList, int>> opened{
        {{"Информация", "О программе"}, 20},
        {{"Информация", "Программисты"}, 17},
        {{"Информация", "Руководители", "Руководитель курса"}, 18},
        {{"Информация", "Руководители", "Научный руководитель"}, 19},
        {{"Как работать с программой", "Как работать с программой"}, 34},
        {{"Как работать с программой", "Тренажер"}, 33},
    };
    for (const auto& [path, screen] : opened) {
        SCOPED_TRACE(path.join(" → ").toStdString());
        chooseFromMenuBar(form(1), path);
        // The extra parentheses are needed because the preprocessor does not see braces as
        // grouping and would split the macro's arguments at the comma in {1, screen}.
        EXPECT_EQ(visibleScreens(), (std::vector<int>{1, screen}));
        // findChild returns null when the form has no such button, and that alone selects the way
        // of closing, so the table needs no flag for it.
        if (auto* ok = form(screen).findChild<ui::SpeedButton*>("SpeedButton1"))
            clickWhereItLies(*ok);
        else
            form(screen).close(); // the help pages have their close box only
        // Lets events queued by the click or the close be handled before the visible forms are
        // read; the next round also needs Form1 to be alone again.
        QCoreApplication::processEvents();
        EXPECT_EQ(visibleScreens(), std::vector<int>{1});
    }
}

// Ticks the four boxes in turn, then clicks the second again to show that a click toggles instead
// of only setting.
TEST_F(InformationScreens, TheQuestionPagesBoxesCanBeTickedAndDoNothingElse) {
    form(28).Show();
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}) {
        auto& box = control<ui::CheckBox>(28, name);
        EXPECT_EQ(box.caption(), "");
        clickWhereItLies(box);
        EXPECT_TRUE(box.isChecked()) << name;
    }
    clickWhereItLies(control<ui::CheckBox>(28, "CheckBox2"));
    EXPECT_FALSE(control<ui::CheckBox>(28, "CheckBox2").isChecked());
    // Form1 has stayed visible behind the page, so the pair {1, 28} shows that no click opened or
    // closed a form.
    EXPECT_EQ(visibleScreens(), (std::vector<int>{1, 28}));
    EXPECT_TRUE(messages.errors.isEmpty());
}

} // namespace
