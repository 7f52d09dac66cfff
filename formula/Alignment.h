#pragma once

#include <QFont>
#include <QStringList>

namespace formula {

// Equations set one under another as a block: each line's first reaction arrow or equals sign
// stands at one x, and so does each line's bar of a multiplier ("| ·2"), whatever comes before
// them. The lines come back in the typesetter's text form with the tab stops that put them there;
// a line with neither is left as it is.
QStringList alignedOnArrows(const QStringList& lines, const QFont& font);

} // namespace formula
