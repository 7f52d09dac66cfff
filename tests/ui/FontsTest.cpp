#include "support/Printing.h"

#include "ui/Fonts.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFontInfo>
#include <QRawFont>

#include <fontconfig/fontconfig.h>

namespace {

// Every letter of the Russian alphabet in both cases, and the signs the lessons print.
QString lettersShown() {
    QString letters;
    for (char16_t c = u'А'; c <= u'я'; ++c)
        letters += QChar(c);
    return letters + QStringLiteral("Ёё«»–—№");
}

TEST(Fonts, EveryDesignFamilyIsDrawnWithAnInstalledFamilyThatHasEveryRussianLetter) {
    for (const QString& family : ui::designFamilies()) {
        for (const bool bold : {false, true}) {
            const QFont font = ui::makeFont({family, 19, bold, false});
            // Fontconfig may append the foundry: "URW Gothic [UKWN]".
            EXPECT_TRUE(QFontInfo(font).family().startsWith(ui::installedFamily(family)))
                << family.toStdString();
            const QRawFont raw = QRawFont::fromFont(font);
            for (const QChar letter : lettersShown())
                EXPECT_TRUE(raw.supportsCharacter(letter))
                    << family.toStdString() << " lacks U+" << std::hex << int(letter.unicode());
        }
    }
}

TEST(Fonts, FontSizesAreCharacterHeightsInPixels) {
    EXPECT_EQ(ui::makeFont({"Arial", 24}).pixelSize(), 24);
    EXPECT_EQ(ui::makeFont({"Monotype Corsiva", 48, true, true}).pixelSize(), 48);
}

// The installed file of a face, wherever the font packages put it.
QString fontFile(const QString& name) {
    QDirIterator files("/usr/share/fonts", {name}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

// Each design family with the face chosen to stand in for it and the file that face comes from:
// the one drawn must have that file's family, style and letter widths.
TEST(Fonts, EachDesignFamilyIsDrawnWithTheFaceChosenForIt) {
    struct Row {
        const char* design;
        bool bold;
        bool italic;
        const char* family;
        const char* file;
    };
    const std::vector<Row> rows{
        {"Arial", false, false, "Liberation Sans", "LiberationSans-Regular.ttf"},
        {"Arial", true, false, "Liberation Sans", "LiberationSans-Bold.ttf"},
        {"@Arial Unicode MS", false, false, "Liberation Sans", "LiberationSans-Regular.ttf"},
        {"MS Sans Serif", false, false, "Liberation Sans", "LiberationSans-Regular.ttf"},
        {"Times New Roman", false, false, "Liberation Serif", "LiberationSerif-Regular.ttf"},
        {"Times New Roman", false, true, "Liberation Serif", "LiberationSerif-Italic.ttf"},
        {"MS Serif", false, false, "Liberation Serif", "LiberationSerif-Regular.ttf"},
        {"Georgia", false, false, "PT Serif", "PTF55F.ttf"},
        {"Comic Sans MS", false, false, "URW Gothic", "URWGothic-Book.otf"},
        {"Monotype Corsiva", true, true, "P052", "P052-BoldItalic.otf"},
    };
    const QString sample = QStringLiteral("ТАВРОЛИН вернидал: коррозия Ёё");
    for (const Row& row : rows) {
        const std::string name =
            std::string(row.design) + (row.bold ? " bold" : "") + (row.italic ? " italic" : "");
        const QRawFont drawn = QRawFont::fromFont(ui::makeFont({row.design, 29, row.bold, row.italic}));
        const QString path = fontFile(row.file);
        ASSERT_FALSE(path.isEmpty()) << row.file << " is not installed";
        const QRawFont file(path, 29);
        ASSERT_TRUE(file.isValid()) << path.toStdString();
        EXPECT_EQ(drawn.familyName(), row.family) << name;
        EXPECT_EQ(drawn.familyName(), file.familyName()) << name;
        EXPECT_EQ(drawn.style(), file.style()) << name;
        EXPECT_EQ(drawn.weight(), file.weight()) << name;
        const QList<quint32> ours = drawn.glyphIndexesForString(sample);
        const QList<quint32> theirs = file.glyphIndexesForString(sample);
        ASSERT_EQ(ours.size(), theirs.size()) << name;
        const QList<QPointF> ourAdvances = drawn.advancesForGlyphIndexes(ours);
        const QList<QPointF> theirAdvances = file.advancesForGlyphIndexes(theirs);
        for (qsizetype i = 0; i < ours.size(); ++i)
            EXPECT_NEAR(ourAdvances[i].x(), theirAdvances[i].x(), 0.05) << name << " letter " << i;
    }
}

// The URW faces come as Type 1 files as well, which load slower and draw worse at small sizes;
// the program's font list holds their OpenType files only.
TEST(Fonts, TheUrwFacesComeFromTheirOpenTypeFilesOnly) {
    ui::leaveOutType1Fonts();
    for (const char* family : {"P052", "URW Gothic"}) {
        FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
        FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
        FcFontSet* found = FcFontList(nullptr, pattern, wanted);
        ASSERT_TRUE(found);
        EXPECT_GT(found->nfont, 0) << family;
        for (int i = 0; i < found->nfont; ++i) {
            FcChar8* file = nullptr;
            ASSERT_EQ(FcPatternGetString(found->fonts[i], FC_FILE, 0, &file), FcResultMatch);
            EXPECT_TRUE(QString::fromUtf8(reinterpret_cast<const char*>(file)).endsWith(".otf"))
                << family << ": " << file;
        }
        FcFontSetDestroy(found);
        FcObjectSetDestroy(wanted);
        FcPatternDestroy(pattern);
    }
}

// With a font library that finds no face at all, the user is told which faces are missing and
// which Debian packages bring them.
TEST(Fonts, MissingFacesAreNamedWithThePackagesThatBringThem) {
    ui::leaveOutType1Fonts();
    EXPECT_TRUE(ui::missingFacesReport().isEmpty()) << "every stand-in is installed here";
    FcConfig* installed = FcConfigReference(nullptr);
    FcConfig* empty = FcConfigCreate();
    ASSERT_TRUE(FcConfigSetCurrent(empty));
    const QString report = ui::missingFacesReport();
    FcConfigSetCurrent(installed);
    FcConfigDestroy(installed);
    FcConfigDestroy(empty);
    struct Face {
        const char* family;
        const char* package;
    };
    for (const Face& face : {Face{"Liberation Sans", "fonts-liberation"},
                             Face{"Liberation Serif", "fonts-liberation"}, Face{"PT Serif", "fonts-paratype"},
                             Face{"URW Gothic", "fonts-urw-base35"}, Face{"P052", "fonts-urw-base35"}})
        EXPECT_TRUE(report.contains(QStringLiteral("%1 (пакет %2)").arg(face.family, face.package)))
            << face.family << ": " << report.toStdString();
    EXPECT_TRUE(
        report.contains(QStringLiteral("apt install fonts-liberation fonts-paratype fonts-urw-base35")))
        << report.toStdString();
}

} // namespace
