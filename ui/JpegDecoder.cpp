#include "JpegDecoder.h"

#include "PictureLimits.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// The message codes, for telling damaged data from harmless warnings.
#include <jerror.h>

namespace ui {

namespace {

// What libjpeg may allocate for one picture beyond the image we decode into: enough for the
// coefficients of a large progressive picture, not the gigabytes a forged header could ask for.
constexpr long kLibjpegMemoryLimit = 512L * 1024 * 1024;

// libjpeg reports fatal errors by calling error_exit, which must not return; we jump back out of
// the decoder with its message instead of letting it end the program.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void trapError(j_common_ptr info) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->escape, 1);
}

// Warnings that mean the data ended early or is damaged: libjpeg would go on and return a picture
// that is partly grey, which must not pass for the picture in the file.
bool meansDamagedData(int code) {
    switch (code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        return true;
    default:
        return false;
    }
}

void trapWarning(j_common_ptr info, int level) {
    if (level < 0 && meansDamagedData(info->err->msg_code))
        trapError(info);
}

void ignoreMessage(j_common_ptr) {}

// One decoding session. Everything in it is plain data, so that a longjmp out of libjpeg skips no
// destructor.
struct Session {
    jpeg_decompress_struct decoder{};
    ErrorTrap trap{};

    explicit Session(const QByteArray& bytes) : data(bytes) {
        decoder.err = jpeg_std_error(&trap.manager);
        trap.manager.error_exit = trapError;
        trap.manager.emit_message = trapWarning;
        trap.manager.output_message = ignoreMessage;
    }
    // Safe whatever the decoder got to: libjpeg frees only what it made.
    ~Session() { jpeg_destroy_decompress(&decoder); }
    const QByteArray& data;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    QString failure() const {
        return QStringLiteral("рисунок JPEG испорчен или обрезан (%1)")
            .arg(QString::fromLocal8Bit(trap.message));
    }
};

// The steps that may fail inside libjpeg, each behind its own setjmp. They touch nothing with a
// destructor between the setjmp and the calls that may jump back to it.
bool readHeader(Session& session) {
    if (setjmp(session.trap.escape))
        return false;
    // Even the set-up may fail (libjpeg refuses empty data at once), so it is guarded too.
    jpeg_create_decompress(&session.decoder);
    session.decoder.mem->max_memory_to_use = kLibjpegMemoryLimit;
    jpeg_mem_src(&session.decoder, reinterpret_cast<const unsigned char*>(session.data.constData()),
                 static_cast<unsigned long>(session.data.size()));
    jpeg_read_header(&session.decoder, TRUE);
    return true;
}

bool startDecompress(Session& session) {
    if (setjmp(session.trap.escape))
        return false;
    // Decoded straight into the layout the screen draws from, with no conversion pass.
    session.decoder.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&session.decoder);
    return true;
}

bool readRows(Session& session, uchar* first, qsizetype stride) {
    if (setjmp(session.trap.escape))
        return false;
    jpeg_decompress_struct& decoder = session.decoder;
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = first + stride * decoder.output_scanline;
        if (jpeg_read_scanlines(&decoder, &row, 1) != 1) {
            // Only a suspending data source returns no row, and ours never suspends; stop rather
            // than spin.
            return false;
        }
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

} // namespace

QSize readJpegSize(const QByteArray& data, QString& why) {
    Session session(data);
    if (!readHeader(session)) {
        why = session.failure();
        return {};
    }
    if (!checkPictureSize(session.decoder.image_width, session.decoder.image_height, why))
        return {};
    return QSize(static_cast<int>(session.decoder.image_width),
                 static_cast<int>(session.decoder.image_height));
}

QImage decodeJpeg(const QByteArray& data, QString& why) {
    Session session(data);
    if (!readHeader(session)) {
        why = session.failure();
        return {};
    }
    if (!checkPictureSize(session.decoder.image_width, session.decoder.image_height, why))
        return {};
    if (!startDecompress(session)) {
        why = session.failure();
        return {};
    }
    const int width = static_cast<int>(session.decoder.output_width);
    const int height = static_cast<int>(session.decoder.output_height);
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        why = QStringLiteral("не хватает памяти для рисунка %1 × %2").arg(width).arg(height);
        return {};
    }
    if (!readRows(session, image.bits(), image.bytesPerLine())) {
        why = session.trap.message[0] ? session.failure() : QStringLiteral("рисунок JPEG обрезан");
        return {};
    }
    return image;
}

} // namespace ui
