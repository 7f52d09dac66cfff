#include "People.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <memory>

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

// A credits list is a few hundred bytes: more than this is not a credits list, and is not read
// whole (a file of megabytes once took gigabytes and brought the course down).
constexpr qint64 readAtMost = 64 * 1024;
// No name, place or year is longer than this; a longer one would not fit any window.
constexpr int fieldAtMost = 200;

// One credits file, as its settings read it: from at most its first `readAtMost` bytes (up to the
// last whole line there), so a huge file costs no more than a small one.
class CreditsFile {
public:
    explicit CreditsFile(const QString& path) : path_(path), base_(QFileInfo(path).absoluteDir()) {
        QFile file(path);
        if (file.size() <= readAtMost || !file.open(QIODevice::ReadOnly)) {
            settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
            return;
        }
        QByteArray start = file.read(readAtMost);
        start.truncate(start.lastIndexOf('\n') + 1);
        qWarning("Файл %s длиннее %lld КБ: прочитано только его начало, остальное пропущено",
                 qPrintable(QDir::toNativeSeparators(path)), readAtMost / 1024);
        if (copy_.open()) {
            copy_.write(start);
            copy_.close();
        }
        settings_ = std::make_unique<QSettings>(copy_.fileName(), QSettings::IniFormat);
    }

    // The value of `key` in `group`, cut to its first `fieldAtMost` characters; `otherwise` where
    // the file leaves it out or empty.
    QString text(const QString& group, const char* key, const QString& otherwise) const {
        QString value = settings_->value(group + QLatin1Char('/') + QLatin1String(key)).toString().trimmed();
        if (value.size() > fieldAtMost) {
            qWarning("В файле %s поле %s/%s длиннее %d знаков: оставлены первые %d",
                     qPrintable(QDir::toNativeSeparators(path_)), qPrintable(group), key, fieldAtMost,
                     fieldAtMost);
            value.truncate(fieldAtMost);
        }
        return value.isEmpty() ? otherwise : value;
    }
    // Relative photograph paths are taken from the file's own folder.
    const QDir& base() const { return base_; }

private:
    QString path_;
    QDir base_;
    QTemporaryFile copy_;
    std::unique_ptr<QSettings> settings_;
};

void readPerson(const CreditsFile& file, const QString& group, Person& person) {
    person.role = file.text(group, "role", person.role);
    person.surname = file.text(group, "surname", person.surname);
    person.firstName = file.text(group, "first_name", person.firstName);
    person.patronymic = file.text(group, "patronymic", person.patronymic);
    if (const QString photo = file.text(group, "photo", {}); !photo.isEmpty())
        person.photo = QDir::cleanPath(file.base().absoluteFilePath(photo));
}

// What the file says, over what `credits` held before.
void readInto(const QString& path, Credits& credits) {
    if (!QFileInfo(path).isReadable())
        return;
    const CreditsFile file(path);
    readPerson(file, QStringLiteral("Programmer1"), credits.programmer1);
    readPerson(file, QStringLiteral("Programmer2"), credits.programmer2);
    readPerson(file, QStringLiteral("Supervisor1"), credits.supervisor1);
    readPerson(file, QStringLiteral("Supervisor2"), credits.supervisor2);
    const QString course = QStringLiteral("Course");
    credits.institute = file.text(course, "institute", credits.institute);
    credits.university = file.text(course, "university", credits.university);
    credits.city = file.text(course, "city", credits.city);
    credits.year = file.text(course, "year", credits.year);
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
    Credits credits = anonymousCredits();
    readInto(iniFile, credits);
    return credits;
}

void setCreditsFile(std::optional<QString> iniFile) {
    chosenFile() = std::move(iniFile);
}

void loadCredits() {
    if (chosenFile()) {
        loaded() = readCredits(*chosenFile());
        return;
    }
    // The system's file first, the user's over it, as the settings look them up.
    Credits credits = anonymousCredits();
    readInto(QSettings(QSettings::IniFormat, QSettings::SystemScope, organisation, application).fileName(),
             credits);
    readInto(QSettings(QSettings::IniFormat, QSettings::UserScope, organisation, application).fileName(),
             credits);
    loaded() = credits;
}

const Credits& credits() {
    return loaded();
}

} // namespace app
