#include "Fonts.h"

#include <QFontDatabase>
#include <QHash>

#include <fontconfig/fontconfig.h>

namespace ui {

namespace {

// Why these: Liberation Sans and Serif keep the metrics of Arial and Times New Roman, so captions
// take the width the design gave them; PT Serif is a text serif drawn for Russian, close to Georgia
// in weight and width; URW Gothic is round and friendly like a comic hand, which no free comic face
// with Cyrillic is; for the calligraphic title face, P052's bold italic keeps a pen-drawn look
// while its capitals stay readable (the free chancery italic turns "ТАВРОЛИН" into flourishes).
const QHash<QString, QString>& standIns() {
    static const QHash<QString, QString> map{
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("@Arial Unicode MS"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Georgia"), QStringLiteral("PT Serif")},
        {QStringLiteral("Comic Sans MS"), QStringLiteral("URW Gothic")},
        {QStringLiteral("Monotype Corsiva"), QStringLiteral("P052")},
    };
    return map;
}

} // namespace

QString installedFamily(const QString& designFamily) {
    return standIns().value(designFamily, QStringLiteral("Liberation Sans"));
}

const QStringList& designFamilies() {
    static const QStringList names = standIns().keys();
    return names;
}

QFont makeFont(const FontSpec& wanted) {
    QFont font(installedFamily(wanted.family));
    font.setPixelSize(wanted.pixels);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void leaveOutType1Fonts() {
    static bool done = false;
    if (done)
        return;
    done = true;
    // The URW faces are installed both as OpenType and as Type 1, which takes longer to load and
    // is drawn worse at small sizes; the program's font list leaves Type 1 files out. Done before
    // the font list is read, on a configuration of our own that the font library then uses.
    static const char rule[] = "<fontconfig><selectfont><rejectfont>"
                               "<glob>*.t1</glob><glob>*.pfb</glob><glob>*.pfa</glob>"
                               "</rejectfont></selectfont></fontconfig>";
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule), FcTrue) &&
        FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration keeps its own reference
}

std::future<void> startLoadingFonts() {
    // Font engines belong to the thread that loads them, so the worker only reads the database,
    // which every thread shares.
    return std::async(std::launch::async, [] { QFontDatabase::families(); });
}

} // namespace ui
