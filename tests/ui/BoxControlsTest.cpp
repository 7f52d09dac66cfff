/*
 * Checks how the push buttons, panel and shape paint themselves and react to clicks and hiding.
 * The painting tests place a control on a BlueScreen, grab the screen's picture and compare single
 * pixels with the expected colours. The blue shows wherever a control paints nothing, which tells
 * an unpainted area from a painted one. The click and panel-hiding tests use a plain QWidget that
 * is really shown, since they depend on events and visibility.
 */
#include "support/Printing.h"

#include "ui/BitBtn.h"
#include "ui/Button.h"
#include "ui/Colors.h"
#include "ui/Panel.h"
#include "ui/Shape.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <functional>
#include <vector>

namespace {

const QColor screenBlue{0x2A, 0x54, 0x7F};

// A screen of the dark blue the lessons use, so that whatever a control leaves unpainted shows.
struct BlueScreen {
    BlueScreen() {
        screen.resize(200, 100);
        QPalette palette;
        palette.setColor(QPalette::Window, screenBlue);
        screen.setPalette(palette);
        screen.setAutoFillBackground(true);
    }
    // Grabs the screen rather than the control, so what lies behind unpainted parts is in the
    // picture. `at` is relative to the control, which must be a direct child of the screen because
    // geometry() is in its parent's coordinates. Colours are compared as "#rrggbb" names, which
    // read well in a failure.
    QString pixel(const QWidget& control, QPoint at) {
        return screen.grab(control.geometry()).toImage().pixelColor(at).name();
    }
    QWidget screen;
};

TEST(PushButtons, ARealClickRunsTheHandlerUnlessTheButtonIsDisabled) {
    using Make = std::function<ui::Button*(QWidget*)>;
    // Each entry builds its control on the given parent, which owns it, so both kinds go through
    // the same steps.
    const std::vector<std::pair<const char*, Make>> kinds{
        {"Button",
         [](QWidget* parent) {
             return new ui::Button(parent, "Button1", {10, 10, 75, 25}, "выбор");
         }},
        {"BitBtn",
         [](QWidget* parent) {
             return new ui::BitBtn(parent, "BitBtn1", {10, 10, 75, 25}, "ОК");
         }},
    };
    for (const auto& [name, make] : kinds) {
        QWidget screen;
        screen.resize(200, 100);
        ui::Button* button = make(&screen);
        int clicks = 0;
        button->OnClick = [&] { ++clicks; };
        screen.show();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(30, 12));
        EXPECT_EQ(clicks, 1) << name;
        button->setEnabled(false);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(30, 12));
        // Neither the mouse nor a direct click() may reach the handler of a disabled button, so
        // the count stays at 1.
        button->click();
        EXPECT_EQ(clicks, 1) << name;
        EXPECT_EQ(screen.findChild<ui::Button*>(button->objectName()), button) << name;
    }
}

TEST(Button, IsRaisedWithItsCaptionCentred) {
    BlueScreen s;
    ui::Button button(&s.screen, "Button1", {64, 16, 75, 25}, "выбор");
    EXPECT_EQ(s.pixel(button, {0, 0}), ui::clWhite.name());
    EXPECT_EQ(s.pixel(button, {74, 24}), QColor(0x69, 0x69, 0x69).name());

    const QImage shot = s.screen.grab(button.geometry()).toImage();
    QRect ink;
    // Scans x 2..72 and y 2..22 of the 75 x 25 button, leaving out a two-pixel edge for the bevel.
    // Each pixel that is not the face colour widens `ink`, which ends as the box around the
    // caption. The button's middle is (37, 12); the tolerance allows for the shapes of the
    // letters.
    for (int y = 2; y < 23; ++y)
        for (int x = 2; x < 73; ++x)
            if (shot.pixelColor(x, y) != ui::clBtnFace)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().x(), 37, 2);
    EXPECT_NEAR(ink.center().y(), 12, 3);
}

TEST(BitBtn, ItsGlyphLetsTheButtonFaceShowThroughItsBottomLeftColour) {
    BlueScreen s;
    ui::BitBtn button(&s.screen, "BitBtn1", {0, 0, 40, 30});
    QImage glyph(8, 8, QImage::Format_RGB32);
    glyph.fill(Qt::magenta);
    // Red fills 2..5 both ways, so the bottom-left pixel stays magenta and marks that colour as
    // the transparent one.
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x)
            glyph.setPixelColor(x, y, Qt::red);
    button.setGlyph(glyph);
    EXPECT_TRUE(button.property("hasGlyph").toBool());
    // Without a caption the glyph is centred: it covers 16..23 x 11..18.
    EXPECT_EQ(s.pixel(button, {17, 12}), ui::clBtnFace.name());
    // The glyph starts at ((40 - 8) / 2, (30 - 8) / 2) = (16, 11). This point is therefore its
    // pixel (3, 3), which is red, while (17, 12) above is its pixel (1, 1), which is magenta.
    EXPECT_EQ(s.pixel(button, {19, 14}), QColor(Qt::red).name());
}

