#include "support/Printing.h"

#include "ui/Error.h"
#include "ui/Image.h"
#include "ui/Picture.h"
#include "ui/Pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QResource>
#include <QTemporaryDir>
#include <QtEndian>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <climits>

namespace {

QString errorOf(const QString& path) {
    try {
        ui::loadPicture(path);
    } catch (const ui::Error& error) {
        return error.text();
    }
    return {};
}

TEST(Pictures, BmpFilesAreReadByTheirExtension) {
    QTemporaryDir dir;
    QImage drawn(3, 2, QImage::Format_RGB32);
    drawn.fill(QColor(0x12, 0x34, 0x56));
    const QString path = dir.filePath("00.bmp");
    ASSERT_TRUE(drawn.save(path, "BMP"));
    const QImage read = ui::loadPicture(path);
    EXPECT_EQ(read.size(), QSize(3, 2));
    EXPECT_EQ(read.pixelColor(2, 1), QColor(0x12, 0x34, 0x56));
}

TEST(Pictures, TheEmbeddedJpegPicturesDecodeThroughLibjpeg) {
    const QImage about = ui::Picture::embedded("about.jpg").image();
    EXPECT_EQ(about.size(), QSize(768, 512));
}

TEST(Pictures, EveryFailureNamesTheFullPathAndWhatIsWrong) {
    QTemporaryDir dir;
    QFile notAJpeg(dir.filePath("broken.jpg"));
    ASSERT_TRUE(notAJpeg.open(QIODevice::WriteOnly));
    notAJpeg.write("this is not a picture");
    notAJpeg.close();
    QFile truncatedBmp(dir.filePath("1.bmp"));
    ASSERT_TRUE(truncatedBmp.open(QIODevice::WriteOnly));
    truncatedBmp.write("BM\x10\x00");
    truncatedBmp.close();

    const QDir previous = QDir::current();
    QDir::setCurrent(dir.path());
    struct Case {
        QString asked;
        QString named;
    };
    const std::vector<Case> cases{
        {"missing.bmp", dir.filePath("missing.bmp")},
        {"broken.jpg", dir.filePath("broken.jpg")},
        {"1.bmp", dir.filePath("1.bmp")},
        {"picture.gif", dir.filePath("picture.gif")},
    };
    for (const Case& c : cases) {
        const QString text = errorOf(c.asked);
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(c.named))) << text.toStdString();
    }
    QDir::setCurrent(previous.path());
}

// A 24-bit BMP header for a picture of the given size followed by `pixelBytes` bytes of pixels,
// which start `pixelsAt` bytes into the file.
QByteArray bmp(qint32 width, qint32 height, int pixelBytes, quint16 bits = 24, int pixelsAt = 54) {
    QByteArray data(pixelsAt, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, data.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, data.data() + at); };
    data[0] = 'B';
    data[1] = 'M';
    put32(2, quint32(pixelsAt + pixelBytes));
    put32(10, quint32(pixelsAt));
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, bits);
    return data + QByteArray(pixelBytes, '\x7f');
}

// The same file with the offset of its pixels replaced.
QByteArray pixelsAt(QByteArray data, quint32 offset) {
    qToLittleEndian(offset, data.data() + 10);
    return data;
}

