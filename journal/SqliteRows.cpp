#include "SqliteRows.h"

#include <cstring>
#include <optional>

namespace journal {

namespace {

// The database file's layout: a 100-byte header on the first page, then b-tree pages; a table's
// rows are the cells of its leaf pages (type 13), each a payload length, the row's key and a
// record, whose tail spills into a chain of overflow pages when it does not fit.
constexpr int kHeaderSize = 100;
constexpr quint8 kTableLeaf = 13;

class Pages {
public:
    Pages(const QByteArray& file, int pageSize, int reserved)
        : file_(file), pageSize_(pageSize), usable_(pageSize - reserved) {}

    qint64 count() const { return file_.size() / pageSize_; }
    int usable() const { return usable_; }
    // The bytes of page `number` (from 1), or null when the file has been cut before it.
    const quint8* page(qint64 number) const {
        if (number < 1 || number > count())
            return nullptr;
        return reinterpret_cast<const quint8*>(file_.constData()) + (number - 1) * pageSize_;
    }

private:
    const QByteArray& file_;
    int pageSize_;
    int usable_;
};

quint32 bigEndian(const quint8* at, int bytes) {
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | at[i];
    return value;
}

// SQLite's variable-length integer: up to eight bytes of seven bits, the ninth of all eight.
std::optional<qint64> varint(const quint8*& at, const quint8* end) {
    quint64 value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end)
            return std::nullopt;
        const quint8 byte = *at++;
        if (i == 8)
            return static_cast<qint64>((value << 8) | byte);
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80))
            return static_cast<qint64>(value);
    }
    return std::nullopt;
}

// How much of a payload of `size` bytes lies on a leaf page itself.
qint64 localPart(qint64 size, int usable) {
    const qint64 most = usable - 35;
    if (size <= most)
        return size;
    const qint64 least = (usable - 12) * 32 / 255 - 23;
    const qint64 spill = least + (size - least) % (usable - 4);
    return spill <= most ? spill : least;
}

// The whole payload of a cell, its overflow pages followed; nothing when a page of it is missing.
std::optional<QByteArray> payloadOf(const Pages& pages, const quint8* cell, const quint8* pageEnd,
                                    qint64 size) {
    const qint64 local = localPart(size, pages.usable());
    if (size < 0 || cell + local > pageEnd)
        return std::nullopt;
    QByteArray payload(reinterpret_cast<const char*>(cell), static_cast<int>(local));
    if (local == size)
        return payload;
    if (cell + local + 4 > pageEnd)
        return std::nullopt;
    qint64 next = bigEndian(cell + local, 4);
    for (qint64 hops = 0; payload.size() < size; ++hops) {
        const quint8* page = pages.page(next);
        if (!page || hops > pages.count())
            return std::nullopt;
        const int take = static_cast<int>(std::min<qint64>(size - payload.size(), pages.usable() - 4));
        payload.append(reinterpret_cast<const char*>(page + 4), take);
        next = bigEndian(page, 4);
    }
    return payload;
}

// A record: its header's length, each column's serial type, then the values one after another.
std::optional<std::vector<QVariant>> valuesOf(const QByteArray& payload) {
    const auto* begin = reinterpret_cast<const quint8*>(payload.constData());
    const quint8* end = begin + payload.size();
    const quint8* at = begin;
    const auto headerSize = varint(at, end);
    if (!headerSize || *headerSize < 1 || *headerSize > payload.size())
        return std::nullopt;
    const quint8* headerEnd = begin + *headerSize;
    std::vector<qint64> types;
    while (at < headerEnd) {
        const auto type = varint(at, headerEnd);
        if (!type || *type == 10 || *type == 11 || *type < 0)
            return std::nullopt;
        types.push_back(*type);
    }
    at = headerEnd;
    std::vector<QVariant> values;
    for (const qint64 type : types) {
        static constexpr int kIntegerBytes[] = {0, 1, 2, 3, 4, 6, 8};
        if (type == 0) {
            values.emplace_back();
        } else if (type >= 1 && type <= 6) {
            const int bytes = kIntegerBytes[type];
            if (at + bytes > end)
                return std::nullopt;
            quint64 raw = 0;
            for (int i = 0; i < bytes; ++i)
                raw = (raw << 8) | at[i];
            const int unused = 64 - 8 * bytes; // the value is signed in its own width
            values.emplace_back(static_cast<qint64>(raw << unused) >> unused);
            at += bytes;
        } else if (type == 7) {
            if (at + 8 > end)
                return std::nullopt;
            quint64 raw = 0;
            for (int i = 0; i < 8; ++i)
                raw = (raw << 8) | at[i];
            double real;
            std::memcpy(&real, &raw, sizeof real);
            values.emplace_back(real);
            at += 8;
        } else if (type == 8 || type == 9) {
            values.emplace_back(qint64(type - 8));
        } else {
            const qint64 length = (type - 12) / 2;
            if (at + length > end)
                return std::nullopt;
            const QByteArray bytes(reinterpret_cast<const char*>(at), static_cast<int>(length));
            values.emplace_back(type % 2 ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes));
            at += length;
        }
    }
    if (at != end)
        return std::nullopt;
    return values;
}

void rowsOfLeaf(const Pages& pages, qint64 number, std::vector<FoundRow>& rows) {
    const quint8* page = pages.page(number);
    const int headerAt = number == 1 ? kHeaderSize : 0;
    const quint8* pageEnd = page + pages.usable();
    if (page[headerAt] != kTableLeaf)
        return;
    const int cells = static_cast<int>(bigEndian(page + headerAt + 3, 2));
    const quint8* pointers = page + headerAt + 8;
    if (pointers + 2 * cells > pageEnd)
        return;
    for (int cell = 0; cell < cells; ++cell) {
        const int offset = static_cast<int>(bigEndian(pointers + 2 * cell, 2));
        if (offset < headerAt + 8 || offset >= pages.usable())
            continue;
        const quint8* at = page + offset;
        const auto size = varint(at, pageEnd);
        const auto rowid = varint(at, pageEnd);
        if (!size || !rowid)
            continue;
        const auto payload = payloadOf(pages, at, pageEnd, *size);
        if (!payload)
            continue;
        if (auto values = valuesOf(*payload))
            rows.push_back({*rowid, std::move(*values)});
    }
}

std::vector<FoundRow> rowsWithPageSize(const QByteArray& file, int pageSize, int reserved) {
    const Pages pages(file, pageSize, reserved);
    std::vector<FoundRow> rows;
    for (qint64 number = 1; number <= pages.count(); ++number)
        rowsOfLeaf(pages, number, rows);
    return rows;
}

} // namespace

std::vector<FoundRow> rowsOnPages(const QByteArray& file) {
    const auto* header = reinterpret_cast<const quint8*>(file.constData());
    if (file.size() >= kHeaderSize && std::memcmp(header, "SQLite format 3", 16) == 0) {
        int pageSize = static_cast<int>(bigEndian(header + 16, 2));
        if (pageSize == 1)
            pageSize = 65536;
        const int reserved = header[20];
        if (pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0 &&
            reserved < pageSize - 480)
            return rowsWithPageSize(file, pageSize, reserved);
    }
    // The header cannot be trusted: every page size, the rows of each.
    std::vector<FoundRow> rows;
    for (int pageSize = 512; pageSize <= 65536; pageSize *= 2) {
        std::vector<FoundRow> found = rowsWithPageSize(file, pageSize, 0);
        rows.insert(rows.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return rows;
}

} // namespace journal
