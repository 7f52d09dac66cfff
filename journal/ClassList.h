#pragma once

#include "ClassOverview.h"
#include "Journal.h"

#include <QString>
#include <QStringList>

#include <vector>

// The names students typed, matched to the class lists the teacher keeps: the case, the blanks and
// the look-alike letters of the key, the surname and first name either way round, and the names the
// teacher attached by hand. Nothing is matched on a guess: a near name is only offered.
namespace journal {

// The keys a name is found by: as it stands, and with the surname and first name the other way round.
QStringList matchKeys(const QString& name);

// The listed names near a typed one, the nearest first; at most `count`. Near: its key, either way
// round, is a listed key with at most a quarter of the letters changed, put in or left out (a typo
// or two), so a name unlike every listed one has none.
QStringList nearestNames(const QString& typed, const QStringList& listed, int count = 3);

// The keys of every name that belongs to the class by its list: the listed names either way round
// and the names attached to them. The stores use it to find a class's trainer attempts, which carry
// no class.
QStringList listedKeys(const Journal& journal, const QString& className);

// The overview with the class lists in force: every listed student a row (one with no result
// stays, with nothing in it), the rows of names that match a listed student put into theirs, and a
// name of a listed class that matches no one marked with the nearest listed names. With a class in
// the filter only its list counts; without, every list.
ClassOverview withClassLists(ClassOverview overview, const std::vector<ClassList>& lists,
                             const std::vector<NameAlias>& aliases, const Filter& filter);

// Whose the trainer attempts without a class are, the name being in the classes given: the listed
// student of that name, or where no list has it, the one who took the final test under it. Where
// that is another class's student, they are counted in that student's row (if shown) and not
// here; where several classes have the name, nowhere. Either way the row says so.
void attributeClassless(ClassOverview& overview, const std::vector<NameInClass>& classes);

// What the teacher's overview shows: the store's rows with its class lists in force, and the
// trainer's attempts without a class counted under the student they belong to.
ClassOverview classOverview(const Journal& journal, const Filter& filter);

} // namespace journal
