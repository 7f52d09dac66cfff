/*
 * Turns rows describing a test screen into widgets, then works on those widgets through their
 * design names. The names are the link between all the steps: a control gets its name when it is
 * made, and later calls find it by that name to show it, read it out or attach an answer. So the
 * controls must exist before any lookup. For screen readers, options are matched to radio buttons
 * by position, and each question's remaining text becomes the name of its group.
 */
#include "AnswerTable.h"

#include "app/FormulaPicture.h"

#include "formula/Spoken.h"

#include "ui/Accessibility.h"
#include "ui/Announcements.h"
#include "ui/Error.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/RadioButton.h"
#include "ui/ReadingGroups.h"
#include "ui/Typography.h"

#include <QAccessible>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace assessment {

// The size stays empty because making the label uses only the top-left corner of the place.
Item text(const char* name, QPoint place, const QString& content, const ui::FontSpec& font) {
    return {Item::Kind::Text, name, QRect(place, QSize()), content, font};
}

Item formula(const char* name, QRect place, const QString& content, const ui::FontSpec& font) {
    return {Item::Kind::Formula, name, place, content, font};
}

Item inlineFormula(const char* name, QPoint lineStart, int width, const QString& content,
                   const ui::FontSpec& lineFont) {
    // The box starts from the line's place but may reach above it, so the line's top is kept
    // relative to the box: a line at y 100 in a box from y 94 gives 6.
    Item item = formula(name, app::inlineFormulaBox(lineStart, width, lineFont.pixels), content, lineFont);
    item.alignment = Qt::AlignLeft;
    item.lineTop = lineStart.y() - item.place.top();
    return item;
}

