#pragma once

#include "Media.h"
#include "Metals.h"

#include <QString>

namespace chem {

// Why a couple cannot corrode as chosen.
enum class CoupleFault {
    None,
    SameMetal,          // one metal as both electrodes: no couple at all
    AnodeNotMoreActive, // the anode stands after the cathode in the series
    AnodeAfterHydrogen, // hydrogen depolarization: the anode cannot drive hydrogen out of the acid
    AnodeAboveOxygen,   // oxygen depolarization: dissolved oxygen cannot oxidise so noble a metal
    AnodePassive,       // oxygen depolarization: an oxide film protects the anode (titanium)
};

struct CoupleVerdict {
    CoupleFault fault = CoupleFault::None;
    QString why; // for the student, in the typesetter's text form; empty when the couple is right
    // For a right couple, what is worth knowing about it (a margin of potentials so small that the
    // corrosion is very slow); in the typesetter's text form, often empty.
    QString note;
    bool right() const { return fault == CoupleFault::None; }
};

// The anode of a couple is the more active metal, as on the course's trainer screen; each medium
// adds the condition of its cathode reaction.
CoupleVerdict judgeCouple(const Metal& anode, const Metal& cathode, Medium medium);

} // namespace chem
