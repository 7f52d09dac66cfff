#include "AnswerTable.h"

#include "app/FormulaPicture.h"

#include "ui/Error.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Picture.h"

#include <algorithm>
#include <cmath>

namespace assessment {

Item text(const char* name, QPoint place, const QString& content, const ui::FontSpec& font) {
    return {Item::Kind::Text, name, QRect(place, QSize()), content, font};
}

Item formula(const char* name, QRect place, const QString& content, const ui::FontSpec& font) {
    return {Item::Kind::Formula, name, place, content, font};
}

Item inlineFormula(const char* name, QPoint lineStart, int width, const QString& content,
                   const ui::FontSpec& lineFont) {
    Item item = formula(name, app::inlineFormulaBox(lineStart, width, lineFont.pixels), content, lineFont);
    item.alignment = Qt::AlignLeft;
    item.lineTop = lineStart.y() - item.place.top();
    return item;
}

Item formulaOnRow(const char* name, QRect place, const QString& content, const ui::FontSpec& lineFont,
                  int rowTop) {
    Item item = inlineFormula(name, {place.left(), rowTop}, place.width(), content, lineFont);
    item.place |= place;
    item.lineTop = rowTop - item.place.top();
    return item;
}

Item radio(const char* name, QRect place, const QColor& background) {
    return {Item::Kind::Radio, name, place, {}, {}, background};
}

ui::FontSpec optionFormulaFont(const QColor& colour) {
    return app::formulaFont(17, colour);
}

void make(QWidget* parent, const std::vector<Item>& items) {
    for (const Item& item : items) {
        const QString name = QString::fromUtf8(item.name);
        switch (item.kind) {
        case Item::Kind::Text:
            controls::addLabel(parent, item.name, item.place.topLeft(), item.font, item.content);
            break;
        case Item::Kind::Formula:
            controls::addPicture(
                parent, item.name, item.place,
                item.lineTop
                    ? app::inlineFormulaPicture(item.content, item.place.size(), item.font, *item.lineTop,
                                                item.alignment)
                    : app::formulaPicture(item.content, item.place.size(), item.font, item.alignment),
                true);
            break;
        case Item::Kind::Radio:
            (new ui::RadioButton(parent, name, item.place))->setBackground(item.background);
            break;
        }
    }
}

std::vector<controls::Part> sentenceParts(QWidget& parent, const std::vector<Item>& items,
                                          const std::vector<const char*>& names) {
    std::vector<controls::Part> parts;
    for (const char* name : names) {
        const auto item = std::find_if(items.begin(), items.end(),
                                       [name](const Item& each) { return QByteArray(each.name) == name; });
        auto* control = parent.findChild<ui::Control*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
        if (item == items.end() || !control)
            throw ui::Error(QStringLiteral("no %1 to set in a sentence").arg(QString::fromUtf8(name)));
        if (item->kind == Item::Kind::Formula)
            parts.push_back(controls::formulaPart(static_cast<ui::Image*>(control), item->content));
        else
            parts.push_back(controls::words(static_cast<ui::Label*>(control)));
    }
    return parts;
}

ui::Panel* makeRadioPanel(QWidget* parent, const char* name, QRect place, const QColor& colour) {
    auto* panel = new ui::Panel(parent, QString::fromUtf8(name), place);
    panel->setBackground(colour);
    panel->setBevel(ui::Panel::Bevel::None);
    return panel;
}

ui::Image* makePicture(QWidget* parent, const char* name, QPoint place, const QString& file, Ground ground) {
    const ui::Picture picture = ui::Picture::embedded(file);
    return controls::addPicture(parent, name, QRect(place, picture.size()), picture,
                                ground == Ground::SeeThrough);
}

ui::Control& control(const ui::Form& screen, const QString& name) {
    auto* found = screen.findChild<ui::Control*>(name);
    if (!found)
        throw ui::Error(QStringLiteral("%1 has no control %2").arg(screen.objectName(), name));
    return *found;
}

ui::RadioButton& radioButton(const ui::Form& screen, const QString& name) {
    auto* found = qobject_cast<ui::RadioButton*>(&control(screen, name));
    if (!found)
        throw ui::Error(QStringLiteral("%1 of %2 is no radio button").arg(name, screen.objectName()));
    return *found;
}

void setShown(const ui::Form& screen, const std::vector<const char*>& names, bool shown) {
    for (const char* name : names)
        control(screen, QString::fromUtf8(name)).setShown(shown);
}

} // namespace assessment
