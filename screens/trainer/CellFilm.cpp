#include "CellFilm.h"

#include "ui/Image.h"
#include "ui/Launcher.h"
#include "ui/Timer.h"

#include "ui/Announcements.h"
#include "ui/Pictures.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace trainer {

namespace {

constexpr int kFrameMs = 100;
constexpr int kFirstTimer = 5;

// The stages of the working cell, from the frame (an index of frameFiles()) at which each begins;
// "{anode}" and "{cathode}" stand for the metals.
struct Stage {
    std::size_t firstFrame;
    const char* words;
};
constexpr std::array<Stage, 3> stages{{
    {1, "Элемент работает: анод, {anode}, растворяется, его ионы переходят в раствор."},
    {6, "Электроны идут по проводу от анода, {anode}, к катоду, {cathode}, лампа горит."},
    {11, "На катоде, {cathode}, выделяется водород."},
}};

const Stage* stageAt(std::size_t index) {
    const Stage* shown = nullptr;
    for (const Stage& stage : stages)
        if (index >= stage.firstFrame)
            shown = &stage;
    return shown;
}

} // namespace

const std::vector<QString>& CellFilm::frameFiles() {
    // The still cell first, "00", then the sixteen frames of the reaction.
    static const std::vector<QString> files = [] {
        std::vector<QString> names{QStringLiteral("00.bmp")};
        for (int frame = 0; frame <= 15; ++frame)
            names.push_back(QStringLiteral("%1.bmp").arg(frame));
        return names;
    }();
    return files;
}

CellFilm::CellFilm(QObject& owner, ui::Image& picture)
    : picture_(picture), still_(picture.source().description()) {
    const std::size_t count = frameFiles().size();
    for (std::size_t index = 0; index < count; ++index) {
        const QString name = QStringLiteral("Timer%1").arg(kFirstTimer + static_cast<int>(index));
        auto* timer = new ui::Timer(&owner, name, kFrameMs);
        timer->OnTimer = [this, index] { step(index); };
        steps_.push_back(timer);
    }
}

QString CellFilm::folder() const {
    if (!folder_.isEmpty())
        return folder_;
    return QDir(ui::executableFolder()).filePath(QStringLiteral("Фильмы"));
}

void CellFilm::play() {
    steps_.front()->start();
}

void CellFilm::rewind() {
    for (ui::Timer* timer : steps_)
        timer->stop();
    load(0);
}

void CellFilm::setCouple(const QString& anode, const QString& cathode) {
    anode_ = anode;
    cathode_ = cathode;
}

QString CellFilm::description(std::size_t index) const {
    const Stage* stage = stageAt(index);
    if (!stage)
        return still_;
    return QString::fromUtf8(stage->words)
        .replace(QStringLiteral("{anode}"), anode_)
        .replace(QStringLiteral("{cathode}"), cathode_);
}

void CellFilm::step(std::size_t index) {
    // Play pressed during a pass starts a second one behind it; the pass under way runs to its end
    // alone, since two passes taking turns in one picture would only flicker.
    if (index == 0 &&
        std::any_of(steps_.begin() + 1, steps_.end(), [](const ui::Timer* t) { return t->isEnabled(); })) {
        steps_.front()->stop();
        return;
    }
    // Stopped before the load, so that a frame that cannot be read ends the pass with one report
    // instead of a new one every 100 ms.
    steps_.at(index)->stop();
    load(index);
    if (index + 1 < steps_.size())
        steps_.at(index + 1)->start();
}

void CellFilm::load(std::size_t index) {
    // The path is built afresh at every step: the folder may come and go while the program runs.
    const QDir dir(folder());
    const QString& name = frameFiles().at(index);
    QImage frame;
    // On a screen at a scale of 2 the frame drawn at twice the pixels keeps the cell as sharp as its
    // still picture; a folder without those frames shows the plain ones.
    const QString finer = dir.filePath(QFileInfo(name).completeBaseName() + QStringLiteral("@2x.bmp"));
    if (picture_.devicePixelRatioF() > 1.0 && QFileInfo::exists(finer)) {
        frame = ui::loadPicture(finer);
        frame.setDevicePixelRatio(2.0);
    } else {
        frame = ui::loadPicture(dir.filePath(name));
    }
    // The frame keeps the picture in what a screen reader walks, described by its stage.
    picture_.setPicture(ui::Picture::fromImage(frame).describedAs(description(index)));
    const Stage* stage = stageAt(index);
    if (stage && stage->firstFrame == index)
        ui::announceInTurn(*picture_.window(), description(index));
}

} // namespace trainer
