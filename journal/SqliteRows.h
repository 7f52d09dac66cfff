#pragma once

#include <QByteArray>
#include <QVariant>

#include <vector>

namespace journal {

// A row found whole on a page of an SQLite file, with the key SQLite gave it and its values
// (text, integers, reals, blobs, NULL) in the order of its table's columns.
struct FoundRow {
    qint64 rowid = 0;
    std::vector<QVariant> values;
};

// Every row of every table that can still be read from the bytes of an SQLite file, however the
// file is damaged: its header overwritten, a page in the middle garbled, its end cut off. Each
// page that still looks like a table's leaf gives the cells it points to; a cell that does not
// decode, or whose overflow pages are gone, is left out. The page size is read from the header
// or, when the header is unreadable, tried in every size SQLite allows. A row may come more than
// once (a page kept in the free list after its rows moved): the caller tells them apart by content.
std::vector<FoundRow> rowsOnPages(const QByteArray& file);

} // namespace journal
