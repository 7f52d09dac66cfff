#include "potentials.h"

#include "formula/Formula.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>

namespace assetgen {

namespace {

const QColor paper(0xFF, 0xFF, 0xFF);
const QColor headTint(0xEE, 0xF1, 0xF5);
const QColor ink(0x14, 0x14, 0x14);
const QColor hydrogenRed(0xD0, 0x10, 0x10);
const QColor rowRule(0xB8, 0xBE, 0xC6);

constexpr qreal margin = 3.5;
constexpr qreal headHeight = 42.0;
// Left edges of the columns and the right edge of the table, as fractions of the width.
constexpr std::array<qreal, 4> columnEdges{0.0, 0.155, 0.765, 1.0};

QFont serif(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

const QFont& cellFont() {
    static const QFont font = serif(15);
    return font;
}

// The width of a half-reaction's left side, up to its arrow.
qreal leftSideWidth(const QString& halfReaction) {
    return formula::naturalSize(halfReaction.left(halfReaction.indexOf(QStringLiteral("<=>"))).trimmed(),
                                cellFont())
        .width();
}

// Every half-reaction carries a charge, so the top of its ink is a superscript's top; setting each
// cell from a common top puts the baselines of a row, and of every row, in the same place.
qreal raisedHeight() {
    return formula::naturalSize(QStringLiteral("X^+"), cellFont()).height();
}
qreal plainHeight() {
    return formula::naturalSize(QStringLiteral("X"), cellFont()).height();
}

// A formula at its natural size, its top at `top`, its left or right edge at `x`.
void paintAt(QPainter& p, const QString& text, qreal x, qreal top, const QColor& colour, Qt::Alignment edge) {
    const QSizeF natural = formula::naturalSize(text, cellFont());
    const qreal left = edge == Qt::AlignRight ? x - natural.width() - 1 : x;
    formula::paint(p, text, QRectF(left, top, natural.width() + 1, natural.height()),
                   formula::Style{cellFont(), colour, edge | Qt::AlignTop});
}

} // namespace

QImage drawPotentialsTable(QSize size, qreal scale) {
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(paper);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF table(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
    std::array<qreal, 4> x{};
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = table.left() + table.width() * columnEdges[i];
    const std::vector<PotentialRow>& rows = potentialRows();
    const qreal bodyTop = table.top() + headHeight;
    const qreal rowHeight = (table.bottom() - bodyTop) / static_cast<qreal>(rows.size());

    // The head, on a light tint, each heading centred in its column.
    p.fillRect(QRectF(table.left(), table.top(), table.width(), headHeight), headTint);
    p.setPen(ink);
    p.setFont(serif(14, true));
    const std::array<QString, 3> headings{QStringLiteral("Металл"),
                                          QStringLiteral("Окислительно-восстановительная\nсистема"),
                                          QStringLiteral("ОВП, В")};
    for (std::size_t i = 0; i < headings.size(); ++i)
        p.drawText(QRectF(x[i], table.top(), x[i + 1] - x[i], headHeight), Qt::AlignCenter, headings[i]);

    // The block of half-reactions is centred in its column.
    qreal widestLeft = 0;
    qreal widestRest = 0;
    for (const PotentialRow& row : rows) {
        const qreal left = leftSideWidth(row.halfReaction);
        widestLeft = std::max(widestLeft, left);
        widestRest = std::max(widestRest, formula::naturalSize(row.halfReaction, cellFont()).width() - left);
    }
    const qreal arrowColumn = (x[1] + x[2] - widestLeft - widestRest) / 2 + widestLeft;

    // The body: one row per metal, the potentials right-aligned so their commas line up.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PotentialRow& row = rows[i];
        const qreal top = bodyTop + rowHeight * static_cast<qreal>(i);
        const QColor colour = row.hydrogen ? hydrogenRed : ink;
        // The letters sit a little below the row's middle, so the charges above them keep clear of
        // the rule over the row.
        const qreal plainTop = top + (rowHeight - plainHeight()) / 2 + (raisedHeight() - plainHeight()) / 4;
        const qreal raisedTop = plainTop - (raisedHeight() - plainHeight());
        paintAt(p, row.metal, (x[0] + x[1] - formula::naturalSize(row.metal, cellFont()).width()) / 2,
                plainTop, colour, Qt::AlignLeft);
        // Each half-reaction is set whole; its left side ends where every other row's does, so the
        // arrows stand in one column.
        paintAt(p, row.halfReaction, arrowColumn - leftSideWidth(row.halfReaction), raisedTop, colour,
                Qt::AlignLeft);
        paintAt(p, row.potential, x[3] - 26.0, plainTop, colour, Qt::AlignRight);
    }

    // The rules: hairlines between rows, a double rule under the head, the columns and the frame.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(rowRule, 1.0));
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const int y = static_cast<int>(bodyTop + rowHeight * static_cast<qreal>(i));
        p.drawLine(QPointF(table.left(), y), QPointF(table.right(), y));
    }
    p.setPen(QPen(ink, 1.0));
    p.drawLine(QPointF(table.left(), bodyTop - 3), QPointF(table.right(), bodyTop - 3));
    p.drawLine(QPointF(table.left(), bodyTop), QPointF(table.right(), bodyTop));
    for (std::size_t i = 1; i + 1 < x.size(); ++i)
        p.drawLine(QPointF(static_cast<int>(x[i]), table.top()),
                   QPointF(static_cast<int>(x[i]), table.bottom()));
    p.setPen(QPen(ink, 2.0));
    p.drawRect(table.toRect().adjusted(0, 0, -1, -1));
    p.end();
    return image;
}

} // namespace assetgen
