#include "ClassList.h"

#include "Fold.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace journal {

namespace {

size_t at(int i) {
    return static_cast<size_t>(i);
}

// Letters to change to turn one text into the other.
int editDistance(const QString& a, const QString& b) {
    std::vector<int> previous(at(int(b.size()) + 1));
    std::vector<int> current(previous.size());
    for (int j = 0; j <= int(b.size()); ++j)
        previous[at(j)] = j;
    for (int i = 1; i <= int(a.size()); ++i) {
        current[0] = i;
        for (int j = 1; j <= int(b.size()); ++j) {
            const int replace = previous[at(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[at(j)] = std::min({previous[at(j)] + 1, current[at(j - 1)] + 1, replace});
        }
        std::swap(previous, current);
    }
    return previous.back();
}

void mergeInto(StudentRow& into, const StudentRow& row) {
    if (into.school.isEmpty())
        into.school = row.school;
    if (row.firstTest && (!into.firstTest || row.firstTest->finished < into.firstTest->finished))
        into.firstTest = row.firstTest;
    if (row.finalTest && (!into.finalTest || into.finalTest->finished <= row.finalTest->finished))
        into.finalTest = row.finalTest;
    into.finalTests += row.finalTests;
    into.testsScreenDiffers += row.testsScreenDiffers;
    into.testsNotCounted += row.testsNotCounted;
    count(into, {row.attempts, row.bestMark, row.stepsRight, row.attemptsScreenDiffers});
    add(into.classless, row.classless);
    into.classedBestMark = std::max(into.classedBestMark, row.classedBestMark);
    for (const QString& typed : row.typedAs)
        if (!into.typedAs.contains(typed))
            into.typedAs << typed;
}

// One list in force: its rows, and which row each key finds.
struct ListInForce {
    const ClassList* list;
    std::multimap<QString, size_t> byKey;       // into the rows shown: a listed name as it stands,
    std::multimap<QString, size_t> byTurnedKey; // the other way round,
    std::map<QString, size_t> byAliasKey;       // and the typed names attached to it
};

// The rows a key finds; two when two listed students share a name.
std::set<size_t> found(const std::multimap<QString, size_t>& index, const QString& key) {
    std::set<size_t> rows;
    const auto [from, to] = index.equal_range(key);
    for (auto i = from; i != to; ++i)
        rows.insert(i->second);
    return rows;
}

} // namespace

QStringList matchKeys(const QString& name) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString key = nameKey(name);
    QStringList words = key.split(blanks, Qt::SkipEmptyParts);
    QStringList keys{key};
    if (words.size() >= 2) {
        // The first name before the surname, or the surname moved after a first name and patronymic.
        QStringList firstLast = words;
        firstLast.move(0, int(firstLast.size()) - 1);
        QStringList lastFirst = words;
        lastFirst.move(int(lastFirst.size()) - 1, 0);
        for (const QStringList& turned : {firstLast, lastFirst})
            if (!keys.contains(turned.join(QLatin1Char(' '))))
                keys << turned.join(QLatin1Char(' '));
    }
    return keys;
}

QStringList nearestNames(const QString& typed, const QStringList& listed, int count) {
    const QStringList typedKeys = matchKeys(typed);
    std::vector<std::pair<int, int>> byDistance; // (distance, index in the list) of the near ones
    for (int i = 0; i < int(listed.size()); ++i) {
        const QString key = nameKey(listed[i]);
        int distance = std::numeric_limits<int>::max();
        for (const QString& typedKey : typedKeys)
            distance = std::min(distance, editDistance(typedKey, key));
        if (4 * distance <= int(std::max(key.size(), typedKeys.front().size())))
            byDistance.emplace_back(distance, i);
    }
    std::stable_sort(byDistance.begin(), byDistance.end());
    QStringList nearest;
    for (const auto& [distance, i] : byDistance)
        if (int(nearest.size()) < count)
            nearest << listed[i];
    return nearest;
}

QStringList listedKeys(const Journal& journal, const QString& className) {
    const QString key = classKey(className);
    QStringList keys;
    for (const ClassList& list : journal.classLists())
        if (classKey(list.className) == key)
            for (const QString& student : list.students)
                keys << matchKeys(student);
    for (const NameAlias& alias : journal.aliases())
        if (classKey(alias.className) == key)
            keys << nameKey(alias.typed);
    return keys;
}

ClassOverview withClassLists(ClassOverview overview, const std::vector<ClassList>& lists,
                             const std::vector<NameAlias>& aliases, const Filter& filter) {
    const QString onlyClass = classKey(filter.className);
    // Found by the name filter as the stores find the records: by the folded name.
    const QString name = nameKey(filter.nameContains);
    std::vector<StudentRow> shown;
    std::vector<ListInForce> inForce;
    for (const ClassList& list : lists) {
        if (!onlyClass.isEmpty() && classKey(list.className) != onlyClass)
            continue;
        ListInForce& force = inForce.emplace_back(ListInForce{&list, {}, {}, {}});
        for (const QString& student : list.students) {
            if (!name.isEmpty() && !nameKey(student).contains(name))
                continue;
            StudentRow row;
            row.student = student;
            row.className = list.className;
            row.listed = true;
            const QStringList keys = matchKeys(student);
            force.byKey.emplace(keys.front(), shown.size());
            for (const QString& key : keys.mid(1))
                force.byTurnedKey.emplace(key, shown.size());
            shown.push_back(row);
        }
        for (const NameAlias& alias : aliases) {
            if (classKey(alias.className) != classKey(list.className))
                continue;
            if (const std::set<size_t> target = found(force.byKey, nameKey(alias.student));
                target.size() == 1)
                force.byAliasKey.emplace(nameKey(alias.typed), *target.begin());
        }
    }
    std::vector<StudentRow> unlisted;
    for (StudentRow& row : overview.rows) {
        const QString rowClass = classKey(row.className);
        std::set<size_t> targets;
        const ListInForce* ownList = nullptr;
        for (const ListInForce& force : inForce) {
            if (!rowClass.isEmpty() && classKey(force.list->className) != rowClass)
                continue;
            ownList = &force;
            const QString key = nameKey(row.student);
            std::set<size_t> here;
            if (const auto alias = force.byAliasKey.find(key); alias != force.byAliasKey.end())
                here.insert(alias->second);
            if (here.empty())
                here = found(force.byKey, key);
            if (here.empty())
                for (const QString& turned : matchKeys(row.student).mid(1))
                    here.merge(found(force.byKey, turned));
            if (here.empty())
                here = found(force.byTurnedKey, key);
            targets.merge(here);
        }
        if (targets.size() == 1) {
            mergeInto(shown[*targets.begin()], row);
            continue;
        }
        // A name of a listed class that is no one on the list: the teacher may attach it.
        if (targets.empty() && ownList && !rowClass.isEmpty()) {
            row.unlisted = true;
            row.nearest = nearestNames(row.student, ownList->list->students);
        }
        unlisted.push_back(std::move(row));
    }
    // Each class's listed students in the list's order, then the names its list does not hold.
    for (StudentRow& row : unlisted)
        shown.push_back(std::move(row));
    std::stable_sort(shown.begin(), shown.end(), [](const StudentRow& a, const StudentRow& b) {
        return classKey(a.className) < classKey(b.className);
    });
    overview.rows = std::move(shown);
    return overview;
}

namespace {

// The classes a name is in at a school, each once whatever its spelling: by a list (or a name
// attached to one), and by a final test.
struct ClassesOfName {
    QStringList listed;
    QStringList tested;
};

void addOnce(QStringList& classes, const QString& className) {
    if (std::none_of(classes.begin(), classes.end(),
                     [&](const QString& c) { return classKey(c) == classKey(className); }))
        classes << className;
}

QStringList namesOf(const StudentRow& row) {
    return QStringList{row.student} + row.typedAs;
}

} // namespace

void attributeClassless(ClassOverview& overview, const std::vector<NameInClass>& classes) {
    // A school's name folded once: a whole school's rows name the same few schools.
    std::map<QString, QString> schoolKeys;
    const auto schoolKey = [&schoolKeys](const QString& school) {
        auto found = schoolKeys.find(school);
        if (found == schoolKeys.end())
            found = schoolKeys.emplace(school, folded(school)).first;
        return found->second;
    };
    std::map<QString, std::map<QString, ClassesOfName>> byName; // by name key, then folded school
    for (const NameInClass& in : classes) {
        ClassesOfName& of = byName[in.nameKey][schoolKey(in.school)];
        addOnce(in.listed ? of.listed : of.tested, in.className.trimmed());
    }
    // A listed student with no record yet is of the school whose lists were read: of any school here.
    const auto sameSchool = [&schoolKey](const QString& a, const QString& b) {
        return a.isEmpty() || b.isEmpty() || schoolKey(a) == schoolKey(b);
    };
    // The rows by class and name, made when an attempt is first moved to another class's student.
    std::multimap<std::pair<QString, QString>, size_t> rowOf;
    const auto rowsByClassAndName = [&]() -> const auto& {
        if (rowOf.empty())
            for (size_t i = 0; i < overview.rows.size(); ++i)
                for (const QString& name : namesOf(overview.rows[i]))
                    rowOf.emplace(std::pair{classKey(overview.rows[i].className), nameKey(name)}, i);
        return rowOf;
    };
    for (size_t i = 0; i < overview.rows.size(); ++i) {
        StudentRow& row = overview.rows[i];
        if (row.classless.attempts == 0 || row.classlessCounted != StudentRow::Counted::Here)
            continue;
        ClassesOfName found;
        for (const QString& name : namesOf(row))
            if (const auto named = byName.find(nameKey(name)); named != byName.end())
                for (const auto& [school, of] : named->second)
                    if (sameSchool(school, row.school)) {
                        for (const QString& c : of.listed)
                            addOnce(found.listed, c);
                        for (const QString& c : of.tested)
                            addOnce(found.tested, c);
                    }
        const auto byClass = [](const QString& a, const QString& b) { return classKey(a) < classKey(b); };
        std::sort(found.listed.begin(), found.listed.end(), byClass);
        std::sort(found.tested.begin(), found.tested.end(), byClass);
        // The list's student of that name first; a name no list holds, the class of their test.
        const QStringList& owners = found.listed.isEmpty() ? found.tested : found.listed;
        const QString own = classKey(row.className);
        row.namesakeClasses.clear();
        if (owners.isEmpty() || (owners.size() == 1 && classKey(owners.front()) == own)) {
            for (const QString& c : found.listed + found.tested)
                if (classKey(c) != own)
                    addOnce(row.namesakeClasses, c);
            continue;
        }
        uncountClassless(row);
        row.namesakeClasses = owners;
        if (owners.size() > 1) {
            row.classlessCounted = StudentRow::Counted::Nowhere;
            continue;
        }
        row.classlessCounted = StudentRow::Counted::Elsewhere;
        std::optional<size_t> target;
        for (const QString& name : namesOf(row)) {
            const auto [from, to] =
                rowsByClassAndName().equal_range({classKey(owners.front()), nameKey(name)});
            for (auto candidate = from; candidate != to && !target; ++candidate)
                if (candidate->second != i && sameSchool(overview.rows[candidate->second].school, row.school))
                    target = candidate->second;
        }
        if (target) {
            StudentRow& owner = overview.rows[*target];
            count(owner, row.classless);
            add(owner.classless, row.classless);
            addOnce(owner.namesakeClasses, row.className);
        }
    }
}

ClassOverview classOverview(const Journal& journal, const Filter& filter) {
    ClassOverview overview =
        withClassLists(journal.overview(filter), journal.classLists(), journal.aliases(), filter);
    QStringList practised;
    for (const StudentRow& row : overview.rows)
        if (row.classless.attempts > 0)
            practised << namesOf(row);
    if (practised.isEmpty())
        return overview;
    // Over the whole journal its rows are every class's students already; else the journal is asked.
    const bool everyone = filter.className.trimmed().isEmpty() && filter.nameContains.trimmed().isEmpty() &&
                          filter.students.isEmpty() && !filter.from && !filter.to;
    std::vector<NameInClass> classes;
    if (everyone) {
        for (const StudentRow& row : overview.rows)
            for (const QString& name : namesOf(row)) {
                if (row.listed)
                    classes.push_back({row.school, nameKey(name), row.className, true});
                if (row.finalTests > 0 && !row.className.trimmed().isEmpty())
                    classes.push_back({row.school, nameKey(name), row.className, false});
            }
    } else {
        classes = journal.classesOf(practised);
    }
    attributeClassless(overview, classes);
    return overview;
}

} // namespace journal
