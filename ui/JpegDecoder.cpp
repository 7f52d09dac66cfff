#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace ui {

namespace {

// libjpeg reports fatal errors by calling error_exit, which must not return; we jump back out of
// the decoder with its message instead of letting it end the program.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void trapError(j_common_ptr info) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->escape, 1);
}

void ignoreMessage(j_common_ptr) {}

} // namespace

QImage decodeJpeg(const QByteArray& data, QString& why) {
    jpeg_decompress_struct decoder{};
    ErrorTrap trap{};
    decoder.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = trapError;
    trap.manager.output_message = ignoreMessage;

    // Nothing with a destructor may live between setjmp and a longjmp back to it.
    QImage* result = new QImage;
    if (setjmp(trap.escape)) {
        jpeg_destroy_decompress(&decoder);
        delete result;
        why = QString::fromLocal8Bit(trap.message);
        return {};
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&decoder, TRUE);
    // Decoded straight into the layout the screen draws from, with no conversion pass.
    decoder.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&decoder);

    *result = QImage(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height),
                     QImage::Format_RGB32);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = result->scanLine(static_cast<int>(decoder.output_scanline));
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);

    QImage image = *result;
    delete result;
    return image;
}

} // namespace ui
