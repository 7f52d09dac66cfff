/*
 * Encodes a QImage as a JPEG file through libjpeg. The picture is first copied into a gapless RGB
 * buffer, then the file is opened, compress runs the encoder, and the file is closed whether or
 * not that worked. A fatal libjpeg error leaves the encoder by longjmp with its text in
 * ErrorManager, which writeJpeg turns into the returned reason.
 */
#include "image_writers.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace assetgen {
namespace {

struct ErrorManager {
    // Must stay the first member: onFatalError receives only a pointer to base and casts it back
    // to the whole ErrorManager, which works because both start at the same address.
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onFatalError(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    // libjpeg requires error_exit not to return, so control jumps back into compress, whose frame
    // is still live.
    std::longjmp(errors->escape, 1);
}

// Kept free of objects with destructors: libjpeg reports fatal errors by
// longjmp, which must not skip over any C++ cleanup.
bool compress(std::FILE* file, const unsigned char* rgb, int width, int height, int quality,
              ErrorManager& errors) {
    jpeg_compress_struct cinfo;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onFatalError;
    // setjmp gives 0 when first called and 1 when onFatalError jumps back, so this branch runs
    // only after a failure.
    if (setjmp(errors.escape)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; they also include a quality, so
    // jpeg_set_quality must follow.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Colour is kept at half resolution (the default 2 x 2 sampling): the rust texture is all
    // brightness detail, and the smaller file decodes in about half the time at start-up.
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + cinfo.next_scanline * rowBytes);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

QString writeJpeg(const QImage& image, const QString& path, int quality) {
    if (image.isNull())
        return QStringLiteral("empty image");
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * 3 * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uchar* line = rgb.constScanLine(y);
        // QImage pads each line to a multiple of 4 bytes, so rows are copied one by one: 5 pixels
        // take 16 bytes in rgb but 15 in pixels.
        std::copy(line, line + static_cast<std::size_t>(width) * 3,
                  pixels.begin() + static_cast<std::ptrdiff_t>(y) * width * 3);
    }

    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (file == nullptr)
        return QString::fromLocal8Bit(std::strerror(errno));
    ErrorManager errors{};
    const bool ok = compress(file, pixels.data(), width, height, quality, errors);
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    const bool closed = std::fclose(file) == 0;
    if (!ok)
        return QStringLiteral("libjpeg: %1").arg(QString::fromLocal8Bit(errors.message));
    if (!flushed || !closed)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

} // namespace assetgen
