#include "Unit4.h"

#include "assets/generator/potentials.h"
#include "formula/Formula.h"
#include "formula/Spoken.h"

#include "ui/Image.h"
#include "ui/Picture.h"
#include "ui/PictureTable.h"

namespace {

// A screen reader reads the table the picture shows, cell by cell, from the rows the picture is
// drawn from; the places follow the picture's layout: a ruled frame a few pixels in, a two-line
// head, then equal rows, the columns at 15.5 % and 76.5 % of the width.
ui::TableOverPicture tableOfPotentials(QSize size) {
    ui::TableOverPicture table;
    table.headings = {QStringLiteral("Металл"), QStringLiteral("Окислительно-восстановительная система"),
                      QStringLiteral("ОВП, В")};
    for (const assetgen::PotentialRow& row : assetgen::potentialRows()) {
        table.rows.push_back({row.metal, formula::plainText(row.halfReaction), row.potential});
        // Said as a chemist reads them: the metal by its name, the potential in volts.
        table.spoken.push_back({formula::spokenForm(row.metal), formula::spokenForm(row.halfReaction),
                                formula::spokenForm(row.potential + QStringLiteral(" В"))});
    }
    const int rows = static_cast<int>(table.rows.size());
    table.cellPlace = [size, rows](int row, int column) {
        constexpr double margin = 3.5;
        constexpr double head = 42.0;
        constexpr double edges[] = {0.0, 0.155, 0.765, 1.0};
        const double width = size.width() - 2 * margin;
        const double bodyTop = margin + head;
        const double rowHeight = (size.height() - margin - bodyTop) / rows;
        const double left = margin + width * edges[column];
        const double right = margin + width * edges[column + 1];
        const double top = row < 0 ? margin : bodyTop + rowHeight * row;
        const double bottom = row < 0 ? bodyTop : top + rowHeight;
        return QRectF(QPointF(left, top), QPointF(right, bottom)).toAlignedRect();
    };
    return table;
}

} // namespace

TForm4::TForm4() : app::Screen(4) {
    ui::Picture table = ui::Picture::embedded(QStringLiteral("potentials.bmp"));
    table.describedAs(QStringLiteral("Таблица стандартных электродных потенциалов металлов"));
    Image1 = new ui::Image(client(), QStringLiteral("Image1"), QRect(QPoint(), table.size()));
    Image1->setPicture(table);
    ui::readAsTable(*Image1, tableOfPotentials(table.size()));
    // The window sizes itself to the table and keeps that size: nothing is cut off, nothing scrolls.
    setClientSize(table.size());
    setFixedSize(table.size());
}
