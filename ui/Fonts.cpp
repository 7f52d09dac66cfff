#include "Fonts.h"

#include "Messages.h"

#include <QFontDatabase>
#include <QHash>
#include <QTimer>

#include <cstdio>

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

// Where each stand-in comes from on Debian.
const QHash<QString, QString>& packages() {
    static const QHash<QString, QString> map{
        {QStringLiteral("Liberation Sans"), QStringLiteral("fonts-liberation")},
        {QStringLiteral("Liberation Serif"), QStringLiteral("fonts-liberation")},
        {QStringLiteral("PT Serif"), QStringLiteral("fonts-paratype")},
        {QStringLiteral("URW Gothic"), QStringLiteral("fonts-urw-base35")},
        {QStringLiteral("P052"), QStringLiteral("fonts-urw-base35")},
    };
    return map;
}

// Asked of the font library itself, which answers from its cache without loading a face.
bool fontLibraryHas(const QString& family) {
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), nullptr);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* found = pattern && wanted ? FcFontList(nullptr, pattern, wanted) : nullptr;
    const bool has = found && found->nfont > 0;
    if (found)
        FcFontSetDestroy(found);
    if (wanted)
        FcObjectSetDestroy(wanted);
    if (pattern)
        FcPatternDestroy(pattern);
    return has;
}

} // namespace

std::vector<MissingFace> missingFaces() {
    QStringList families = standIns().values();
    families.removeDuplicates();
    families.sort();
    std::vector<MissingFace> missing;
    for (const QString& family : families)
        if (!fontLibraryHas(family))
            missing.push_back({family, packages().value(family)});
    return missing;
}

QString missingFacesReport() {
    const std::vector<MissingFace> missing = missingFaces();
    if (missing.empty())
        return {};
    QStringList faces;
    QStringList wanted;
    for (const MissingFace& face : missing) {
        faces << QStringLiteral("%1 (пакет %2)").arg(face.family, face.package);
        if (!wanted.contains(face.package))
            wanted << face.package;
    }
    wanted.sort();
    return QStringLiteral("Не найдены шрифты, которыми написан текст программы: %1. Без них буквы могут "
                          "выглядеть как квадраты. Установите: apt install %2")
        .arg(faces.join(QStringLiteral(", ")), wanted.join(QLatin1Char(' ')));
}

void warnOfMissingFaces() {
    const QString report = missingFacesReport();
    if (report.isEmpty())
        return;
    std::fprintf(stderr, "%s\n", report.toLocal8Bit().constData());
    QTimer::singleShot(0, [report] { showMessage(report); });
}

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
