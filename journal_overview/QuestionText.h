#pragma once

#include "final_test/Catalogue.h"

#include <QImage>
#include <QString>
#include <QTextBrowser>

#include <map>
#include <vector>

// The final test's questions as the teacher reads them beside their figures: from the catalogue the
// course's test screens are set from, the formulas set by the course's typesetter.
namespace overview {

// The words as the screens break them into lines, joined into one text; the formulas in Unicode.
QString plainText(const std::vector<final_test::Part>& parts);
// A question's words without the number the screen writes before them ("Среда, в которой ...").
QString plainQuestion(int number);
QString plainOption(int number, int option); // "нет ответа" for 0

// The typesetter's pictures of the formulas in a text, by the name the HTML gives them.
using FormulaImages = std::map<QString, QImage>;

// The same as HTML, each formula a picture the typesetter drew at the device pixel ratio given, so
// it is sharp on the screen it is shown on, put into `images`.
QString richText(const std::vector<final_test::Part>& parts, FormulaImages& images, qreal devicePixelRatio);

// A text that shows the formulas' pictures it is given.
class FormulaBrowser final : public QTextBrowser {
public:
    explicit FormulaBrowser(QWidget* parent) : QTextBrowser(parent) { setTabChangesFocus(true); }
    FormulaImages images;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace overview
