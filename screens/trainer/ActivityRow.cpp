#include "ActivityRow.h"

#include <algorithm>

namespace trainer {

const std::array<Metal, kRowLength>& activityRow() {
    // The buttons keep their design names; Ti stands where its potential (−1,63 В) puts it, second
    // after Al, so a couple read off the row is judged as the row suggests.
    // clang-format off
    static const std::array<Metal, kRowLength> row{{
        // Button          Symbol Rank Place Pickable
        {"SpeedButton1",  "Al",  1,   1,    true},
        {"SpeedButton8",  "Ti",  2,   2,    true},
        {"SpeedButton2",  "Mn",  3,   3,    true},
        {"SpeedButton3",  "Zn",  4,   4,    true},
        {"SpeedButton4",  "Cr",  5,   5,    true},
        {"SpeedButton5",  "Fe",  6,   6,    true},
        {"SpeedButton6",  "Co",  7,   7,    true},
        {"SpeedButton7",  "Ni",  8,   8,    true},
        {"SpeedButton9",  "Sn",  9,   9,    true},
        {"SpeedButton10", "Pb",  10,  10,   true},
        {"SpeedButton11", "H",   11,  11,   false},
        {"SpeedButton12", "Bi",  12,  12,   true},
        {"SpeedButton13", "Cu",  13,  13,   true},
        {"SpeedButton14", "Ag",  14,  14,   true},
        {"SpeedButton15", "Pt",  15,  15,   true},
        {"SpeedButton16", "Au",  16,  16,   true},
    }};
    // clang-format on
    return row;
}

int seriesRank(const QString& caption) {
    const auto& row = activityRow();
    const auto found = std::find_if(row.begin(), row.end(), [&caption](const Metal& metal) {
        return caption == QLatin1String(metal.caption);
    });
    return found == row.end() ? 0 : found->rank;
}

Verdict judgeCouple(const QString& anode, const QString& cathode) {
    if (anode.isEmpty() || cathode.isEmpty())
        return Verdict::Pending;
    return seriesRank(anode) < seriesRank(cathode) ? Verdict::Right : Verdict::Wrong;
}

} // namespace trainer
