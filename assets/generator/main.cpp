// Draws every picture the program shows and writes them into one directory,
// from which the build embeds them as resources; with --film, writes the
// frames of the trainer's cell film, which the program reads from files.

#include "catalogue.h"
#include "colour_key.h"
#include "fuzz_seeds.h"
#include "galvanic_cell.h"
#include "image_writers.h"
#include "pictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <QSet>
#include <tuple>

#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

namespace {

using namespace assetgen;

std::vector<Picture> catalogue() {
    std::vector<Picture> all;
    for (auto part : {sharedPictures, shellPictures, theoryPictures, protectionPictures, trainerPictures,
                      testingPictures})
        for (Picture& picture : part())
            all.push_back(std::move(picture));
    return all;
}

// A resource list the build embeds in a program: each picture under :/assets/<file name>.
QString writeResourceList(const QStringList& files, const QDir& dir, const QString& listName) {
    QByteArray list = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/assets\">\n";
    for (const QString& file : files)
        list += "  <file>" + file.toUtf8() + "</file>\n";
    list += "</qresource>\n</RCC>\n";
    QFile file(dir.filePath(listName));
    if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size())
        return file.errorString();
    return {};
}

// Catches drawing mistakes that would otherwise only show up on screen.
QString check(const Picture& picture, const QImage& image, int scale) {
    if (image.size() != picture.size * scale)
        return QStringLiteral("drawn at %1x%2 instead of %3x%4")
            .arg(image.width())
            .arg(image.height())
            .arg(picture.size.width())
            .arg(picture.size.height());
    if (picture.kind == Kind::KeyedBmp && image.pixel(0, image.height() - 1) != kKeyColour)
        return QStringLiteral("the artwork covers the bottom-left pixel, which must hold the key colour");
    return {};
}

// The name a picture has at twice the pixels: "glyph_back@2x.bmp"; a large one has its finer
// drawing as a JPEG.
QString doubleName(const Picture& picture) {
    const QString name = QString::fromLatin1(picture.fileName);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@2x") +
           (picture.kind == Kind::LargeBmp ? QStringLiteral(".jpg") : name.mid(dot));
}

QString produce(const Picture& picture, const QDir& dir, int scale) {
    QImage image;
    try {
        image = scale == 1 ? picture.draw() : picture.drawDouble();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    if (QString problem = check(picture, image, scale); !problem.isEmpty())
        return problem;
    const QString name = QString::fromLatin1(picture.fileName);
    const QString path = dir.filePath(scale == 1 ? name : doubleName(picture));
    QString problem;
    if (picture.kind == Kind::Jpeg || (picture.kind == Kind::LargeBmp && scale == 2))
        problem = writeJpeg(image, path, 88);
    else if ((picture.kind == Kind::Bmp || picture.kind == Kind::LargeBmp) && scale == 1)
        problem = writeBmp32TopDown(image, path);
    else if (picture.kind == Kind::Png)
        problem = writePngOnWords(image, path);
    else
        problem = writeBmp24(image, path);
    if (problem.isEmpty())
        problem = padToWords(path);
    if (!problem.isEmpty())
        QFile::remove(path); // a half-written file must not pass for a fresh one
    return problem;
}

// Writes each picture, and its finer drawing where it has one, adding the files' names to `written`;
// returns how many could not be written, each said on stderr.
int produceAll(const std::vector<Picture>& pictures, const QDir& dir, QStringList& written) {
    int failures = 0;
    for (const Picture& picture : pictures)
        for (const int scale : {1, 2}) {
            if (scale == 2 && !picture.drawDouble)
                continue;
            const QString problem = produce(picture, dir, scale);
            if (!problem.isEmpty()) {
                std::fprintf(stderr, "assetgen: %s%s: %s\n", picture.fileName, scale == 2 ? " at 2x" : "",
                             qPrintable(problem));
                ++failures;
                continue;
            }
            const QString name = QString::fromLatin1(picture.fileName);
            written << (scale == 1 ? name : doubleName(picture));
        }
    return failures;
}

// The film frames, named as the trainer reads them.
int writeFilm(const QString& target) {
    if (!QDir().mkpath(target)) {
        std::fprintf(stderr, "assetgen: cannot create directory %s\n", qPrintable(target));
        return 1;
    }
    const QDir dir(target);
    int failures = 0;
    // Each frame at its own size and, beside it, at twice the pixels for screens at a scale of 2.
    const QString base = QStringLiteral(".bmp");
    for (const FilmFrame& frame : cellFilm()) {
        const QString finer = frame.fileName.chopped(base.size()) + QStringLiteral("@2x.bmp");
        for (const auto& [name, draw, size] : {std::tuple{frame.fileName, frame.draw, QSize(241, 161)},
                                               std::tuple{finer, frame.drawDouble, QSize(482, 322)}}) {
            const QImage image = draw();
            const QString path = dir.filePath(name);
            QString problem =
                image.size() == size ? writeBmp24(image, path) : QStringLiteral("drawn at the wrong size");
            if (!problem.isEmpty()) {
                QFile::remove(path);
                std::fprintf(stderr, "assetgen: %s: %s\n", qPrintable(name), qPrintable(problem));
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--film")
        return writeFilm(QString::fromLocal8Bit(argv[2]));
    // The picture loaders' fuzz targets start from small pictures of the course.
    if (argc == 3 && QByteArray(argv[1]) == "--fuzz-seeds")
        return writeFuzzSeeds(QString::fromLocal8Bit(argv[2])) == 0 ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <output-dir>\n       assetgen --film <film-dir>\n       "
                             "assetgen --fuzz-seeds <seed-dir>\n");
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
    // The course embeds its catalogue; the equation trainer, a program of its own, embeds its own few.
    const std::vector<Picture> course = catalogue();
    const std::vector<Picture> trainer = equationTrainerPictures();
    QSet<QString> names;
    for (const std::vector<Picture>* pictures : {&course, &trainer})
        for (const Picture& picture : *pictures) {
            const QString name = QString::fromLatin1(picture.fileName);
            if (names.contains(name)) {
                std::fprintf(stderr, "assetgen: %s is in the catalogue twice\n", picture.fileName);
                ++failures;
            }
            names.insert(name);
        }
    QStringList courseFiles;
    QStringList trainerFiles;
    failures += produceAll(course, dir, courseFiles) + produceAll(trainer, dir, trainerFiles);
    if (failures > 0) {
        std::fprintf(stderr, "assetgen: %d picture(s) could not be written to %s\n", failures,
                     qPrintable(target));
        return 1;
    }
    for (const auto& [files, listName] : {std::pair{courseFiles, QStringLiteral("pictures.qrc")},
                                          std::pair{trainerFiles, QStringLiteral("trainer_pictures.qrc")}})
        if (const QString problem = writeResourceList(files, dir, listName); !problem.isEmpty()) {
            std::fprintf(stderr, "assetgen: cannot write the resource list %s: %s\n", qPrintable(listName),
                         qPrintable(problem));
            return 1;
        }
    std::printf("assetgen: %zu pictures in %lld ms\n", course.size() + trainer.size(),
                static_cast<long long>(timer.elapsed()));
    return 0;
}