TEST(Panel, DrawsItsBevelOverItsColour) {
    struct Case {
        ui::Panel::Bevel bevel;
        QColor background;
        QColor topLeft, bottomRight, inside;
    };
    // A raised bevel is light at the top left and dark at the bottom right, and a lowered one the
    // reverse. The last case has an invalid colour, meaning no background, so the screen's blue
    // must show through everywhere.
    const std::vector<Case> cases{
        {ui::Panel::Bevel::Raised, ui::clBtnFace, ui::clWhite, ui::clGray, ui::clBtnFace},
        {ui::Panel::Bevel::Lowered, ui::clBtnFace, ui::clGray, ui::clWhite, ui::clBtnFace},
        {ui::Panel::Bevel::None, ui::clActiveCaption, ui::clActiveCaption, ui::clActiveCaption,
         ui::clActiveCaption},
        {ui::Panel::Bevel::None, QColor(), screenBlue, screenBlue, screenBlue},
    };
    for (const Case& c : cases) {
        BlueScreen s;
        ui::Panel panel(&s.screen, "Panel1", {10, 10, 17, 89});
        panel.setBevel(c.bevel);
        panel.setBackground(c.background);
        const std::string what = QVariant::fromValue(c.bevel).toString().toStdString() + " on " +
                                 (c.background.isValid() ? c.background.name().toStdString() : "nothing");
        // The panel is 17 x 89, so its corners are (0, 0) and (16, 88) and its middle is (8, 44).
        EXPECT_EQ(s.pixel(panel, {0, 0}), c.topLeft.name()) << what;
        EXPECT_EQ(s.pixel(panel, {16, 88}), c.bottomRight.name()) << what;
        EXPECT_EQ(s.pixel(panel, {8, 44}), c.inside.name()) << what;
    }
}

TEST(Panel, HidingItHidesWhatItHoldsWithoutTouchingTheirOwnFlags) {
    QWidget screen;
    ui::Panel panel(&screen, "Panel2", {104, 48, 17, 89});
    // Declared after its parent, so it is destroyed first and takes itself off the parent's list;
    // otherwise the parent would delete an object on the stack.
    ui::Panel inner(&panel, "Panel3", {0, 0, 17, 17});
    screen.show();
    ASSERT_TRUE(inner.isVisible());
    // Hides through the property and later shows through Show(), so both must act on the same
    // state. The inner panel becomes invisible with its parent, yet its own isShown() stays true.
    panel.setProperty("shown", false);
    EXPECT_FALSE(inner.isVisible());
    EXPECT_TRUE(inner.isShown());
    panel.Show();
    EXPECT_TRUE(inner.isVisible());
    EXPECT_EQ(panel.findChild<ui::Panel*>("Panel3"), &inner);
}

TEST(Shape, DrawsItsOutlineInsideItsBoundsAndFillsWhatIsLeft) {
    const QColor moneyGreen{0xC0, 0xDC, 0xC0};
    struct Case {
        QSize size;
        int penWidth;
        QColor pen, brush;
        std::vector<std::pair<QPoint, QColor>> pixels;
    };
    // The pen is drawn wholly inside the bounds. At 20 x 20 with a pen of 3, the outline covers
    // 0..2 and 17..19, so (2, 2) and (17, 17) are red while (3, 3) and (16, 16) are inside, blue
    // for want of a brush. A pen of 0 draws no outline, and the fill reaches the corners.
    const std::vector<Case> cases{
        // The design's balance bars: one column (or row) of fill between two of outline.
        {{3, 20},
         1,
         ui::clBlack,
         moneyGreen,
         {{{0, 0}, ui::clBlack}, {{1, 5}, moneyGreen}, {{2, 5}, ui::clBlack}, {{1, 19}, ui::clBlack}}},
        {{20, 3},
         1,
         ui::clBlack,
         moneyGreen,
         {{{5, 0}, ui::clBlack}, {{5, 1}, moneyGreen}, {{5, 2}, ui::clBlack}}},
        {{20, 20},
         3,
         ui::clRed,
         QColor(),
         {{{2, 2}, ui::clRed}, {{3, 3}, screenBlue}, {{16, 16}, screenBlue}, {{17, 17}, ui::clRed}}},
        {{10, 10}, 0, ui::clRed, ui::clYellow, {{{0, 0}, ui::clYellow}, {{9, 9}, ui::clYellow}}},
    };
    for (const Case& c : cases) {
        BlueScreen s;
        ui::Shape shape(&s.screen, "Shape1", {QPoint(4, 4), c.size});
        shape.setProperty("penWidth", c.penWidth);
        shape.setProperty("penColor", c.pen);
        shape.setProperty("brushColor", c.brush);
        for (const auto& [at, colour] : c.pixels)
            EXPECT_EQ(s.pixel(shape, at), colour.name())
                << c.size.width() << " x " << c.size.height() << ", pen " << c.penWidth << ", at " << at.x()
                << ", " << at.y();
    }
}

TEST(Shape, AHiddenShapeLeavesTheScreenAsItWas) {
    BlueScreen s;
    ui::Shape shape(&s.screen, "Shape2", {10, 10, 30, 30});
    shape.setShown(false);
    EXPECT_EQ(s.pixel(shape, {0, 0}), screenBlue.name());
    EXPECT_EQ(s.pixel(shape, {15, 15}), screenBlue.name());
    // No colour was set, so this also pins the defaults: a black outline and a white fill.
    shape.Show();
    EXPECT_EQ(s.pixel(shape, {0, 0}), ui::clBlack.name());
    EXPECT_EQ(s.pixel(shape, {15, 15}), ui::clWhite.name());
}

} // namespace
