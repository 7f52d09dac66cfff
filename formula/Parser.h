#pragma once

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

namespace formula {

enum class Arrow { Right, Left, Equilibrium, Up, Down };

struct Item;
using Row = std::vector<Item>;

// One piece of a formula: a run of text, a group, an arrow, a line break or a tab stop, with the
// scripts that follow it.
struct Item {
    enum class Kind { Text, Group, Arrow, LineBreak, Tab };
    Kind kind = Kind::Text;
    QString text; // Text
    Row children; // Group
    formula::Arrow arrow = Arrow::Right;
    double stop = 0;          // Tab: where what follows starts, in ems from the line's start
    std::shared_ptr<Row> sub; // null: none
    std::shared_ptr<Row> sup;
    QColor colour; // invalid: as the surrounding text
    bool bold = false;
    bool italic = false;
};

// Throws SyntaxError naming the position of the first fault.
Row parse(const QString& text);

// The parsed formula as plain Unicode text.
QString plain(const Row& row);

} // namespace formula
