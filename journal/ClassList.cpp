#include "ClassList.h"

#include "Fold.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <map>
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
    into.attempts += row.attempts;
    into.bestMark = std::max(into.bestMark, row.bestMark);
    into.testsScreenDiffers += row.testsScreenDiffers;
    into.attemptsScreenDiffers += row.attemptsScreenDiffers;
    into.classlessAttempts += row.classlessAttempts;
    for (int step = 0; step < kJudgedSteps; ++step)
        into.stepsRight[at(step)] += row.stepsRight[at(step)];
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
    std::vector<std::pair<int, int>> byDistance; // (distance, index in the list)
    for (int i = 0; i < int(listed.size()); ++i) {
        const QString key = nameKey(listed[i]);
        int distance = std::numeric_limits<int>::max();
        for (const QString& typedKey : typedKeys)
            distance = std::min(distance, editDistance(typedKey, key));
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
        if (targets.empty() && ownList && !rowClass.isEmpty())
            row.nearest = nearestNames(row.student, ownList->list->students);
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

void markNamesakes(ClassOverview& overview, const std::vector<NameInClass>& classes) {
    // By name, then school: the classes, each once whatever its spelling.
    std::map<QString, std::map<QString, QStringList>> byName;
    for (const NameInClass& in : classes) {
        QStringList& named = byName[in.nameKey][folded(in.school)];
        if (!named.contains(in.className.trimmed()))
            named << in.className.trimmed();
    }
    for (StudentRow& row : overview.rows) {
        if (row.classlessAttempts == 0)
            continue;
        QStringList seen{classKey(row.className)};
        const QString school = folded(row.school);
        for (const QString& name : QStringList{row.student} + row.typedAs) {
            const auto found = byName.find(nameKey(name));
            if (found == byName.end())
                continue;
            for (const auto& [itsSchool, itsClasses] : found->second) {
                // A listed student with no record yet is of the school whose lists were read.
                if (!school.isEmpty() && itsSchool != school)
                    continue;
                for (const QString& className : itsClasses)
                    if (!seen.contains(classKey(className))) {
                        seen << classKey(className);
                        row.namesakeClasses << className;
                    }
            }
        }
    }
}

ClassOverview classOverview(const Journal& journal, const Filter& filter) {
    ClassOverview overview =
        withClassLists(journal.overview(filter), journal.classLists(), journal.aliases(), filter);
    QStringList practised;
    for (const StudentRow& row : overview.rows)
        if (row.classlessAttempts > 0)
            practised << row.student << row.typedAs;
    if (practised.isEmpty())
        return overview;
    // Over the whole journal its rows are every class's students already; else the journal is asked.
    const bool everyone = filter.className.trimmed().isEmpty() && filter.nameContains.trimmed().isEmpty() &&
                          filter.students.isEmpty() && !filter.from && !filter.to;
    std::vector<NameInClass> classes;
    if (everyone) {
        for (const StudentRow& row : overview.rows)
            if (!row.className.trimmed().isEmpty() && (row.finalTests > 0 || row.listed))
                for (const QString& name : QStringList{row.student} + row.typedAs)
                    classes.push_back({row.school, nameKey(name), row.className});
    } else {
        classes = journal.classesOf(practised);
    }
    markNamesakes(overview, classes);
    return overview;
}

} // namespace journal
