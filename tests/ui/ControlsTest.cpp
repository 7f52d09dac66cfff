/*
 * Checks the label and the speed button on a bare widget: how the label's width follows its
 * caption, what can be read back as properties, and which mouse actions count as a click.
 */
#include "support/Printing.h"

#include "ui/Label.h"
#include "ui/SpeedButton.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace {

TEST(Label, SizesItselfToItsCaptionAsCharactersAreTyped) {
    QWidget screen;
    ui::Label label(&screen, "Label1", {8, 24}, {"Arial", 24});
    screen.show();
    const int empty = label.width();
    label.setCaption("К");
    const int one = label.width();
    label.setCaption("КО");
    // An empty label may be as wide as one with a single letter, but a second letter must widen
    // it.
    EXPECT_LE(empty, one);
    EXPECT_GT(label.width(), one);
    EXPECT_EQ(label.pos(), QPoint(8, 24));
}

TEST(Control, StateIsReadableAsProperties) {
    QWidget screen;
    ui::Label label(&screen, "Label7", {0, 0}, {"Arial", 19, false, false, Qt::yellow}, "Пример");
    label.setShown(false);
    EXPECT_EQ(label.property("caption").toString(), "Пример");
    EXPECT_EQ(label.property("shown").toBool(), false);
    EXPECT_EQ(label.property("fontColor").value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(screen.findChild<ui::Label*>("Label7"), &label);
}

TEST(SpeedButton, AClickRunsItsHandlerOnlyWhenReleasedOverIt) {
    QWidget screen;
    screen.resize(200, 100);
    ui::SpeedButton button(&screen, "SpeedButton1", {10, 10, 50, 30}, "Ok");
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    screen.show();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // The button is 50 wide, so x 80 is outside it; the release still goes to the button, which
    // must not count it as a click.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(80, 5));
    EXPECT_EQ(clicks, 1);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
}

} // namespace