QByteArray embeddedBytes(const QString& name) {
    QFile file(":/assets/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The about box's picture with the size in its frame header replaced.
QByteArray jpegClaiming(quint16 width, quint16 height) {
    QByteArray data = embeddedBytes("about.jpg");
    for (qsizetype at = 2; at + 9 < data.size(); ++at) {
        const auto marker = uchar(data[at + 1]);
        if (uchar(data[at]) == 0xFF && (marker == 0xC0 || marker == 0xC1 || marker == 0xC2)) {
            qToBigEndian(height, data.data() + at + 5);
            qToBigEndian(width, data.data() + at + 7);
            return data;
        }
    }
    return {};
}

// The JPEG's header up to the start of its first scan and a few bytes of the scan: all that a
// decoder reads before it allocates the picture.
QByteArray headerOnly(const QByteArray& jpeg) {
    for (qsizetype at = 2; at + 4 < jpeg.size(); ++at)
        if (uchar(jpeg[at]) == 0xFF && uchar(jpeg[at + 1]) == 0xDA)
            return jpeg.left(at + 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2) + 16);
    return {};
}

TEST(Pictures, DamagedAndHostileFilesAreRefusedWithThePathAndWhatIsWrong) {
    const QByteArray jpeg = embeddedBytes("about.jpg");
    ASSERT_GT(jpeg.size(), 1000);
    struct Case {
        const char* what;
        const char* file;
        QByteArray data;
        QString reason;
    };
    const std::vector<Case> cases{
        {"a height of -2^31", "0.bmp", bmp(4, INT_MIN, 64), "больше самого большого"},
        {"a zero width", "1.bmp", bmp(0, 4, 64), "неверный размер"},
        {"a picture wider than any we accept", "2.bmp", bmp(8193, 1, 64), "больше самого большого"},
        {"a picture taller than any we accept", "3.bmp", bmp(1, -9000, 64), "больше самого большого"},
        {"rows missing at the end", "4.bmp", bmp(100, 100, 100 * 300 - 1), "обрезан"},
        {"rows missing at the end, 32 bits", "5.bmp", bmp(10, 10, 399, 32), "обрезан"},
        {"a header cut short", "6.bmp", bmp(10, 10, 0).left(30), "заголовок"},
        {"pixels said to start at the file's first byte", "7.bmp", pixelsAt(bmp(2, 2, 16), 0),
         "внутри заголовка"},
        {"pixels said to start inside the info header", "8.bmp", pixelsAt(bmp(2, 2, 16, 32), 40),
         "внутри заголовка"},
        {"a forged frame header claiming 65500 × 65500", "huge.jpg", headerOnly(jpegClaiming(65500, 65500)),
         "больше самого большого"},
        {"a forged frame header claiming 8192 × 8192", "large.jpg", headerOnly(jpegClaiming(8192, 8192)),
         "обрезан"},
        {"a JPEG cut in half", "half.jpg", jpeg.left(jpeg.size() / 2), "обрезан"},
        {"a JPEG cut after its header", "header.jpeg", jpeg.left(700), "обрезан"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(c.file);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.data);
        file.close();
        const QString text = errorOf(path);
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
    }
}

TEST(Pictures, TheSizeIsReadFromTheHeaderWithTheSameChecks) {
    EXPECT_EQ(ui::decodePictureSize(bmp(3, -2, 24), "a.bmp"), QSize(3, 2));
    EXPECT_EQ(ui::decodePictureSize(jpegClaiming(8192, 17), "a.jpg"), QSize(8192, 17));
    EXPECT_EQ(ui::readPictureSize(":/assets/title.bmp"), QSize(1013, 679));
    EXPECT_EQ(ui::readPictureSize(":/assets/about.jpg"), QSize(768, 512));
    EXPECT_THROW(ui::decodePictureSize(bmp(3, INT_MIN, 24), "a.bmp"), ui::Error);
    EXPECT_THROW(ui::decodePictureSize(jpegClaiming(8193, 17), "a.jpg"), ui::Error);
    EXPECT_THROW(ui::decodePictureSize("BM", "a.bmp"), ui::Error);
}

TEST(Pictures, BmpRowsAreReadInTheirStoredOrderFromEveryCommonLayout) {
    // Two rows of two pixels: the first row stored is the bottom one unless the height is negative.
    struct Case {
        qint32 height;
        quint16 bits;
    };
    for (const Case c : {Case{2, 24}, Case{-2, 24}, Case{2, 32}, Case{-2, 32}}) {
        SCOPED_TRACE(testing::Message() << c.height << " rows, " << c.bits << " bits");
        const int bytes = c.bits / 8;
        const int stride = (2 * bytes + 3) & ~3;
        QByteArray data = bmp(2, c.height, 2 * stride, c.bits);
        auto pixel = [&](int storedRow, int x, QRgb colour) {
            char* at = data.data() + 54 + storedRow * stride + x * bytes;
            at[0] = char(qBlue(colour));
            at[1] = char(qGreen(colour));
            at[2] = char(qRed(colour));
            if (bytes == 4)
                at[3] = 0; // the unused byte; the picture is opaque whatever it holds
        };
        pixel(0, 0, 0x102030);
        pixel(0, 1, 0x405060);
        pixel(1, 0, 0x708090);
        pixel(1, 1, 0xA0B0C0);
        const QImage image = ui::decodePicture(data, "x.bmp");
        const int firstStored = c.height > 0 ? 1 : 0;
        EXPECT_EQ(image.pixel(0, firstStored), 0xFF102030u);
        EXPECT_EQ(image.pixel(1, firstStored), 0xFF405060u);
        EXPECT_EQ(image.pixel(0, 1 - firstStored), 0xFF708090u);
        EXPECT_EQ(image.pixel(1, 1 - firstStored), 0xFFA0B0C0u);
    }
}

// Whatever the unused fourth byte of a 32-bit file holds, the picture is opaque to the last byte: on
// a surface that keeps alpha, a zero there would be a hole.
TEST(Pictures, A32BitPictureIsOpaqueWhateverItsFourthBytesHold) {
    for (const qint32 height : {2, -2}) {
        SCOPED_TRACE(height);
        QByteArray data = bmp(2, height, 16, 32);
        for (int i = 0; i < 4; ++i)
            qToLittleEndian(quint32(0x00405060u), data.data() + 54 + 4 * i); // blue 60, green 50, red 40
        const QImage picture = ui::decodePicture(data, "x.bmp");
        ASSERT_EQ(picture.size(), QSize(2, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x] >> 24, 0xFFu)
                    << x << "," << y;
        QImage surface(2, 2, QImage::Format_ARGB32_Premultiplied);
        surface.fill(Qt::transparent);
        QPainter painter(&surface);
        painter.drawImage(0, 0, picture);
        painter.end();
        EXPECT_EQ(surface.pixel(1, 1), 0xFF405060u);
    }
}

// Stored as an opaque picture lies in memory, it is shown from its own bytes, and stays whole when
// the bytes it was read from are gone.
TEST(Pictures, A32BitPictureStoredFromTheTopWithFullFourthBytesIsShownFromItsOwnBytes) {
    QImage picture;
    const uchar* stored = nullptr;
    {
        QByteArray data = bmp(2, -2, 16, 32, 56);
        const std::array<QRgb, 4> colours{0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFFA0B0C0u};
        for (int i = 0; i < 4; ++i)
            qToLittleEndian(colours[std::size_t(i)], data.data() + 56 + 4 * i);
        stored = reinterpret_cast<const uchar*>(data.constData()) + 56;
        picture = ui::decodePicture(data, "x.bmp");
        EXPECT_EQ(picture.constBits(), stored);
    }
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.pixel(0, 0), 0xFF102030u);
    EXPECT_EQ(picture.pixel(1, 1), 0xFFA0B0C0u);

    // Rows off a word boundary cannot be shown in place; they are copied.
    QByteArray offBoundary = bmp(2, -2, 16, 32, 55);
    for (int i = 0; i < 16; ++i)
        offBoundary[55 + i] = char(0xFF);
    const QImage copied = ui::decodePicture(offBoundary, "x.bmp");
    EXPECT_NE(copied.constBits(), reinterpret_cast<const uchar*>(offBoundary.constData()) + 55);
    EXPECT_EQ(copied.pixel(1, 1), 0xFFFFFFFFu);
}

