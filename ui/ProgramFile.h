#pragma once

#include <QtGlobal>

#include <optional>

namespace ui {

// Bytes of the program's read-only data (a picture embedded in it) as they lie in the file they
// were mapped from, so that they can be read from there instead of from memory: read from the
// file they pass through its cache, and never become pages of this program.
struct PlaceInFile {
    int file = -1; // kept open for as long as the program runs
    qint64 offset = 0;
};

// Where these bytes are in the file they were mapped from; empty where they are not all of one
// read-only file mapping, or that file can no longer be opened as the very one mapped (replaced
// by an upgrade).
std::optional<PlaceInFile> placeInFile(const void* bytes, qsizetype size);

// Reads `size` bytes from there, `skip` bytes on; false where the file gives fewer.
bool readFromFile(const PlaceInFile& place, qint64 skip, void* into, qsizetype size);

} // namespace ui
