#include "Pictures.h"

#include "BmpDecoder.h"
#include "Error.h"
#include "JpegDecoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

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

QSize readPictureSize(const QString& path) {
    formatOf(path);
    return decodePictureSize(contents(path), path);
}

} // namespace ui
