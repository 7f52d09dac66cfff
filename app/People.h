#pragma once

#include <QString>

#include <optional>

namespace app {

// One of the people who made the course. Without a configured surname the person is named by the
// role alone, so the course never shows a name nobody gave it.
struct Person {
    QString role;
    QString surname;
    QString firstName;
    QString patronymic;
    QString photo; // a picture file; empty: the drawn portrait

    bool isNamed() const { return !surname.isEmpty(); }
    // First name, patronymic, surname: a card's window caption.
    QString fullName() const;
    // Surname, first name, patronymic: the caption under a photograph.
    QString listedName() const;
    // Surname and initials: a menu item.
    QString shortName() const;
};

// Who made the course and where: the people on the cards and menus, and the about box's last lines.
struct Credits {
    Person programmer1;
    Person programmer2;
    Person supervisor1;
    Person supervisor2;
    QString institute;
    QString university;
    QString city;
    QString year;

    QString cityAndYear() const;
};

// The people by their roles only, with no names, places or photographs.
Credits anonymousCredits();

// Reads the credits from an INI file; whatever it leaves out stays anonymous. Relative photograph
// paths are taken from the file's folder.
Credits readCredits(const QString& iniFile);

// Where the credits are read from: by default the standard configuration places (the user's, then
// the system's, as QSettings looks them up); a test or an installer may name one file instead.
void setCreditsFile(std::optional<QString> iniFile);

// Reads the credits from where they are kept now; start-up calls it before it makes the screens.
void loadCredits();
// The credits read by the last start-up.
const Credits& credits();

} // namespace app
