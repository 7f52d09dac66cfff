#include "support/Printing.h"

#include "ui/Error.h"
#include "ui/Pictures.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// Files the fuzzers found to break a loader once, kept so that no loader breaks on them again:
// each is refused with its path and a reason, under the sanitizers too.
TEST(DamagedPictures, EveryFileTheFuzzersFoundIsRefusedWithItsPathAndAReason) {
    const QDir folder(QStringLiteral(DAMAGED_PICTURES_DIR));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << DAMAGED_PICTURES_DIR;
    for (const QString& name : files) {
        const QString path = folder.filePath(name);
        QString text;
        try {
            ui::loadPicture(path);
        } catch (const ui::Error& error) {
            text = error.text();
        }
        EXPECT_TRUE(text.contains(path)) << name.toStdString() << ": " << text.toStdString();
        EXPECT_GT(text.size(), path.size() + 30) << name.toStdString() << ": " << text.toStdString();
    }
}

} // namespace
