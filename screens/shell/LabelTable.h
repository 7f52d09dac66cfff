#pragma once

#include "ui/Fonts.h"
#include "ui/Label.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <initializer_list>

namespace shell {

// One static caption of an information screen as its design gives it, and the member that holds it.
template <typename Screen> struct LabelRow {
    ui::Label* Screen::*member;
    const char* name;
    QPoint place;
    const ui::FontSpec& font;
    QString text;
};

// Makes the labels in design order, so a later one lies on top where their boxes meet.
template <typename Screen> void makeLabels(Screen& screen, std::initializer_list<LabelRow<Screen>> rows) {
    for (const LabelRow<Screen>& row : rows)
        screen.*row.member = new ui::Label(screen.client(), row.name, row.place, row.font, row.text);
}

} // namespace shell
