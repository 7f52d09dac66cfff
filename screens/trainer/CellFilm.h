#pragma once

#include <QObject>
#include <QString>

#include <vector>

namespace ui {
class Image;
class Timer;
} // namespace ui

namespace trainer {

// The film of the working cell: a chain of step timers, `Timer5` to `Timer21` at 100 ms, each
// loading one frame file from the folder "Фильмы" beside the executable into the cell picture and
// handing on to the next. The frames are read afresh at every step, so a frame file that is
// missing or broken is reported when its turn comes; the pass ends there and the picture keeps
// the frame before it.
class CellFilm {
public:
    // The timers become children of `owner`, under their design names.
    CellFilm(QObject& owner, ui::Image& picture);

    // Starts a pass: its first frame comes 100 ms later, unless a pass is under way by then, which
    // then runs to its end alone. A second press before the first frame changes nothing.
    void play();
    // Stops the pass wherever it is and shows the first frame.
    void rewind();

    // The metals of the cell, as a screen reader names them, for the film's description: each
    // frame is described by the stage it shows (what dissolves, where the electrons go, what is
    // given off), and each stage is told to a screen reader as it begins.
    void setCouple(const QString& anode, const QString& cathode);
    // What the frame at `index` (of frameFiles()) shows, in words.
    QString description(std::size_t index) const;
    // The cell at rest in words: what a new right couple is told, whatever frame a pass left on show.
    const QString& stillDescription() const { return still_; }

    // The folder the frames are read from: "Фильмы" beside the executable, whatever the current
    // directory. Tests point it elsewhere.
    QString folder() const;
    void setFolder(const QString& folder) { folder_ = folder; }

    // The frame files in the order they are shown.
    static const std::vector<QString>& frameFiles();

private:
    void step(std::size_t index);
    void load(std::size_t index);

    ui::Image& picture_;
    QString still_; // the description of the cell at rest
    QString anode_;
    QString cathode_;
    std::vector<ui::Timer*> steps_;
    QString folder_; // empty: beside the executable
};

} // namespace trainer
