#include "Unit4.h"

#include "ui/Image.h"
#include "ui/Picture.h"

TForm4::TForm4() : app::Screen(4) {
    ui::Picture table = ui::Picture::embedded(QStringLiteral("potentials.bmp"));
    table.describedAs(QStringLiteral("Таблица стандартных электродных потенциалов металлов"));
    Image1 = new ui::Image(client(), QStringLiteral("Image1"), QRect(QPoint(), table.size()));
    Image1->setPicture(table);
    // The window sizes itself to the table and keeps that size: nothing is cut off, nothing scrolls.
    setClientSize(table.size());
    setFixedSize(table.size());
}
