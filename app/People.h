#pragma once

#include <QString>

namespace app {

// The people who made the course, as the menus and cards name them.
struct Person {
    QString fullName;  // first name, patronymic, surname: a card's caption
    QString shortName; // surname and initials: a menu item's caption
};

inline const Person supervisor1{QStringLiteral("Анна Викторовна Петрова"), QStringLiteral("Петрова А.В.")};
inline const Person supervisor2{QStringLiteral("Игорь Михайлович Соколов"), QStringLiteral("Соколов И.М.")};

} // namespace app
