/*
 * Turns the bytes of a class list, a name a line or a table of separated cells, into student
 * names. decodeListFile settles the encoding and gives text of the kind namesOfList takes. That
 * one drops blank lines, finds one separator for the whole text and learns the name columns from
 * the first line if it is a heading. Each remaining line then ends as an accepted name, a refusal
 * with its reason, or nothing.
 */
#include "ClassListText.h"

#include "ClassOverview.h"
#include "StudentName.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace journal {

namespace {

// The cells of a line, with a field in quotes taken whole and its doubled quotes made one.
QStringList cellsOf(const QString& line, QChar separator) {
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (int i = 0; i < int(line.size()); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Tested before the closing quote, since the first of a doubled pair would otherwise
            // end the field: "a""b" gives a"b.
            if (c == QLatin1Char('"') && i + 1 < int(line.size()) && line[i + 1] == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"') && cell.trimmed().isEmpty()) {
            // A quote opens a field only while the cell is still blank; later it is an ordinary
            // character. A field left open runs to the end of the line.
            quoted = true;
            cell.clear();
        } else if (!separator.isNull() && c == separator) {
            cells << cell.trimmed();
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell.trimmed();
    return cells;
}

// The separator the lines use most: a semicolon, a tab or a comma; none for a name a line.
QChar separatorOf(const QStringList& lines) {
    QChar best;
    qsizetype most = 0;
    for (const QChar candidate : {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(',')}) {
        qsizetype count = 0;
        for (const QString& line : lines)
            count += line.count(candidate);
        // Strictly more, so a tie keeps the earlier candidate: three semicolons and three commas
        // give the semicolon. When none occurs, best stays null and cellsOf leaves each line
        // whole.
        if (count > most) {
            most = count;
            best = candidate;
        }
    }
    return best;
}

bool isNameHeading(const QString& cell) {
    static const QRegularExpression heading(
        QStringLiteral(
            "^(фамилия|фамилия,? (и )?имя|имя|отчество|ф\\.?\\s*и\\.?\\s*о\\.?( ученика)?|ученик|ученица|"
            "учащийся|обучающийся|студент)[:.]?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return heading.match(cell.simplified()).hasMatch();
}

bool isOtherHeading(const QString& cell) {
    static const QRegularExpression heading(QStringLiteral("^(№|n|no\\.?|номер|класс|дата|пол)$"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::UseUnicodePropertiesOption);
    return heading.match(cell).hasMatch();
}

// A cell that holds no part of a name: a row's number or a class ("9А", "10 б").
bool isNotAName(const QString& cell) {
    static const QRegularExpression number(QStringLiteral("^\\d+[.)]?$"));
    // Matches 9, 9А and 10-Б, so without a heading row such cells stay out of the name.
    static const QRegularExpression className(QStringLiteral("^\\d{1,2}\\s*-?\\s*\\w?$"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    return cell.isEmpty() || number.match(cell).hasMatch() || className.match(cell).hasMatch();
}

} // namespace

QString decodeListFile(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                          : QStringConverter::Utf16BE);
        return utf16(bytes.mid(2));
    }
    // What is not UTF-8 is taken for Windows-1251, where every byte is a letter or a sign.
    QStringDecoder utf8(QStringConverter::Utf8);
    // The conversion to QString does the decoding, so hasError() means something only after it.
    const QString asUtf8 = utf8(bytes);
    if (!utf8.hasError())
        return asUtf8;
    QStringDecoder cp1251("windows-1251");
    if (!cp1251.isValid())
        return QString::fromLatin1(bytes);
    return cp1251(bytes);
}

ListedNames namesOfList(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    static const QRegularExpression numbered(QStringLiteral("^\\s*\\d+\\s*[.)]\\s+"));
    QStringList lines;
    for (const QString& line : text.split(lineBreak))
        if (!line.trimmed().isEmpty())
            lines << line;
    const QChar separator = separatorOf(lines);
    // A heading row says which columns hold the name.
    std::vector<bool> nameColumns;
    if (!lines.isEmpty()) {
        const QStringList heading = cellsOf(lines.front(), separator);
        if (std::any_of(heading.begin(), heading.end(), [](const QString& c) { return isNameHeading(c); }) ||
            std::any_of(heading.begin(), heading.end(), [](const QString& c) { return isOtherHeading(c); })) {
            // With a name heading, only such columns count; without one, every column not known to
            // hold something else. The headings №, Фамилия, Имя, Класс keep the second and third.
            const bool named = std::any_of(heading.begin(), heading.end(), isNameHeading);
            for (const QString& cell : heading)
                nameColumns.push_back(named ? isNameHeading(cell) : !isOtherHeading(cell));
            lines.removeFirst();
        }
    }
    ListedNames names;
    QStringList keys;
    for (const QString& line : lines) {
        const QStringList cells = cellsOf(line, separator);
        QStringList parts;
        for (int c = 0; c < int(cells.size()); ++c) {
            // Without a heading each cell is judged by its content; with one, by its column, and
            // cells beyond the heading's last column are left out.
            const bool wanted = nameColumns.empty() ? !isNotAName(cells[c])
                                                    : c < int(nameColumns.size()) && nameColumns[size_t(c)];
            if (wanted && !cells[c].isEmpty())
                parts << cells[c];
        }
        QString name = parts.join(QLatin1Char(' '));
        // Takes off a number written in the same cell as the name: "1. Иванов Пётр" becomes
        // "Иванов Пётр". The blank after the dot is required.
        name.remove(numbered);
        const StudentName checked = checkStudentName(name);
        // A row without a letter is passed over silently unless the check gave a reason to report.
        if (checked.name.isEmpty() || !hasLetter(checked.name)) {
            if (!checked.refusal.isEmpty())
                names.refused
                    << QStringLiteral("%1: в имени есть управляющие символы").arg(line.simplified());
            continue;
        }
        if (checked.name.size() > kLongestName) {
            names.refused
                << QStringLiteral("%1…: имя длиннее %2 знаков").arg(checked.name.left(30)).arg(kLongestName);
            continue;
        }
        // Of rows with the same key the first spelling stays, and the later ones are dropped
        // without a refusal.
        if (keys.contains(nameKey(checked.name)))
            continue;
        keys << nameKey(checked.name);
        names.students << checked.name;
    }
    return names;
}

} // namespace journal
