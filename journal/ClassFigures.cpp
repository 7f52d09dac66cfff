/*
 * Gathers the overview's figures in two stages: classFigures reads the journal and stamps the
 * time, then refigured derives the shares and item analysis from the rows held, so switching the
 * test needs no new read.
 */
#include "ClassFigures.h"

#include "ClassList.h"

namespace journal {

ClassFigures refigured(ClassFigures figures, WhichTest which) {
    figures.which = which;
    figures.shares = sharesOf(figures.overview.rows, which);
    figures.items = itemAnalysis(answersOf(figures.overview.rows, which));
    return figures;
}

ClassFigures classFigures(const Journal& journal, const Filter& filter, WhichTest which) {
    ClassFigures figures;
    figures.filter = filter;
    figures.overview = classOverview(journal, filter);
    figures.made = QDateTime::currentDateTime();
    return refigured(std::move(figures), which);
}

} // namespace journal
