/*
 * Checks the built layout of forms 2, 3, 12 and 13 against tables of expected values written out
 * in the tests. One test walks a table of labels, the other a table of images and then one of
 * windows; each row finds its control or window by form number and compares what was built with
 * the row. Neither test opens a window or clicks anything itself. The rows do not depend on one
 * another and the checks are non-fatal, so a difference in one row does not stop the rows after
 * it.
 */
#include "support/Printing.h"
#include "support/Program.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"

#include <QTest>

// The designs of the kinds-of-corrosion, chemical and gas corrosion lessons: every control where
// the lesson's layout puts it, in its face, size and colour.
namespace {

using testing_support::ProgramTest;

class TheoryLessonDesigns : public ProgramTest {};

// One expected label. The style flags come last and default to false, so a plain row can end at
// its colour. They are positional: a label that is only underlined has to spell out the two before
// it, as Form13's Label7 does with false, false, true.
struct LabelRow {
    int form;
    const char* name;
    QPoint place;
    int pixels;
    QColor colour;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The loop starts from the table and not from the forms' children, so a new label is covered only
// once it has a row here.
TEST_F(TheoryLessonDesigns, EveryLabelStandsWhereTheLessonPutsItInItsFace) {
    const QColor white = ui::clWhite;
    const QColor yellow = ui::clYellow;
    const std::vector<LabelRow> labels{
        {2, "Label5", {56, 24}, 19, white},
        {2, "Label7", {24, 208}, 20, yellow},
        {2, "Label18", {56, 240}, 19, yellow},
        {2, "Label1", {16, 280}, 19, white},
        {2, "Label2", {16, 312}, 19, white},
        {2, "Label10", {288, 208}, 24, yellow},
        {2, "Label8", {464, 208}, 24, yellow},
        {2, "Label11", {624, 208}, 24, yellow},
        {2, "Label9", {392, 296}, 24, white, true},
        {2, "Label3", {296, 336}, 19, white},
        {2, "Label4", {296, 368}, 19, white},

        {3, "Label6", {288, 72}, 24, yellow},
        {3, "Label3", {304, 216}, 24, yellow},
        {3, "Label7", {304, 384}, 24, yellow},
        {3, "Label9", {392, 416}, 24, yellow},
        {3, "Label5", {56, 8}, 21, white},
        {3, "Label1", {296, 112}, 20, white},
        {3, "Label2", {264, 256}, 20, white},
        {3, "Label4", {272, 288}, 20, white},
        {3, "Label8", {272, 320}, 20, white},
        {3, "Label10", {280, 456}, 20, white},
        {3, "Label11", {104, 512}, 19, white},
        {3, "Label12", {16, 544}, 21, white, false, true},
        {3, "Label13", {232, 544}, 19, white},
        {3, "Label14", {16, 576}, 19, white},

        {12, "Label1", {40, 24}, 23, yellow},
        {12, "Label9", {280, 24}, 19, white},
        {12, "Label2", {24, 56}, 19, white},
        {12, "Label3", {24, 88}, 19, white},
        {12, "Label4", {24, 120}, 19, white},
        {12, "Label6", {16, 168}, 19, yellow},
        {12, "Label5", {16, 200}, 19, yellow},
        {12, "Label7", {168, 248}, 19, white},
        {12, "Label8", {168, 304}, 19, white},

        {13, "Label1", {32, 16}, 19, white},
        {13, "Label2", {8, 48}, 19, white},
        {13, "Label3", {32, 80}, 19, yellow},
        {13, "Label4", {224, 80}, 19, white},
        {13, "Label5", {8, 112}, 19, white},
        {13, "Label6", {408, 112}, 19, white},
        {13, "Label7", {32, 176}, 19, yellow, false, false, true},
        {13, "Label8", {32, 208}, 19, white},
        {13, "Label9", {8, 240}, 19, white},
        {13, "Label10", {152, 240}, 19, yellow},
        {13, "Label11", {336, 240}, 19, white},
        {13, "Label12", {216, 272}, 19, white},
    };
    for (const LabelRow& row : labels) {
        // Names such as Label1 recur on several forms, so a failure can be placed only with the
        // form number beside the name.
        SCOPED_TRACE(testing::Message() << "Form" << row.form << " " << row.name);
        const auto& label = control<ui::Label>(row.form, row.name);
        // Qt gives pos() relative to the parent widget, so the table holds coordinates inside the
        // label's parent.
        EXPECT_EQ(label.pos(), row.place);
        // One face serves all the rows, so it is a constant here and not a column.
        EXPECT_EQ(label.fontSpec().family, "Arial");
        EXPECT_EQ(label.fontSpec().pixels, row.pixels);
        EXPECT_EQ(label.fontColor(), row.colour);
        EXPECT_EQ(label.font().bold(), row.bold);
        EXPECT_EQ(label.font().italic(), row.italic);
        EXPECT_EQ(label.font().underline(), row.underline);
    }
    // The two trailing spaces belong to the caption: the comparison is exact, and a trimmed text
    // would fail.
    EXPECT_EQ(control<ui::Label>(12, "Label1").caption(), "Химическая коррозия  ");
}

TEST_F(TheoryLessonDesigns, EveryPictureStandsInItsFrameAndTheWindowsHaveTheirSizes) {
    struct ImageRow {
        int form;
        const char* name;
        QRect frame;
        const char* picture; // null: a formula
        // The picture's own size, which need not match the frame: Form2's Image2 holds 109 by 97
        // pixels in a frame of 129 by 121, while the brace in Image6 is 98 high in a frame of 81.
        QSize drawn;
        bool centred;
    };
    const std::vector<ImageRow> images{
        {2, "Image7", {8, 16, 41, 41}, "arrow_blue.bmp", {41, 41}, false},
        {2, "Image2", {32, 80, 129, 121}, "section_uniform.bmp", {109, 97}, true},
        {2, "Image3", {272, 72, 137, 129}, "section_points.bmp", {109, 98}, true},
        {2, "Image4", {440, 72, 137, 129}, "section_spots.bmp", {109, 96}, true},
        {2, "Image5", {608, 72, 137, 129}, "section_pits.bmp", {109, 97}, true},
        {2, "Image6", {288, 232, 465, 81}, "brace_yellow.bmp", {464, 98}, false},
        {3, "Image6", {8, 4, 41, 41}, "arrow_blue.bmp", {41, 41}, false}, // clear of the window's top
        {3, "Image2", {40, 56, 161, 137}, "section_intergranular.bmp", {131, 112}, true},
        {3, "Image3", {40, 208, 161, 137}, "section_cracks.bmp", {127, 109}, true},
        {3, "Image4", {40, 360, 161, 137}, "section_selective.bmp", {132, 113}, true},
        {12, "Image2", {112, 232, 41, 49}, "arrow_red.bmp", {41, 49}, false},
        {12, "Image3", {112, 288, 41, 49}, "arrow_red.bmp", {41, 49}, false},
    };
    for (const ImageRow& row : images) {
        SCOPED_TRACE(testing::Message() << "Form" << row.form << " " << row.name);
        const auto& image = control<ui::Image>(row.form, row.name);
        EXPECT_EQ(image.geometry(), row.frame);
        EXPECT_EQ(image.source(), ui::Picture::embedded(row.picture));
        // Both sides of the check above come from the same embedded picture and would change
        // together if it were replaced; the literal size here would then show the difference.
        EXPECT_EQ(image.source().size(), row.drawn);
        EXPECT_EQ(image.isCentred(), row.centred);
    }
    struct Window {
        int form;
        const char* caption;
        QSize client;
    };
    const std::vector<Window> windows{{2, "Виды коррозии", {780, 433}},
                                      {3, "Особые виды коррозии", {753, 640}},
                                      {12, "Химическая коррозия металлов", {680, 415}},
                                      {13, "Газовая коррозия", {728, 426}}};
    for (const Window& w : windows) {
        EXPECT_EQ(form(w.form).caption(), QString::fromUtf8(w.caption));
        EXPECT_EQ(form(w.form).designClientSize(), w.client) << "Form" << w.form;
    }
}

} // namespace
