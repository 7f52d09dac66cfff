/*
 * Lays out a still page in one pass: buildDesign makes the labels with their full text and the
 * picture, then the constructor joins the first four labels into one paragraph. No script or show
 * handler is set here, so the page needs nothing more once constructed.
 */
#include "Unit30.h"

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"

using namespace controls;

TForm30::TForm30() : app::Screen(30) {
    buildDesign();
    // The name of the method and what it is: one sentence beside the picture.
    using controls::words;
    // Image8 and the labels must exist by now. The right limit follows the picture, 604 - 8 = 596,
    // so moving Image8 moves the limit too.
    controls::setAsParagraph(client(), {words(Label1), words(Label2), words(Label3), words(Label4)},
                             {Image8->x() - 8, 28, 8});
}

void TForm30::buildDesign() {
    Image1 = sharedBackground();
    QWidget* on = client();
    const ui::FontSpec line = arial(19, ui::clWhite);

    // clang-format off
    Label1 = addLabel(on, "Label1", {24, 96}, arial(24, ui::clYellow), QStringLiteral("Протекторная защита"));
    Label2 = addLabel(on, "Label2", {280, 96}, line, QStringLiteral("- это соединение протектора "));
    Label3 = addLabel(on, "Label3", {8, 128}, line, QStringLiteral("(более активного металла) с защищаемой конструкцией (менее"));
    Label4 = addLabel(on, "Label4", {8, 152}, line, QStringLiteral("активным металлом) проводником электрического тока."));
    // Label5 and Label6 are left out of the paragraph call, so the line break between them is the
    // one given here.
    Label5 = addLabel(on, "Label5", {8, 208}, line, QStringLiteral("При коррозии протектор служит анодом и разрушается,"));
    Label6 = addLabel(on, "Label6", {8, 232}, line, QStringLiteral("предохраняя этим защищаемую конструкцию от разрушения."));
    Image8 = addPicture(on, "Image8", {604, 8, 389, 369}, QStringLiteral("protector_pipe_in_soil.bmp"), false); // 434 × 365
    // clang-format on
}
