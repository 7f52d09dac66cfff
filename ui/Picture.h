#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <vector>

class QPainter;

namespace ui {

// A picture as the screens name it: its size is known without its pixels (an embedded one's is read
// from its header the first time it is asked for), its pixels are decoded or drawn the first time a
// control needs them, and every control that shows the same picture shares them.
class Picture {
public:
    Picture() = default;
    // A picture embedded in the executable as ":/assets/<name>"; throws ui::Error if there is none.
    static Picture embedded(const QString& name);
    // What the embedded picture of that name shows, given to it when it is first made (or now, if
    // it is made already and nobody described it): describing a picture reads nothing of it.
    static void describeEmbedded(const QString& name, const QString& words);
    // A picture drawn on demand at `size` (times the device pixel ratio it is asked for). Pictures
    // made with the same key are one picture.
    static Picture drawn(const QString& key, QSize size, std::function<QImage(qreal devicePixelRatio)> draw);
    // A picture that is there already (a film frame read from a file).
    static Picture fromImage(const QImage& image);

    bool isNull() const { return !source_; }
    QSize size() const;
    QString key() const;
    // What the picture shows, in words, for screen readers; empty where nobody said.
    QString description() const;
    Picture& describedAs(const QString& words);
    // The description as a speech synthesiser is to say it, where that differs from how it is
    // written (a formula in words); the description itself otherwise.
    QString spoken() const;
    Picture& spokenAs(const QString& words);

    // The pixels, decoded or drawn now if they are not yet.
    const QImage& image(qreal devicePixelRatio = 1.0) const;
    // Ready to be drawn: made, or drawn from the program's file.
    bool isReady(qreal devicePixelRatio = 1.0) const;

    // Whether drawing the picture reads its rows from the program's file, holding none of its
    // pixels (the window's own copy is the only one): an embedded picture stored as it is shown, at
    // a scale it has no finer picture for.
    bool drawsFromFile(qreal devicePixelRatio = 1.0) const;
    // Draws the part of the picture inside `exposed` with the picture's top-left corner at `at`.
    void draw(QPainter& painter, QPoint at, const QRect& exposed, qreal devicePixelRatio = 1.0) const;

    bool operator==(const Picture& other) const { return source_ == other.source_; }

    struct Source;

private:
    friend void prepare(const std::vector<Picture>& pictures, qreal devicePixelRatio);
    friend std::future<void> decodeAhead(std::vector<Picture> pictures, qreal devicePixelRatio);
    explicit Picture(std::shared_ptr<Source> source) : source_(std::move(source)) {}
    std::shared_ptr<Source> source_;
};

// How many pictures the program knows and how many have their pixels made, with the bytes those
// take: what the start-up benchmark reports.
struct PictureCounts {
    int known = 0;
    int ready = 0;
    qint64 readyBytes = 0;
    int drawnFromFile = 0; // drawn at least once without being made
    qint64 drawnFromFileBytes = 0;
    qint64 knownBytes = 0; // had every picture been made at its own size
};
PictureCounts pictureCounts();

// Makes ready, side by side on at most two threads, the pictures that are not ready yet.
void prepare(const std::vector<Picture>& pictures, qreal devicePixelRatio = 1.0);

// Starts decoding, on a worker thread, the embedded pictures among these that are not ready yet, so
// that a window's first showing finds them ready (or waits only for the rest). Wait for the result
// before the pictures' lifetime ends.
std::future<void> decodeAhead(std::vector<Picture> pictures, qreal devicePixelRatio = 1.0);

} // namespace ui
