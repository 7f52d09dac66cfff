/*
 * Holds the rows of the students' table and answers a view's questions about each cell: its words,
 * spoken text, tooltip, icon, colours, font and alignment. Rows come in through setRows() together
 * with the choice of which test counts, and every cell that depends on a test looks it up in its
 * row with that choice. The plain text of a cell comes from display(), which data() uses for
 * several roles and sort() uses to compare the columns of words, so a change of wording there also
 * changes the order. sort() rearranges the stored rows themselves, so a row number means something
 * else after it.
 */
#include "StudentsModel.h"

#include "MarkColours.h"
#include "QuestionText.h"

#include "journal/RecordNotes.h"

#include <QApplication>
#include <QCollator>
#include <QFont>
#include <QStyle>

#include <algorithm>

namespace overview {

namespace {

const QString kDay = QStringLiteral("dd.MM.yyyy");

// Turns Qt's signed row and question numbers into vector indices; a negative argument would become
// a huge one, so callers pass only numbers from 0 up.
size_t at(int i) {
    return static_cast<size_t>(i);
}

} // namespace

StudentsModel::StudentsModel(QObject* parent) : QAbstractTableModel(parent) {}

// The whole table is replaced as a model reset, so a view drops its selection and indexes. The
// rows keep the order they are given in: the last sort is not remembered here and has to be asked
// for again.
void StudentsModel::setRows(std::vector<journal::StudentRow> rows, journal::WhichTest which) {
    beginResetModel();
    rows_ = std::move(rows);
    which_ = which;
    endResetModel();
}

// FirstQuestion is 4, so with eleven questions column 4 gives 1, column 14 gives 11 and column 15,
// which is Tests, gives 0. Callers rely on 0 being false to tell the other columns apart, and
// subtract 1 to index the answers.
int StudentsModel::questionOf(int column) {
    return column >= FirstQuestion && column < Tests ? column - FirstQuestion + 1 : 0;
}

// A valid parent is a cell, and cells of a flat table have no children, hence 0 both here and in
// columnCount().
int StudentsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int StudentsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

// Without a counted test the question cells and the date stay empty, while the mark's cell says
// why there is no mark.
QVariant StudentsModel::display(const journal::StudentRow& row, int column) const {
    const auto& test = row.test(which_);
    if (const int q = questionOf(column))
        return test ? QVariant(test->answers[at(q - 1)].right ? QStringLiteral("✓") : QStringLiteral("✗"))
                    : QVariant();
    switch (column) {
    case Name:
        return journal::visibleName(row.student);
    case Class:
        return row.className;
    // The second argument is the mark the student's screen showed, passed only where it differs
    // from the one that counts.
    case Mark:
        if (test)
            return journal::markShown(
                test->mark, test->screenDiffers ? std::optional(test->screenDiffers->mark) : std::nullopt);
        return journal::noCountedTest(row);
    case Date:
        return test ? test->finished.toString(kDay) : QString();
    // No final tests and no best mark leave the cell empty instead of showing 0; the attempts
    // below do show their 0.
    case Tests:
        return row.finalTests ? QString::number(row.finalTests) : QString();
    case Attempts:
        return QString::number(row.attempts);
    case BestMark:
        return row.bestMark ? QString::number(row.bestMark) : QString();
    case Note:
        return journal::notesOf(row, which_).join(QStringLiteral("; "));
    default:
        return {};
    }
}

QVariant StudentsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const journal::StudentRow& row = rows_[at(index.row())];
    const int column = index.column();
    const auto& test = row.test(which_);
    // The mark this cell shows, or 0 where the column holds no mark or the student has none. The
    // roles below take a nonzero value as the sign of a mark cell, for its spoken words, its
    // colours and its bold font.
    const int mark = column == Mark && test ? test->mark : column == BestMark ? row.bestMark : 0;
    const int q = questionOf(column);
    switch (role) {
    case Qt::DisplayRole:
        return display(row, column);
    case Qt::AccessibleTextRole:
        // A tick or a cross says little when read aloud, so the question's number and the outcome
        // are put into words.
        if (q && test) {
            const journal::FinalAnswer& answer = test->answers[at(q - 1)];
            return QStringLiteral("вопрос %1: %2")
                .arg(q)
                .arg(answer.right ? QStringLiteral("верно") : QStringLiteral("неверно"));
        }
        if (mark) {
            QString said = QStringLiteral("%1 %2")
                               .arg(column == Mark ? QStringLiteral("оценка за тест")
                                                   : QStringLiteral("лучшая оценка в тренажёре"))
                               .arg(mark);
            // No check of test is needed here: in the Mark column a nonzero mark can only have
            // come from one.
            if (column == Mark && test->screenDiffers)
                said += QStringLiteral(", ") + journal::screenNote(*test);
            return said;
        }
        return display(row, column);
    case Qt::ToolTipRole:
        if (q && test) {
            const journal::FinalAnswer& answer = test->answers[at(q - 1)];
            return QStringLiteral("Вопрос %1. Выбрано: %2").arg(q).arg(plainOption(q, answer.chosen));
        }
        // The marker %3, the number of questions, stands in the text twice and one arg() fills
        // both. With 5 for 9 right answers and a screen that showed 4 for 8, %1 and %2 become 5
        // and 9, %4 and %5 become 4 and 8.
        if (column == Mark && test && test->screenDiffers)
            return QStringLiteral("Оценка по ответам ученика, как её поставил сервер: %1 (%2 из %3). "
                                  "Экран ученика показал другое: %4 (%5 из %3).")
                .arg(test->mark)
                .arg(test->rightCount)
                .arg(journal::kFinalQuestions)
                .arg(test->screenDiffers->mark)
                .arg(test->screenDiffers->rightCount);
        if (column == Name || column == Class) {
            // The whole of a name the column cuts short, with what is noted of it.
            const QString notes = display(row, Note).toString();
            const QString whole = display(row, column).toString();
            return notes.isEmpty() || column == Class ? whole : whole + QStringLiteral("\n") + notes;
        }
        if (column == Note)
            return display(row, Note);
        return {};
    case Qt::DecorationRole:
        // A sign where the note at the end of the row is about the records themselves.
        if (column == Name && journal::recordsNoted(row, which_))
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return {};
    // The order decides which colour wins: a mark's own colour first, then the highlight of a note
    // about the records, then the tint of a name that is not on the class list.
    case Qt::BackgroundRole:
        if (mark)
            return markColours(mark).background;
        if (column == Note && journal::recordsNoted(row, which_))
            return needsLookBackground();
        if (column == Name && row.unlisted)
            return QColor(0xFF, 0xF4, 0xCC);
        return {};
    case Qt::ForegroundRole:
        if (mark)
            return markColours(mark).text;
        if (q && test)
            return test->answers[at(q - 1)].right ? kRightAnswer : kWrongAnswer;
        // Grey sets the explanation of a missing mark apart from a mark.
        if (column == Mark && !test)
            return QColor(0x60, 0x60, 0x60);
        return {};
    case Qt::FontRole:
        if (mark) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return column == Name || column == Note ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant StudentsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    // Indexed by the column number for the columns before FirstQuestion, so the titles must keep
    // the order and the count of those enum values.
    static const QString titles[] = {QStringLiteral("Ученик"), QStringLiteral("Класс"),
                                     QStringLiteral("Оценка"), QStringLiteral("Дата теста")};
    const int q = questionOf(section);
    if (role == Qt::DisplayRole) {
        if (q)
            return QString::number(q);
        if (section < FirstQuestion)
            return titles[section];
        switch (section) {
        case Tests:
            return QStringLiteral("Тестов");
        case Attempts:
            return QStringLiteral("Попыток");
        case BestMark:
            return QStringLiteral("Лучшая");
        case Note:
            return QStringLiteral("Примечание");
        default:
            return {};
        }
    }
    if (role == Qt::ToolTipRole && q)
        return QStringLiteral("%1. %2").arg(q).arg(plainQuestion(q));
    if (role == Qt::ToolTipRole && section == Attempts)
        return QStringLiteral("Попыток в тренажёре");
    if (role == Qt::ToolTipRole && section == BestMark)
        return QStringLiteral("Лучшая оценка в тренажёре");
    if (role == Qt::ToolTipRole && section == Tests)
        return QStringLiteral("Сколько раз пройден итоговый тест");
    if (role == Qt::AccessibleTextRole && q)
        return QStringLiteral("вопрос %1").arg(q);
    return {};
}

// Works in three steps: rank the row numbers without touching the rows, move the rows into that
// order, then point the view's persistent indexes at the new places.
void StudentsModel::sort(int column, Qt::SortOrder order) {
    QCollator collator(QLocale(QLocale::Russian, QLocale::Russia));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers, so a class 9А comes before 10А, which a plain comparison of
    // letters would reverse.
    collator.setNumericMode(true);
    // A number to sort by, or none for a column of words; a student without a test counts below
    // every mark, so comes first in ascending order and last in descending.
    const auto number = [this, column](const journal::StudentRow& row) -> double {
        const auto& test = row.test(which_);
        if (const int q = questionOf(column))
            return test ? (test->answers[at(q - 1)].right ? 1 : 0) : -1;
        switch (column) {
        case Mark:
            return test ? test->mark : -1;
        case Date:
            // Seconds since the epoch fit a double exactly, so dates can share the numeric
            // comparison.
            return test ? double(test->finished.toSecsSinceEpoch()) : -1;
        case Tests:
            return row.finalTests;
        case Attempts:
            return row.attempts;
        case BestMark:
            return row.bestMark;
        default:
            return 0;
        }
    };
    const bool words = column == Name || column == Class || column == Note;
    const auto text = [this, column](const journal::StudentRow& row) {
        return display(row, column).toString();
    };
    // Indices are sorted in place of the rows because the rows are heavier to move and because the
    // old position of each is needed afterwards.
    std::vector<size_t> ranked(rows_.size());
    for (size_t i = 0; i < ranked.size(); ++i)
        ranked[i] = i;
    std::stable_sort(ranked.begin(), ranked.end(), [&](size_t i, size_t j) {
        const journal::StudentRow& a = rows_[i];
        const journal::StudentRow& b = rows_[j];
        const double x = words ? 0 : number(a);
        const double y = words ? 0 : number(b);
        // Brings both kinds of column to one sign: below zero if row i goes first in ascending
        // order, 0 for a tie.
        const int by = words ? collator.compare(text(a), text(b)) : (x < y ? -1 : y < x ? 1 : 0);
        if (by != 0)
            return order == Qt::AscendingOrder ? by < 0 : by > 0;
        // Ties go by name from А to Я in both directions, so students with the same mark stay
        // alphabetical when the order is reversed. Rows that tie on the name too keep their
        // present order, thanks to the stable sort.
        return collator.compare(a.student, b.student) < 0;
    });
    // Has to come before the rows move, since a view uses this signal to save its selection as
    // persistent indexes, which are read further down.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<journal::StudentRow> sorted;
    // The inverse of ranked: if ranked is {2, 0, 1}, old row 2 becomes row 0, so newRowOf is {1,
    // 2, 0}.
    std::vector<int> newRowOf(rows_.size());
    for (size_t i = 0; i < ranked.size(); ++i) {
        newRowOf[ranked[i]] = int(i);
        // Each row is moved out exactly once, as ranked holds every index once. From here until
        // rows_ is replaced the old vector holds emptied rows and must not be read.
        sorted.push_back(std::move(rows_[ranked[i]]));
    }
    rows_ = std::move(sorted);
    // What was selected stays selected where it has moved to.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after << this->index(newRowOf[at(index.row())], index.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace overview
