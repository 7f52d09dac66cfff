/*
 * Turns the catalogue's question and option parts into plain text or HTML, with formulas as
 * Unicode in the first and as pictures in the second. richText() draws each formula under a name,
 * stores it in the caller's map and writes that name into an img tag. FormulaBrowser then looks
 * the name up in its own map when the document asks for the image, so the HTML and the map it was
 * built with belong together.
 */
#include "QuestionText.h"

#include "formula/Formula.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrl>

namespace overview {

namespace {

// The size of the words of the page the formulas stand in.
constexpr int kFormulaPixels = 16;

} // namespace

// Each part is tidied on its own and joined by one space; the last simplified() closes the double
// space an empty part would leave.
QString plainText(const std::vector<final_test::Part>& parts) {
    QStringList pieces;
    for (const final_test::Part& part : parts)
        pieces << (part.kind == final_test::Part::Kind::Formula ? formula::plainText(part.content)
                                                                : part.content.simplified());
    return pieces.join(QLatin1Char(' ')).simplified();
}

// Strips digits, a point and blanks at the start only: "3. Среда" becomes "Среда", while numbers
// further on stay.
QString plainQuestion(int number) {
    static const QRegularExpression ownNumber(QStringLiteral("^\\d+\\.\\s*"));
    return plainText(final_test::question(number).text).remove(ownNumber);
}

// Options count from 1, so option 1 reads options[0]; 0 or a number past the last option gives the
// "no answer" words instead of an index out of range.
QString plainOption(int number, int option) {
    const final_test::Question& question = final_test::question(number);
    if (option < 1 || option > int(question.options.size()))
        return QStringLiteral("нет ответа");
    return plainText({question.options[static_cast<size_t>(option - 1)]});
}

QString richText(const std::vector<final_test::Part>& parts, FormulaImages& images, qreal devicePixelRatio) {
    QStringList pieces;
    for (const final_test::Part& part : parts) {
        if (part.kind == final_test::Part::Kind::Text) {
            pieces << part.content.simplified().toHtmlEscaped();
            continue;
        }
        // The font is set in pixels, and naturalSize() measures with the same font that style
        // hands to render(), so picture and tag agree.
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(kFormulaPixels);
        const QSize size = formula::naturalSize(part.content, font);
        formula::Style style;
        style.font = font;
        // Named by the formula itself, so a formula met again on the page (the same answer in many
        // tests) is drawn once, not once per mention on the window's thread.
        const QString name =
            QStringLiteral("formula:%1-%2")
                .arg(QString::fromLatin1(
                    QCryptographicHash::hash(part.content.toUtf8(), QCryptographicHash::Sha1).toHex()))
                .arg(devicePixelRatio);
        if (!images.contains(name)) {
            QImage picture = formula::render(part.content, size, style, devicePixelRatio);
            picture.setDevicePixelRatio(devicePixelRatio);
            images[name] = picture;
        }
        pieces << QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" align=\"middle\" alt=\"%4\">")
                      .arg(name)
                      .arg(size.width())
                      .arg(size.height())
                      .arg(formula::plainText(part.content).toHtmlEscaped());
    }
    return pieces.join(QLatin1Char(' '));
}

} // namespace overview

namespace overview {

// The key is the whole name as richText() wrote it, such as "formula:<hash>-1.5". A name not in
// the map, or a resource that is not an image, goes to the base class.
QVariant FormulaBrowser::loadResource(int type, const QUrl& name) {
    if (const auto found = images.find(name.toString());
        type == QTextDocument::ImageResource && found != images.end())
        return found->second;
    return QTextBrowser::loadResource(type, name);
}

} // namespace overview
