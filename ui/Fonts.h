#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <future>
#include <vector>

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

// A stand-in family the font library cannot find, and the Debian package that brings it.
struct MissingFace {
    QString family;
    QString package;
};
// The stand-ins missing from the program's font list now (none where everything is installed).
std::vector<MissingFace> missingFaces();
// What the user is told about them: which faces, from which packages; empty when none is missing.
QString missingFacesReport();
// Without its faces every letter would be drawn as a box and nobody would know why: the report goes
// to the standard error stream at once and into a message box once the program runs.
void warnOfMissingFaces();

// Reads the installed fonts on a worker thread, so that the main screen is made meanwhile.
std::future<void> startLoadingFonts();

} // namespace ui
