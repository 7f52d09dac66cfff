/*
 * Asks Qt for the writable documents location and falls back to the home folder when that
 * directory does not exist.
 */
#include "FileFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace overview {

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace overview
