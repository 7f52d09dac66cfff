#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <future>

namespace ui {

// A font as the design names it: family, character height in pixels, style, colour, underline.
struct FontSpec {
    QString family = QStringLiteral("MS Sans Serif");
    int pixels = 11;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    bool underline = false;
};

// The installed, freely licensed family that stands in for a design family. Each one covers every
// Cyrillic letter; an unknown design family falls back to the stand-in for Arial.
QString installedFamily(const QString& designFamily);

// Every design family the program names, for checks that each stand-in is really installed.
const QStringList& designFamilies();

QFont makeFont(const FontSpec& wanted);

// Keeps Type 1 font files out of the program's font list: the URW faces are installed as OpenType
// too. Must come before the first text is measured; the program's set-up does it first thing.
void leaveOutType1Fonts();

// Reads the installed fonts on a worker thread, so that the main screen is made meanwhile.
std::future<void> startLoadingFonts();

} // namespace ui
