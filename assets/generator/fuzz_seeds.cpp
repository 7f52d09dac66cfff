#include "fuzz_seeds.h"

#include "image_writers.h"
#include "pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdio>

namespace assetgen {

namespace {

// An uncompressed 32-bit BMP with its rows stored top-down, as the course's opaque pictures are
// at their own size (their finer drawings and the film frames are 24-bit and bottom-up); its rows
// start 54 bytes in, off a word boundary, so the loader copies them rather than showing them in
// place.
QByteArray bmp32TopDown(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int rowBytes = image.width() * 4;
    QByteArray data(54, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, data.data() + at); };
    data[0] = 'B';
    data[1] = 'M';
    put32(2, quint32(54 + rowBytes * image.height()));
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(image.width()));
    put32(22, quint32(-image.height()));
    qToLittleEndian<quint16>(1, data.data() + 26);
    qToLittleEndian<quint16>(32, data.data() + 28);
    for (int y = 0; y < image.height(); ++y)
        data.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
    return data;
}

// The layouts Qt's general reader handles for us: a palette of 256 colours and one of 2.
QByteArray viaQt(const QImage& picture, QImage::Format format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(format).save(&buffer, "BMP");
    return data;
}

QByteArray readBack(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int writeFuzzSeeds(const QString& directory) {
    const QDir top(directory);
    for (const char* folder : {"bmp", "jpeg", "by_extension"})
        top.mkpath(QString::fromLatin1(folder));
    int failures = 0;
    auto write = [&](const QString& path, const QByteArray& data) {
        QFile file(top.filePath(path));
        if (data.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
            std::fprintf(stderr, "assetgen: cannot write the seed %s\n", qPrintable(path));
            ++failures;
        }
    };

    // Small, so that the fuzzer mutates headers and rows rather than wading through pixels; odd
    // widths, so that rows carry padding.
    const QImage tick = drawTick();
    const QImage pipes = drawPipes().scaled(21, 13);
    const QImage gears = drawGearPicture({48, 32});
    for (const auto& [name, picture] : {std::pair{"tick", tick}, std::pair{"pipes", pipes}}) {
        const QString bmp24 = top.filePath(QStringLiteral("bmp/%1-24.bmp").arg(name));
        if (!writeBmp24(picture, bmp24).isEmpty())
            ++failures;
        write(QStringLiteral("bmp/%1-32-top-down.bmp").arg(name), bmp32TopDown(picture));
        write(QStringLiteral("bmp/%1-palette.bmp").arg(name), viaQt(picture, QImage::Format_Indexed8));
        write(QStringLiteral("bmp/%1-mono.bmp").arg(name), viaQt(picture, QImage::Format_Mono));
    }
    for (const auto& [name, quality] : {std::pair{"gears-88", 88}, std::pair{"gears-30", 30}})
        if (!writeJpeg(gears, top.filePath(QStringLiteral("jpeg/%1.jpg").arg(name)), quality).isEmpty())
            ++failures;
    if (!writeJpeg(pipes.convertToFormat(QImage::Format_Grayscale8), top.filePath("jpeg/pipes-grey.jpg"), 75)
             .isEmpty())
        ++failures;

    // The loader by extension: the first byte picks the file name (0 a film frame, 2 the title).
    write("by_extension/frame.bmp", QByteArray(1, '\0') + readBack(top.filePath("bmp/tick-24.bmp")));
    write("by_extension/title.jpg", QByteArray(1, '\2') + readBack(top.filePath("jpeg/gears-88.jpg")));
    return failures;
}

} // namespace assetgen
