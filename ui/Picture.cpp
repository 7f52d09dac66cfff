#include "Picture.h"

#include "Error.h"
#include "Pictures.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QResource>

#include <algorithm>
#include <future>
#include <mutex>
#include <optional>

namespace ui {

struct Picture::Source {
    QString key;
    QSize size;
    // Reads the size where it is not known yet (an embedded picture's header, read when first asked).
    std::function<QSize()> measure;
    std::function<QImage(qreal)> make;
    QString description;
    QString spoken;               // empty: the description is read as it stands
    bool decodedAnywhere = false; // decoding needs no font or painter, so any thread may do it
    std::mutex guard;             // prepare() may decode on a worker thread
    QImage image;                 // made at `ratio`
    qreal ratio = 0;
    // An embedded picture's rows in the program's file, where it can be drawn from there (known
    // once it is measured), and whether it has a finer picture for a finer screen.
    std::optional<RowsInFile> rows;
    bool hasFiner = false;
    bool drawnFromFile = false;
};

namespace {

QHash<QString, std::shared_ptr<Picture::Source>>& known() {
    static QHash<QString, std::shared_ptr<Picture::Source>> sources;
    return sources;
}

} // namespace

namespace {

// Descriptions of embedded pictures not made yet, by key.
QHash<QString, QString>& waitingDescriptions() {
    static QHash<QString, QString> words;
    return words;
}

// Whether the program holds an embedded file, from the resource tree alone: asking the file itself
// reads its first bytes, and with them the pages of the program around them.
class ResourceFolder : public QResource {
public:
    using QResource::children;
    using QResource::QResource;
};

bool isEmbedded(const QString& key) {
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    return ResourceFolder(key.left(slash)).children().contains(key.mid(slash + 1));
}

// A screen at a scale of 2 gets the picture drawn at twice the pixels, where there is one: of the
// same kind, or a JPEG where a picture shown in place would be four times its bytes. Looked for
// only there.
QString finerPicture(const QString& key) {
    const qsizetype dot = key.lastIndexOf(QLatin1Char('.'));
    for (const QString& extension : {key.mid(dot), QStringLiteral(".jpg")})
        if (const QString candidate = key.left(dot) + QStringLiteral("@2x") + extension;
            isEmbedded(candidate))
            return candidate;
    return {};
}

} // namespace

void Picture::describeEmbedded(const QString& name, const QString& words) {
    const QString key = QStringLiteral(":/assets/") + name;
    if (auto found = known().constFind(key); found != known().constEnd()) {
        if ((*found)->description.isEmpty())
            (*found)->description = words;
        return;
    }
    waitingDescriptions().insert(key, words);
}

Picture Picture::embedded(const QString& name) {
    const QString key = QStringLiteral(":/assets/") + name;
    if (auto found = known().constFind(key); found != known().constEnd())
        return Picture(*found);
    if (!isEmbedded(key))
        throw Error(QStringLiteral("В программе нет рисунка «%1».").arg(name));
    // Its header alone tells the size, read when somebody first asks for it: the header of a
    // picture in the program's bytes brings the pages around it into the program's memory, which a
    // control that is hidden at start need not pay for. The pixels wait until a screen shows them.
    auto source = std::make_shared<Source>();
    source->key = key;
    source->measure = [key, self = source.get()] {
        self->hasFiner = !finerPicture(key).isEmpty();
        PictureHeader header = readPictureHeader(key);
        self->rows = std::move(header.rowsInFile);
        return header.size;
    };
    source->make = [key](qreal ratio) {
        if (ratio > 1.0)
            if (const QString finer = finerPicture(key); !finer.isEmpty()) {
                QImage picture = loadPicture(finer);
                picture.setDevicePixelRatio(2.0);
                return picture;
            }
        return loadPicture(key);
    };
    source->decodedAnywhere = true;
    source->description = waitingDescriptions().take(key);
    known().insert(key, source);
    return Picture(source);
}

Picture Picture::drawn(const QString& key, QSize size, std::function<QImage(qreal)> draw) {
    const QString fullKey = QStringLiteral("drawn:") + key;
    if (auto found = known().constFind(fullKey); found != known().constEnd())
        return Picture(*found);
    auto source = std::make_shared<Source>();
    source->key = fullKey;
    source->size = size;
    source->make = std::move(draw);
    known().insert(fullKey, source);
    return Picture(source);
}

Picture Picture::fromImage(const QImage& image) {
    auto source = std::make_shared<Source>();
    source->key = QStringLiteral("image:%1").arg(image.cacheKey());
    source->size = image.size() / image.devicePixelRatio();
    source->image = image;
    source->ratio = image.devicePixelRatio();
    source->make = [image](qreal) { return image; };
    return Picture(source);
}

namespace {

QSize sizeOf(Picture::Source& source) {
    const std::lock_guard lock(source.guard);
    if (source.measure) {
        source.size = source.measure();
        source.measure = nullptr;
    }
    return source.size;
}

} // namespace

QSize Picture::size() const {
    return source_ ? sizeOf(*source_) : QSize();
}

QString Picture::key() const {
    return source_ ? source_->key : QString();
}

QString Picture::description() const {
    return source_ ? source_->description : QString();
}

QString Picture::spoken() const {
    if (!source_)
        return {};
    return source_->spoken.isEmpty() ? source_->description : source_->spoken;
}

Picture& Picture::spokenAs(const QString& words) {
    if (source_)
        source_->spoken = words;
    return *this;
}

Picture& Picture::describedAs(const QString& words) {
    if (source_)
        source_->description = words;
    return *this;
}

const QImage& Picture::image(qreal devicePixelRatio) const {
    static const QImage none;
    if (!source_)
        return none;
    const std::lock_guard lock(source_->guard);
    // A picture made for a finer screen serves a coarser one as it is.
    if (source_->image.isNull() || source_->ratio < devicePixelRatio) {
        source_->image = source_->make(devicePixelRatio);
        source_->ratio = devicePixelRatio;
    }
    return source_->image;
}

namespace {

// The rows to draw the picture from at that scale, where it is drawn from the program's file.
std::optional<RowsInFile> rowsToDraw(Picture::Source& source, qreal devicePixelRatio) {
    sizeOf(source); // finds the rows
    const std::lock_guard lock(source.guard);
    if (devicePixelRatio > 1.0 && source.hasFiner)
        return std::nullopt;
    return source.rows;
}

} // namespace

bool Picture::isReady(qreal devicePixelRatio) const {
    if (!source_ || drawsFromFile(devicePixelRatio))
        return true;
    const std::lock_guard lock(source_->guard);
    return !source_->image.isNull() && source_->ratio >= devicePixelRatio;
}

bool Picture::drawsFromFile(qreal devicePixelRatio) const {
    return source_ && rowsToDraw(*source_, devicePixelRatio).has_value();
}

void Picture::draw(QPainter& painter, QPoint at, const QRect& exposed, qreal devicePixelRatio) const {
    if (!source_)
        return;
    if (const std::optional<RowsInFile> rows = rowsToDraw(*source_, devicePixelRatio)) {
        const QRect part = exposed.translated(-at).intersected(QRect(0, 0, rows->width, rows->height));
        if (part.isEmpty())
            return;
        // A band of rows at a time: what the program holds of the picture while it is drawn.
        constexpr int kBandRows = 16;
        QImage band(rows->width, std::min(kBandRows, part.height()), QImage::Format_RGB32);
        bool read = !band.isNull() && band.bytesPerLine() == rows->stride;
        for (int top = part.top(); read && top <= part.bottom(); top += band.height()) {
            const int count = std::min(band.height(), part.bottom() + 1 - top);
            read = readRows(*rows, top, count, band.bits());
            if (read)
                painter.drawImage(at + QPoint(part.left(), top), band,
                                  QRect(part.left(), 0, part.width(), count));
        }
        if (read) {
            const std::lock_guard lock(source_->guard);
            source_->drawnFromFile = true;
            return;
        }
        // The file gave out: drawn from the program's memory, as any other picture.
    }
    painter.drawImage(at, image(devicePixelRatio));
}

PictureCounts pictureCounts() {
    PictureCounts counts;
    for (const std::shared_ptr<Picture::Source>& source : known()) {
        ++counts.known;
        const QSize size = sizeOf(*source);
        counts.knownBytes += qint64(size.width()) * size.height() * 4;
        const std::lock_guard lock(source->guard);
        if (!source->image.isNull()) {
            ++counts.ready;
            counts.readyBytes += source->image.sizeInBytes();
        } else if (source->drawnFromFile) {
            ++counts.drawnFromFile;
            counts.drawnFromFileBytes += qint64(size.width()) * size.height() * 4;
        }
    }
    return counts;
}

void prepare(const std::vector<Picture>& pictures, qreal devicePixelRatio) {
    std::vector<const Picture*> decoded;
    std::vector<const Picture*> drawnHere;
    for (const Picture& picture : pictures) {
        if (picture.isReady(devicePixelRatio))
            continue;
        auto& list = picture.source_->decodedAnywhere ? decoded : drawnHere;
        if (std::none_of(list.begin(), list.end(), [&](const Picture* p) { return *p == picture; }))
            list.push_back(&picture);
    }
    // One worker decodes beside this thread, which meanwhile draws what needs fonts and painters.
    std::future<void> worker;
    if (!decoded.empty())
        worker = std::async(std::launch::async, [&decoded, devicePixelRatio] {
            for (const Picture* picture : decoded)
                picture->image(devicePixelRatio);
        });
    for (const Picture* picture : drawnHere)
        picture->image(devicePixelRatio);
    if (worker.valid())
        worker.get();
}

std::future<void> decodeAhead(std::vector<Picture> pictures, qreal devicePixelRatio) {
    std::erase_if(pictures, [devicePixelRatio](const Picture& picture) {
        return picture.isNull() || !picture.source_->decodedAnywhere || picture.isReady(devicePixelRatio);
    });
    // Nothing left to decode (the pictures are drawn from the program's file): no thread for it.
    if (pictures.empty()) {
        std::promise<void> done;
        done.set_value();
        return done.get_future();
    }
    return std::async(std::launch::async, [pictures = std::move(pictures), devicePixelRatio] {
        for (const Picture& picture : pictures)
            picture.image(devicePixelRatio);
    });
}

} // namespace ui
