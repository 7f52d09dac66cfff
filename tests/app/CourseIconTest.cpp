// The course's icon at each size it is installed at and the window shows: a PNG file whole, chunk
// by chunk as the PNG format lays it out, with nothing after its IEND chunk (the desktop's
// icon tools and image checkers reject stray bytes there).
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>

#include <zlib.h>

namespace {

std::uint32_t bigEndian(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(CourseIcon, EachSizeIsAWholePngEndingAtItsLastChunkOnAWordBoundary) {
    for (const int side : {48, 128, 256}) {
        SCOPED_TRACE(side);
        QFile file(QStringLiteral(":/assets/icon_%1.png").arg(side));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray png = file.readAll();
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        QStringList chunks;
        qsizetype at = 8;
        while (at + 12 <= png.size()) {
            const std::uint32_t length = bigEndian(png, at);
            ASSERT_LE(at + 12 + qsizetype(length), png.size()) << "a chunk runs past the end";
            const QByteArray typeAndData = png.mid(at + 4, 4 + qsizetype(length));
            const auto crc =
                static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.constData()),
                                                 static_cast<uInt>(typeAndData.size())));
            EXPECT_EQ(bigEndian(png, at + 8 + length), crc) << typeAndData.left(4).toStdString();
            chunks << QString::fromLatin1(typeAndData.left(4));
            at += 12 + qsizetype(length);
            if (chunks.last() == QLatin1String("IEND"))
                break;
        }
        ASSERT_FALSE(chunks.isEmpty());
        EXPECT_EQ(chunks.first(), QStringLiteral("IHDR"));
        EXPECT_EQ(chunks.last(), QStringLiteral("IEND"));
        EXPECT_EQ(at, png.size()) << png.size() - at << " bytes after IEND";
        EXPECT_EQ(png.size() % 4, 0) << "the next picture embedded after it would not start on a word";
        EXPECT_EQ(QImage::fromData(png).size(), QSize(side, side));
    }
}

} // namespace