// A name the program holds no picture of is refused as the screen asks for it, not when it is shown;
// a part of a name or the name without its kind is no picture either.
TEST(Pictures, AnEmbeddedPictureThatIsNotThereIsRefusedByName) {
    for (const char* name : {"no_such_picture.bmp", "title", "itle.bmp", "title.bm", "pictures/title.bmp"})
        EXPECT_THROW(ui::Picture::embedded(QString::fromLatin1(name)), ui::Error) << name;
    EXPECT_EQ(ui::Picture::embedded(QStringLiteral("title.bmp")).size(), QSize(1013, 679));
}

// The picture start-up shows is not decoded at all: its pixels are the program's own bytes.
TEST(Pictures, TheTitleIsShownInPlaceFromTheProgramsOwnBytes) {
    const QResource stored(":/assets/title.bmp");
    ASSERT_TRUE(stored.isValid());
    const QImage title = ui::Picture::embedded("title.bmp").image();
    ASSERT_EQ(title.size(), QSize(1013, 679));
    const uchar* begin = stored.data();
    EXPECT_GE(title.constBits(), begin);
    EXPECT_LE(title.constBits() + title.sizeInBytes(), begin + stored.size());
}

// How many of the pages holding these bytes are pages of this program now.
int residentPages(const uchar* begin, qsizetype size) {
    const long page = sysconf(_SC_PAGESIZE);
    const auto first = reinterpret_cast<quintptr>(begin) / quintptr(page);
    const auto last = (reinterpret_cast<quintptr>(begin) + quintptr(size) - 1) / quintptr(page);
    const int map = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    int resident = 0;
    for (quintptr p = first; map >= 0 && p <= last; ++p) {
        quint64 entry = 0;
        if (::pread(map, &entry, sizeof entry, off_t(p * sizeof entry)) == sizeof entry && (entry >> 63))
            ++resident;
    }
    if (map >= 0)
        ::close(map);
    return resident;
}

