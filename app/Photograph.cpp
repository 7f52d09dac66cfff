#include "Photograph.h"

#include "People.h"

#include "ui/Error.h"
#include "ui/Pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QtDebug>

namespace app {

namespace {

// BMP and JPEG as every picture of the course; other formats (PNG above all) through Qt's readers.
QImage readPhotograph(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("bmp") || extension == QLatin1String("jpg") ||
        extension == QLatin1String("jpeg"))
        return ui::loadPicture(path);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        throw ui::Error(
            QStringLiteral("Не удаётся загрузить рисунок «%1»: %2.").arg(path, reader.errorString()));
    return image;
}

QImage covering(const QImage& photo, QSize size) {
    const QImage scaled = photo.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Cut evenly left and right; from the bottom only, where a portrait's face is never.
    const int left = (scaled.width() - size.width()) / 2;
    return scaled.copy(QRect(QPoint(left, 0), size));
}

} // namespace

ui::Picture photographOf(const Person& person, const QString& portrait, QSize size) {
    const ui::Picture drawn = ui::Picture::embedded(portrait);
    if (person.photo.isEmpty())
        return drawn;
    const QString path = person.photo;
    const QString key = QStringLiteral("photograph:%1|%2x%3").arg(path).arg(size.width()).arg(size.height());
    ui::Picture picture = ui::Picture::drawn(key, size, [path, size, drawn](qreal ratio) {
        try {
            QImage photo = covering(readPhotograph(path), size * ratio);
            photo.setDevicePixelRatio(ratio);
            return photo;
        } catch (const ui::Error& error) {
            // A card without its photograph is still a card: the course goes on with the portrait.
            qWarning().noquote() << error.text();
            return drawn.image(ratio);
        }
    });
    picture.describedAs(person.fullName());
    return picture;
}

} // namespace app
