#include "Pictures.h"

#include "BmpDecoder.h"
#include "Error.h"
#include "JpegDecoder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>


namespace ui {

namespace {

QString fullPath(const QString& path) {
    return path.startsWith(QLatin1Char(':')) ? path : QFileInfo(path).absoluteFilePath();
}

[[noreturn]] void fail(const QString& path, const QString& why) {
    throw Error(QStringLiteral("Не удаётся загрузить рисунок «%1»: %2.")
                    .arg(QDir::toNativeSeparators(fullPath(path)), why));
}

} // namespace

QImage loadPicture(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    const bool isJpeg = extension == QLatin1String("jpg") || extension == QLatin1String("jpeg");
    if (!isJpeg && extension != QLatin1String("bmp"))
        fail(path, QStringLiteral("неизвестный формат файла «.%1»").arg(extension));

    QFile file(path);
    if (!file.exists())
        fail(path, QStringLiteral("файл не найден"));
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    const QByteArray data = file.readAll();

    QImage image;
    if (isJpeg) {
        QString why;
        image = decodeJpeg(data, why);
        if (image.isNull())
            fail(path, why.isEmpty() ? QStringLiteral("это не рисунок JPEG") : why);
    } else if (image = decodePlainBmp(data); image.isNull()) {
        QBuffer buffer;
        buffer.setData(data);
        QImageReader reader(&buffer, "bmp");
        image = reader.read();
        if (image.isNull())
            fail(path, QStringLiteral("это не рисунок BMP (%1)").arg(reader.errorString()));
    }
    return image;
}

} // namespace ui