// The title fills the main screen, and the window holds its pixels already: it is read from the
// program's file a band of rows at a time as it is painted, and its bytes never become pages of the
// program. What is painted, wholly or in part, is the picture itself.
TEST(Pictures, TheTitleIsDrawnFromTheProgramsFileWithoutItsPagesBecomingTheProgramsMemory) {
    const QResource stored(":/assets/title.bmp");
    ASSERT_TRUE(stored.isValid());
    ui::Image image(nullptr, "Image1", {0, 0, 1013, 679});
    image.setPicture(ui::Picture::embedded("title.bmp"));
    ASSERT_TRUE(image.source().drawsFromFile());
    // Whatever was read of it so far (its length, by the resource's lookup, and whatever an earlier
    // test in this process read) is let go: the pages are the file's, read-only, and come back from
    // it if anybody reads them.
    const long page = sysconf(_SC_PAGESIZE);
    const auto start = reinterpret_cast<quintptr>(stored.data()) / quintptr(page) * quintptr(page);
    ASSERT_EQ(
        ::madvise(reinterpret_cast<void*>(start),
                  std::size_t(reinterpret_cast<quintptr>(stored.data()) + quintptr(stored.size()) - start),
                  MADV_DONTNEED),
        0);
    ASSERT_EQ(residentPages(stored.data(), stored.size()), 0);

    const QRect whole(0, 0, 1013, 679);
    // The whole picture, a strip across two bands, one row, and the bottom right corner.
    const std::vector<QRect> parts{whole, {7, 13, 301, 21}, {0, 300, 1013, 1}, {1000, 670, 13, 9}};
    std::vector<QImage> painted;
    for (const QRect& part : parts) {
        QImage shown(whole.size(), QImage::Format_RGB32);
        shown.fill(Qt::magenta);
        image.render(&shown, part.topLeft(), QRegion(part), QWidget::DrawChildren);
        painted.push_back(shown);
    }
    EXPECT_EQ(residentPages(stored.data(), stored.size()), 0) << "of " << stored.size() / page;

    const QImage title = ui::loadPicture(":/assets/title.bmp");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const QRect part = parts[i];
        EXPECT_EQ(painted[i].copy(part), title.copy(part))
            << part.x() << "," << part.y() << " " << part.width() << "×" << part.height();
        if (part != whole) {
            const QPoint beside = part.topLeft() - QPoint(part.x() ? 1 : 0, part.x() ? 0 : 1);
            EXPECT_EQ(painted[i].pixel(beside), QColor(Qt::magenta).rgb())
                << "nothing outside the part is painted";
        }
    }
}

TEST(Pictures, ATransparentPictureDropsTheColourOfItsBottomLeftPixel) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    picture.setPixelColor(1, 0, Qt::red);
    const QImage cut = ui::cutOutBottomLeftColour(picture);
    EXPECT_EQ(qAlpha(cut.pixel(0, 1)), 0);
    EXPECT_EQ(qAlpha(cut.pixel(0, 0)), 0);
    EXPECT_EQ(cut.pixelColor(1, 0), QColor(Qt::red));
}

TEST(Pictures, AFailedLoadKeepsThePictureShownBefore) {
    ui::Image image(nullptr, "Image1", {0, 0, 10, 10});
    QImage before(4, 4, QImage::Format_RGB32);
    before.fill(Qt::green);
    image.setPicture(before);
    EXPECT_THROW(image.loadFromFile("no-such-folder/0.bmp"), ui::Error);
    EXPECT_EQ(image.picture().size(), QSize(4, 4));
}

} // namespace

// Describing an embedded picture reads nothing of it: the description waits for the picture to be
// made, and goes to one made already that nobody described; it never replaces a description.
TEST(Pictures, AnEmbeddedPictureIsDescribedWithoutBeingRead) {
    const int before = ui::pictureCounts().known;
    ui::Picture::describeEmbedded(QStringLiteral("face_sad.bmp"), QStringLiteral("Грустное лицо"));
    EXPECT_EQ(ui::pictureCounts().known, before) << "nothing was made to describe it";
    EXPECT_EQ(ui::Picture::embedded(QStringLiteral("face_sad.bmp")).description(),
              QStringLiteral("Грустное лицо"));

    ui::Picture made = ui::Picture::embedded(QStringLiteral("face_smiling.bmp"));
    ui::Picture::describeEmbedded(QStringLiteral("face_smiling.bmp"), QStringLiteral("Улыбающееся лицо"));
    EXPECT_EQ(made.description(), QStringLiteral("Улыбающееся лицо"));
    ui::Picture::describeEmbedded(QStringLiteral("face_smiling.bmp"), QStringLiteral("другое"));
    EXPECT_EQ(made.description(), QStringLiteral("Улыбающееся лицо"));
}