Item formulaOnRow(const char* name, QRect place, const QString& content, const ui::FontSpec& lineFont,
                  int rowTop) {
    Item item = inlineFormula(name, {place.left(), rowTop}, place.width(), content, lineFont);
    // Uniting the two boxes can raise the top, so the line's top is worked out again. With a row
    // at 200, an inline box from 195 and a design box from 190, the offset changes from 5 to 10
    // and the baseline stays on the row.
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
        case Item::Kind::Text: {
            ui::Label* label =
                controls::addLabel(parent, item.name, item.place.topLeft(), item.font, item.content);
            // The label is shifted from where it stands, so this must run only once. Three blanks
            // of 4 pixels at x 100 move it to 88, and its first word then starts at 100.
            if (item.wordsAtPlace)
                label->setBeforeMeasure([label] {
                    const QString& words = label->caption();
                    qsizetype leading = 0;
                    // The bound check comes first, so an empty or all-blank caption ends the count
                    // without reading past its end.
                    while (leading < words.size() && words.at(leading) == QLatin1Char(' '))
                        ++leading;
                    label->move(label->x() -
                                    QFontMetrics(label->font()).horizontalAdvance(words.left(leading)),
                                label->y());
                });
            break;
        }
        case Item::Kind::Formula:
            // The test is whether a line top was given, not its value: an offset of 0 still sets
            // the formula on a text line. Without one, the formula is placed in its box by
            // alignment alone.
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

// The parts follow the order of `names`, not of `items`. Each name needs both its row, which tells
// the kind and the formula's source, and its control, which must already be made directly on
// `parent`.
std::vector<controls::Part> sentenceParts(QWidget& parent, const std::vector<Item>& items,
                                          const std::vector<const char*>& names) {
    std::vector<controls::Part> parts;
    for (const char* name : names) {
        const auto item = std::find_if(items.begin(), items.end(),
                                       [name](const Item& each) { return QByteArray(each.name) == name; });
        auto* control = parent.findChild<ui::Control*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
        if (item == items.end() || !control)
            throw ui::Error(QStringLiteral("no %1 to set in a sentence").arg(QString::fromUtf8(name)));
        // The kind in the row decides the cast, which relies on `make` having built an image for a
        // formula and a label for a text. Radio buttons must not be named here.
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
    // The search goes down through all levels, so a radio button inside a panel is found from the
    // screen too.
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

namespace {

// What an option says to a screen reader: a formula's spoken form, and a text's too, since a text
// may be chemical symbols ("Zn", the alloy "Al - Mg"); as it is shown, its dashes dashes.
QString spokenOption(const Item& item) {
    // A formula that cannot be spoken lets its exception through to the caller; only plain texts
    // have a fallback.
    if (item.kind == Item::Kind::Formula)
        return formula::spokenForm(item.content);
    try {
        return formula::spokenForm(ui::typographic(item.content));
    } catch (const std::exception&) {
        return item.content; // a text the formula reader cannot take is read as it stands
    }
}

// The top of the line an option's text stands on, in the client area.
int rowTop(const Item& item, const QWidget& shown) {
    // A formula's picture starts above its line, so its own top would miss the row. A place from
    // 190 with a line top of 10 counts as row 200, like a label standing at 200.
    if (item.kind == Item::Kind::Formula && item.lineTop)
        return item.place.top() + *item.lineTop;
    return shown.y();
}

// A button in a panel has coordinates relative to that panel; mapping them to the client area
// makes them comparable with the texts beside it.
QRect inClientArea(const QWidget& control, const ui::Form& screen) {
    return QRect(control.mapTo(screen.client(), QPoint()), control.size());
}

// A radio button of the design has no caption: its option is the text or formula nearest to its
// right whose line begins within a few pixels of the button's top.
// Returns the options so named.
std::vector<QWidget*> nameOptionsByRow(const ui::Form& screen, const std::vector<Item>& items) {
    std::vector<QWidget*> options;
    // The limit is inclusive: a button whose top is at 100 accepts lines from 92 to 108.
    constexpr int sameRow = 8;
    for (ui::RadioButton* radio : screen.findChildren<ui::RadioButton*>()) {
        const QRect button = inClientArea(*radio, screen);
        const Item* nearest = nullptr;
        QWidget* nearestShown = nullptr;
        int nearestLeft = 0;
        for (const Item& item : items) {
            if (item.kind == Item::Kind::Radio)
                continue;
            QWidget* shown = screen.client()->findChild<QWidget*>(QString::fromUtf8(item.name));
            if (!shown || shown->x() < button.right() ||
                std::abs(rowTop(item, *shown) - button.top()) > sameRow)
                continue;
            // The strict comparison keeps the earlier item when two start at the same x.
            if (!nearest || shown->x() < nearestLeft) {
                nearest = &item;
                nearestShown = shown;
                nearestLeft = shown->x();
            }
        }
        // A button with no option on its row keeps the accessible name it had and adds nothing to
        // the result.
        if (!nearest)
            continue;
        radio->setAccessibleName(spokenOption(*nearest));
        ui::readAsLabelOf(*nearestShown, *radio);
        options.push_back(nearestShown);
    }
    return options;
}

// The controls of the client area that hold the named ones (a radio button's panel for the button).
std::vector<QWidget*> inClientArea(const ui::Form& screen, const std::vector<const char*>& names) {
    std::vector<QWidget*> held;
    for (const char* name : names) {
        QWidget* each = &control(screen, QString::fromUtf8(name));
        // Climbs from the named control to its ancestor directly on the client area. Four buttons
        // in one panel all lead to that panel, which the check below keeps only once, at the place
        // of its first mention.
        while (each->parentWidget() && each->parentWidget() != screen.client())
            each = each->parentWidget();
        if (std::find(held.begin(), held.end(), each) == held.end())
            held.push_back(each);
    }
    return held;
}

// A question's text: those of its texts and formulas that stand above its first option and are no
// option themselves.
QString questionText(const ui::Form& screen, const std::vector<Item>& items,
                     const std::vector<QWidget*>& members, const std::vector<QWidget*>& options) {
    // Starting from the largest int means that a question without buttons or panels counts all its
    // texts as question text.
    int firstOption = std::numeric_limits<int>::max();
    for (QWidget* member : members)
        if (qobject_cast<ui::RadioButton*>(member) || qobject_cast<ui::Panel*>(member))
            firstOption = std::min(firstOption, inClientArea(*member, screen).top());
    QStringList words;
    for (QWidget* member : members) {
        const auto item = std::find_if(items.begin(), items.end(), [member](const Item& each) {
            return member->objectName() == QLatin1String(each.name);
        });
        // Position alone is not enough: an option formula whose picture starts at 116 beside a
        // button at 120 lies above the first option, yet belongs to the answers. Panels match no
        // item and drop out, as do verdicts lower down.
        const bool option = std::find(options.begin(), options.end(), member) != options.end();
        if (item == items.end() || item->kind == Item::Kind::Radio || option || member->y() >= firstOption)
            continue;
        // Read whether or not the question is in view yet: its group is named before it comes up.
        words << (item->kind == Item::Kind::Formula ? spokenOption(*item) : item->content);
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

void makeQuestionsReadable(const ui::Form& screen, const std::vector<Item>& items,
                           const std::vector<std::vector<const char*>>& questions) {
    // Options are matched for the whole screen first, because each question's text is found by
    // leaving them out.
    const std::vector<QWidget*> options = nameOptionsByRow(screen, items);
    for (const std::vector<const char*>& names : questions) {
        const std::vector<QWidget*> members = inClientArea(screen, names);
        ui::readAsGroup(questionText(screen, items, members, options), members);
    }
}

// Keeps the order of `items` and compares names by their characters, so equal names match even
// from different arrays. Panels and pictures made without an item never appear in the result.
std::vector<const char*> unclaimed(const std::vector<Item>& items,
                                   const std::vector<std::vector<const char*>>& claimed) {
    std::vector<const char*> rest;
    for (const Item& item : items) {
        const bool taken =
            std::any_of(claimed.begin(), claimed.end(), [&item](const std::vector<const char*>& names) {
                return std::any_of(names.begin(), names.end(),
                                   [&item](const char* name) { return std::strcmp(name, item.name) == 0; });
            });
        if (!taken)
            rest.push_back(item.name);
    }
    return rest;
}

void announceAnswer(ui::Form& screen, const std::vector<const char*>& shown, const char* nextQuestion) {
    std::vector<QWidget*> controls;
    for (const char* name : shown)
        controls.push_back(&control(screen, QString::fromUtf8(name)));
    // The controls are passed on in the order of `shown`, so the caller lists them in the order
    // they should be heard.
    QString words = ui::spokenTextOf(controls);
    // One control of the next question is enough: it leads to its holder on the client area, and
    // from there to the group whose name is the question's text. If no group is found, only the
    // answer is announced.
    if (nextQuestion)
        if (QAccessibleInterface* group = ui::readingGroupOf(*inClientArea(screen, {nextQuestion}).front()))
            words += QLatin1Char(' ') + group->text(QAccessible::Name);
    ui::announce(screen, words);
}

// A name the screen lacks throws midway, after the names before it have already been switched.
void setShown(const ui::Form& screen, const std::vector<const char*>& names, bool shown) {
    for (const char* name : names)
        control(screen, QString::fromUtf8(name)).setShown(shown);
}

} // namespace assessment
