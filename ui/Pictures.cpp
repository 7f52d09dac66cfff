#include "Pictures.h"

#include "BmpDecoder.h"
#include "Error.h"
#include "JpegDecoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

#include <algorithm>

namespace ui {

namespace {

enum class Format { Bmp, Jpeg };

QString fullPath(const QString& path) {
    return path.startsWith(QLatin1Char(':')) ? path : QFileInfo(path).absoluteFilePath();
}

[[noreturn]] void fail(const QString& path, const QString& why) {
    throw Error(QStringLiteral("Не удаётся загрузить рисунок «%1»: %2.")
                    .arg(QDir::toNativeSeparators(fullPath(path)), why));
}

Format formatOf(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return Format::Jpeg;
    if (extension == QLatin1String("bmp"))
        return Format::Bmp;
    fail(path, QStringLiteral("неизвестный формат файла «.%1»").arg(extension));
}

// The file's bytes. Embedded pictures are stored uncompressed and read in place, without a copy.
QByteArray contents(const QString& path) {
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
            resource.data())
            return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    }
    QFile file(path);
    if (!file.exists())
        fail(path, QStringLiteral("файл не найден"));
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(path, file.errorString());
    return data;
}

// A picture embedded uncompressed: its bytes in the program, and where they are in its file.
struct Embedded {
    const uchar* bytes = nullptr;
    qsizetype size = 0;
    std::optional<PlaceInFile> place;
};

std::optional<Embedded> embedded(const QString& path) {
    if (!path.startsWith(QLatin1Char(':')))
        return std::nullopt;
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        !resource.data())
        return std::nullopt;
    // Looking the resource up has read its length, kept just before its bytes, and with it the
    // page they begin on: no more of it is read here.
    return Embedded{resource.data(), resource.size(), placeInFile(resource.data(), resource.size())};
}

// Enough of a picture's first bytes for any header we read.
constexpr qsizetype kHeaderBytes = 4096;

// Read from the file where it can be: a header read from memory brings the program's pages around it
// in, for a picture that may not be shown for a long while.
QByteArray headerOf(const Embedded& picture) {
    const qsizetype size = std::min(kHeaderBytes, picture.size);
    QByteArray header(size, Qt::Uninitialized);
    if (picture.place && readFromFile(*picture.place, 0, header.data(), size))
        return header;
    return QByteArray::fromRawData(reinterpret_cast<const char*>(picture.bytes), size);
}

} // namespace

QImage decodePicture(const QByteArray& data, const QString& path) {
    const Format format = formatOf(path);
    QString why;
    QImage image = format == Format::Jpeg ? decodeJpeg(data, why) : decodeBmp(data, why);
    if (image.isNull())
        fail(path, why.isEmpty() ? QStringLiteral("рисунок не читается") : why);
    return image;
}

QSize decodePictureSize(const QByteArray& data, const QString& path) {
    const Format format = formatOf(path);
    QString why;
    const QSize size = format == Format::Jpeg ? readJpegSize(data, why) : readBmpSize(data, why);
    if (!size.isValid())
        fail(path, why.isEmpty() ? QStringLiteral("рисунок не читается") : why);
    return size;
}

QImage loadPicture(const QString& path) {
    formatOf(path); // an unknown kind of file is refused before it is read
    return decodePicture(contents(path), path);
}

PictureHeader readPictureHeader(const QString& path) {
    const Format format = formatOf(path);
    if (const std::optional<Embedded> picture = embedded(path)) {
        const QByteArray header = headerOf(*picture);
        if (format == Format::Bmp && picture->place)
            if (const std::optional<BmpRows> rows = rowsAsShown(header, picture->size))
                return {QSize(rows->width, rows->height),
                        RowsInFile{{picture->place->file, picture->place->offset + rows->firstRowAt},
                                   rows->width,
                                   rows->height,
                                   rows->stride}};
        QString why;
        const QSize size = format == Format::Jpeg ? readJpegSize(header, why) : readBmpSize(header, why);
        if (size.isValid())
            return {size, std::nullopt};
    }
    return {decodePictureSize(contents(path), path), std::nullopt};
}

QSize readPictureSize(const QString& path) {
    return readPictureHeader(path).size;
}

bool readRows(const RowsInFile& rows, int first, int count, uchar* into) {
    if (first < 0 || count < 0 || first + count > rows.height)
        return false;
    if (!readFromFile(rows.firstRow, qint64(first) * rows.stride, into, rows.stride * count))
        return false;
    fillFourthBytes(reinterpret_cast<QRgb*>(into), qsizetype(rows.width) * count);
    return true;
}

} // namespace ui
