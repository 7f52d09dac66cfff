#include "support/Printing.h"

#include "ui/Fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRawFont>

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

} // namespace
