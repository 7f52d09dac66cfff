#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A class list as the teacher brings it: typed one name a line, or a file saved by a spreadsheet
// or an editor (CSV with semicolons, commas or tabs, or plain text; UTF-8, UTF-16 with its mark,
// or Windows-1251 as Russian spreadsheets save).
namespace journal {

struct ListedNames {
    QStringList students; // surname and first name (and patronymic), in the file's order
    QStringList refused;  // lines that held no name we can keep, with why
};

// The file's bytes as text, in whichever of its encodings it is.
QString decodeListFile(const QByteArray& bytes);

// The names of a list's text: one a line, the columns of a name (surname, first name,
// patronymic) joined; the number of a row, a heading and a class column left out; each name
// once.
ListedNames namesOfList(const QString& text);

} // namespace journal
