// The loader that picks the format by the file's extension. The first byte picks the file name,
// the rest is the file.
#include "ui/Error.h"
#include "ui/Pictures.h"

#include <QByteArray>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// Endings in both cases, a double one, a format beside BMP and JPEG, no extension, and a path with
// Cyrillic letters.
const std::array<const char*, 8> names{"Фильмы/00.bmp", "0.BMP",       "title.jpg",   "about.JPEG",
                                       "a.jpeg",        "picture.gif", "noextension", "a.bmp.jpg"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* bytes, std::size_t size) {
    if (size == 0)
        return 0;
    // The remainder keeps the index within the array: a first byte of 10 gives 10 % 8 = 2,
    // title.jpg.
    const QString name = QString::fromUtf8(names[bytes[0] % names.size()]);
    const auto data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes + 1), static_cast<qsizetype>(size - 1));
    // Stays false when the size is refused; a full decode that succeeds after that aborts the run.
    bool sized = false;
    try {
        ui::decodePictureSize(data, name);
        sized = true;
    } catch (const ui::Error& error) {
        if (!error.text().contains(name)) {
            std::fprintf(stderr, "an error that does not name the file: %s\n", qPrintable(error.text()));
            std::abort();
        }
    }
    // Only ui::Error is an allowed failure: an exception of another type goes uncaught and ends
    // the run.
    try {
        ui::decodePicture(data, name);
        if (!sized) {
            std::fprintf(stderr, "a picture decoded although its header was refused\n");
            std::abort();
        }
    } catch (const ui::Error& error) {
        if (!error.text().contains(name)) {
            std::fprintf(stderr, "an error that does not name the file: %s\n", qPrintable(error.text()));
            std::abort();
        }
    }
    return 0;
}
