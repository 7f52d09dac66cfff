#pragma once

#include <QString>

#include <array>

namespace trainer {

// One button of the activity row: the metals from the most active on the left to the noblest on
// the right, as the table of electrode potentials lists them.
struct Metal {
    const char* button;  // the design name of its speed button
    const char* caption; // the element's symbol, which is also what a pick writes
    int rank;            // `SeriesRank`: the lower, the more active (the more negative its potential)
    int place;           // 1 for the leftmost button of the row
    bool pickable;       // hydrogen stands in the row for reference and can never be an electrode
};

inline constexpr int kRowLength = 16;
const std::array<Metal, kRowLength>& activityRow();

// `SeriesRank` of the metal with that symbol; 0 for anything that is not in the row.
int seriesRank(const QString& caption);

enum class Verdict {
    Pending, // the other electrode is not chosen yet: nothing to judge
    Right,   // the anode is the more active metal of the two
    Wrong,   // the anode is the nobler one, or both electrodes are the same metal
};

// The couple with these captions; an empty caption is an electrode not chosen yet.
Verdict judgeCouple(const QString& anode, const QString& cathode);

} // namespace trainer
