#pragma once

#include "ClassOverview.h"
#include "ItemAnalysis.h"
#include "Journal.h"

#include <QDateTime>

// Everything the teacher's overview shows of the students a filter lets through, worked out in one
// go where the journal is read: the rows with the class lists in force, the shares charted and the
// final test's item analysis.
namespace journal {

struct ClassFigures {
    Filter filter;
    WhichTest which = WhichTest::First;
    ClassOverview overview;
    RightShares shares;
    TestFigures items;
    QDateTime made; // when they were read
};

ClassFigures classFigures(const Journal& journal, const Filter& filter, WhichTest which);
// The same for rows already read, with the test that counts changed.
ClassFigures refigured(ClassFigures figures, WhichTest which);

} // namespace journal
