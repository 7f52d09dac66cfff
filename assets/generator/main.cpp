// Draws every picture the program shows and writes them into one directory,
// from which the build embeds them as resources.

#include "colour_key.h"
#include "image_writers.h"
#include "pictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

namespace {

using namespace assetgen;

enum class Kind {
    Jpeg,
    Bmp,      // opaque
    KeyedBmp, // see-through where it has its bottom-left pixel's colour
};

struct Picture {
    const char* fileName;
    QSize size;
    Kind kind;
    std::function<QImage()> draw;
};

std::vector<Picture> catalogue() {
    return {
        {"title.jpg",
         {1013, 679},
         Kind::Jpeg,
         [] {
             return drawGearPicture({1013, 679});
         }},
        {"about.jpg",
         {768, 512},
         Kind::Jpeg,
         [] {
             return drawGearPicture({768, 512});
         }},
        {"background.bmp",
         {1000, 800},
         Kind::Bmp,
         [] {
             return drawBackground({1000, 800});
         }},
        {"glyph_back.bmp", {28, 28}, Kind::KeyedBmp, drawBackGlyph},
        {"glyph_home.bmp", {28, 28}, Kind::KeyedBmp, drawHomeGlyph},
        {"glyph_next.bmp", {28, 28}, Kind::KeyedBmp, drawNextGlyph},
        {"tick.bmp", {32, 29}, Kind::KeyedBmp, drawTick},
        {"pipes.bmp", {175, 175}, Kind::KeyedBmp, drawPipes},
        {"arrow_red.bmp", {41, 49}, Kind::KeyedBmp, drawRedArrow},
        {"ball_red.bmp", {17, 25}, Kind::KeyedBmp, drawRedBall},
    };
}

// Catches drawing mistakes that would otherwise only show up on screen.
QString check(const Picture& picture, const QImage& image) {
    if (image.size() != picture.size)
        return QStringLiteral("drawn at %1x%2 instead of %3x%4")
            .arg(image.width())
            .arg(image.height())
            .arg(picture.size.width())
            .arg(picture.size.height());
    if (picture.kind == Kind::KeyedBmp && image.pixel(0, image.height() - 1) != kKeyColour)
        return QStringLiteral("the artwork covers the bottom-left pixel, which must hold the key colour");
    return {};
}

QString produce(const Picture& picture, const QDir& dir) {
    QImage image;
    try {
        image = picture.draw();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    if (QString problem = check(picture, image); !problem.isEmpty())
        return problem;
    const QString path = dir.filePath(QString::fromLatin1(picture.fileName));
    const QString problem = picture.kind == Kind::Jpeg ? writeJpeg(image, path, 88) : writeBmp24(image, path);
    if (!problem.isEmpty())
        QFile::remove(path); // a half-written file must not pass for a fresh one
    return problem;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <output-dir>\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(target)) {
        std::fprintf(stderr, "assetgen: cannot create directory %s\n", qPrintable(target));
        return 1;
    }
    const QDir dir(target);

    QElapsedTimer timer;
    timer.start();
    int failures = 0;
    for (const Picture& picture : catalogue()) {
        const QString problem = produce(picture, dir);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "assetgen: %s: %s\n", picture.fileName, qPrintable(problem));
            ++failures;
        }
    }
    if (failures > 0) {
        std::fprintf(stderr, "assetgen: %d picture(s) could not be written to %s\n", failures,
                     qPrintable(target));
        return 1;
    }
    std::printf("assetgen: %zu pictures in %lld ms\n", catalogue().size(),
                static_cast<long long>(timer.elapsed()));
    return 0;
}
