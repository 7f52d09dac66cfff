#include "support/Printing.h"

#include "ui/Error.h"
#include "ui/Image.h"
#include "ui/Picture.h"
#include "ui/Pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
    const QImage title = ui::Picture::embedded("title.jpg").image();
    EXPECT_EQ(title.size(), QSize(1013, 679));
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
