#include "Pictures.h"

#include "BmpDecoder.h"
#include "Error.h"
#include "JpegDecoder.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <future>
#include <vector>

namespace ui {

namespace {

QString fullPath(const QString& path) {
    return path.startsWith(QLatin1Char(':')) ? path : QFileInfo(path).absoluteFilePath();
}

[[noreturn]] void fail(const QString& path, const QString& why) {
    throw Error(QStringLiteral("Не удаётся загрузить рисунок «%1»: %2.")
                    .arg(QDir::toNativeSeparators(fullPath(path)), why));
}

QHash<QString, QImage>& embedded() {
    static QHash<QString, QImage> cache;
    return cache;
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

QImage embeddedPicture(const QString& name) {
    auto& cache = embedded();
    if (auto found = cache.constFind(name); found != cache.constEnd())
        return *found;
    QImage image = loadPicture(QStringLiteral(":/assets/") + name);
    cache.insert(name, image);
    return image;
}

void decodeEmbeddedPictures() {
    // The pictures are independent of each other, so they are decoded side by side.
    std::vector<std::pair<QString, std::future<QImage>>> decoding;
    QDirIterator files(QStringLiteral(":/assets"), QDir::Files);
    while (files.hasNext()) {
        const QString name = QFileInfo(files.next()).fileName();
        if (!embedded().contains(name))
            decoding.emplace_back(name, std::async(std::launch::async, [name] {
                                      return loadPicture(QStringLiteral(":/assets/") + name);
                                  }));
    }
    for (auto& [name, picture] : decoding)
        embedded().insert(name, picture.get());
}

} // namespace ui
