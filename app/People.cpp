#include "People.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace app {

namespace {

// The settings of the course live under this organisation and application name, so the user's file
// is ~/.config/tavrolin/credits.ini and the system's /etc/xdg/tavrolin/credits.ini.
const QString organisation = QStringLiteral("tavrolin");
const QString application = QStringLiteral("credits");

std::optional<QString>& chosenFile() {
    static std::optional<QString> file;
    return file;
}

Credits& loaded() {
    static Credits credits = anonymousCredits();
    return credits;
}

QString initial(const QString& name) {
    return name.isEmpty() ? QString() : name.left(1) + QLatin1Char('.');
}

QString joined(std::initializer_list<QString> parts, const QString& separator) {
    QStringList present;
    for (const QString& part : parts)
        if (!part.isEmpty())
            present << part;
    return present.join(separator);
}

void readPerson(QSettings& settings, const QString& group, const QDir& base, Person& person) {
    settings.beginGroup(group);
    auto text = [&](const char* key, const QString& otherwise = {}) {
        const QString value = settings.value(QLatin1String(key)).toString().trimmed();
        return value.isEmpty() ? otherwise : value;
    };
    person.role = text("role", person.role);
    person.surname = text("surname");
    person.firstName = text("first_name");
    person.patronymic = text("patronymic");
    if (const QString photo = text("photo"); !photo.isEmpty())
        person.photo = QDir::cleanPath(base.absoluteFilePath(photo));
    settings.endGroup();
}

Credits read(QSettings& settings) {
    Credits credits = anonymousCredits();
    const QDir base = QFileInfo(settings.fileName()).absoluteDir();
    readPerson(settings, QStringLiteral("Programmer1"), base, credits.programmer1);
    readPerson(settings, QStringLiteral("Programmer2"), base, credits.programmer2);
    readPerson(settings, QStringLiteral("Supervisor1"), base, credits.supervisor1);
    readPerson(settings, QStringLiteral("Supervisor2"), base, credits.supervisor2);
    settings.beginGroup(QStringLiteral("Course"));
    credits.institute = settings.value(QStringLiteral("institute")).toString().trimmed();
    credits.university = settings.value(QStringLiteral("university")).toString().trimmed();
    credits.city = settings.value(QStringLiteral("city")).toString().trimmed();
    credits.year = settings.value(QStringLiteral("year")).toString().trimmed();
    settings.endGroup();
    return credits;
}

} // namespace

QString Person::fullName() const {
    return isNamed() ? joined({firstName, patronymic, surname}, QStringLiteral(" ")) : role;
}

QString Person::listedName() const {
    return isNamed() ? joined({surname, firstName, patronymic}, QStringLiteral(" ")) : role;
}

QString Person::shortName() const {
    return isNamed() ? joined({surname, initial(firstName) + initial(patronymic)}, QStringLiteral(" "))
                     : role;
}

QString Credits::cityAndYear() const {
    return joined({city, year}, QStringLiteral(", "));
}

Credits anonymousCredits() {
    Credits credits;
    credits.programmer1.role = QStringLiteral("Разработчик программы");
    credits.programmer2.role = QStringLiteral("Разработчик программы");
    credits.supervisor1.role = QStringLiteral("Руководитель курса");
    credits.supervisor2.role = QStringLiteral("Научный руководитель");
    return credits;
}

Credits readCredits(const QString& iniFile) {
    if (!QFileInfo(iniFile).isReadable())
        return anonymousCredits();
    QSettings settings(iniFile, QSettings::IniFormat);
    return read(settings);
}

void setCreditsFile(std::optional<QString> iniFile) {
    chosenFile() = std::move(iniFile);
}

void loadCredits() {
    if (chosenFile()) {
        loaded() = readCredits(*chosenFile());
        return;
    }
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, organisation, application);
    loaded() = read(settings);
}

const Credits& credits() {
    return loaded();
}

} // namespace app
