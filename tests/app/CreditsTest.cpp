/*
 * Starts the course again with different credits files and checks what the supervisors' menu
 * items, the window captions and the cards then show. A test writes its photographs and
 * credits.ini into one temporary directory, restartWith saves the text and hands its path to
 * restartReading, and that rebuilds the screens. Only after this may a test take references to
 * forms and labels, since a restart destroys the earlier ones. The path of the credits file is
 * program-wide state, so the fixture sets it back when it goes.
 */
#include "support/Printing.h"
#include "support/Program.h"
#include "support/StudentInput.h"

#include "app/People.h"

#include "screens/shell/Unit17.h"
#include "screens/shell/Unit18.h"
#include "screens/shell/Unit19.h"
#include "screens/shell/Unit20.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/Picture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using testing_support::ProgramTest;

// The roles that stand where no name is configured.
const QString developer = QStringLiteral("Разработчик программы");
const QString courseHead = QStringLiteral("Руководитель курса");
const QString scientificHead = QStringLiteral("Научный руководитель");

// The course started again with a credits file written for the test.
class Credits : public ProgramTest {
protected:
    // The body runs before dir_ is destroyed, so the program stops pointing at the temporary file
    // before that file is deleted.
    ~Credits() override { app::setCreditsFile(QString()); }

    QString file(const QString& name) const { return dir_.filePath(name); }
    // A failed ASSERT leaves only this helper, not the test that called it: the test then goes on
    // with the screens it already had.
    void restartWith(const QByteArray& ini) {
        QFile out(file(QStringLiteral("credits.ini")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(ini);
        // Closing flushes the buffered text to disk, so the restart below reads the whole file.
        out.close();
        restartReading(file(QStringLiteral("credits.ini")));
    }
    void restartReading(const QString& ini) {
        // The old screens go first, so two sets never live side by side, and the path is set
        // before startUp because the tests expect the new captions as soon as it returns.
        screens.reset();
        app::setCreditsFile(ini);
        screens = app::startUp();
    }
    // A photograph of one colour, so that what the card shows can be told from the portrait.
    void writePhotograph(const QString& name, QSize size, const QColor& colour) const {
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(colour);
        ASSERT_TRUE(photo.save(file(name)));
    }

    // The casts are unchecked: each number must stay paired with the class of the screen that
    // bears it.
    TForm17& programmers() const { return static_cast<TForm17&>(form(17)); }
    TForm18& supervisor1() const { return static_cast<TForm18&>(form(18)); }
    TForm19& supervisor2() const { return static_cast<TForm19&>(form(19)); }
    TForm20& about() const { return static_cast<TForm20&>(form(20)); }

    // The captions of the supervisors' items: on the main menu, then on every section menu that
    // has them (found under their parent, whatever its design name).
    QStringList supervisorItems() const {
        QStringList captions{control<ui::MenuItem>(1, "N11").caption(),
                             control<ui::MenuItem>(1, "N12").caption()};
        // Screen 1 is skipped in this walk because its two items already head the list. The search
        // matches part of a caption, so "Руководители" is found, and so is a person's item reading
        // "Научный руководитель", which adds nothing unless it has items of its own.
        for (const app::Screen* screen : screens->all())
            for (const ui::MenuItem* item : screen->findChildren<ui::MenuItem*>())
                if (screen->number() != 1 &&
                    item->caption().toLower().contains(QStringLiteral("руководител")))
                    for (const ui::MenuItem* person : item->items())
                        captions << person->caption();
        return captions;
    }
    // Keeps the order within the pair: {a, b} taken twice gives a, b, a, b, so two supervisors
    // swapped on a single menu fail the comparison.
    static QStringList repeated(const QStringList& pair, int times) {
        QStringList all;
        for (int i = 0; i < times; ++i)
            all << pair;
        return all;
    }
    // The picture the card shows once the student has opened it.
    static QImage shownOn(ui::Image& image) {
        image.window()->setVisible(true);
        return image.picture();
    }

    QTemporaryDir dir_;
};

TEST_F(Credits, WithoutAFileEveryCardAndMenuItemNamesTheRoleAndShowsTheDrawnPortrait) {
    // Nothing writes none.ini, so the course starts with a path to a file that does not exist.
    restartReading(file(QStringLiteral("none.ini")));
    // Fifteen pairs are the main menu's one and fourteen from section menus; a menu gained or lost
    // changes this number in each test that uses it.
    EXPECT_EQ(supervisorItems(), repeated({courseHead, scientificHead}, 15));
    EXPECT_EQ(supervisor1().caption(), courseHead);
    EXPECT_EQ(supervisor2().caption(), scientificHead);
    EXPECT_EQ(programmers().Label1->caption(), developer);
    EXPECT_EQ(programmers().Label2->caption(), developer);
    for (ui::Label* label : {about().Label5, about().Label9, about().Label6})
        EXPECT_EQ(label->caption(), "") << label->objectName().toStdString();
    // Neutral portraits: a figure, not a blank frame.
    const QImage portrait = shownOn(*programmers().Image2);
    EXPECT_EQ(portrait.size(), QSize(321, 376)); // as tall as the other programmer's
    // One point lies mid-width and low in the frame, the other near its top left corner; a frame
    // of one colour would make them equal.
    EXPECT_NE(portrait.pixelColor(160, 300), portrait.pixelColor(10, 10));
}

TEST_F(Credits, AFullFileNamesThePeopleOnMenusCaptionsAndCardsAndShowsTheirPhotographs) {
    writePhotograph(QStringLiteral("ivanova.bmp"), {640, 480}, QColor(0x20, 0x80, 0xC0));
    writePhotograph(QStringLiteral("kuznetsova.png"), {200, 300}, QColor(0xC0, 0x40, 0x20));
    restartWith(R"([Programmer1]
surname=Иванова
first_name=Мария
patronymic=Сергеевна
photo=ivanova.bmp
[Programmer2]
surname=Смирнов
first_name=Олег
patronymic=Андреевич
[Supervisor1]
surname=Кузнецова
first_name=Елена
patronymic=Павловна
photo=kuznetsova.png
[Supervisor2]
role=Заведующий кафедрой
surname=Попов
first_name=Николай
patronymic=Иванович
[Course]
institute=Институт естественных наук
university=Уральский университет
city=Екатеринбург
year=2026
)");
    // The same person is written three ways: surname with initials on menus, first name first in a
    // supervisor's caption, surname first on the programmers' card. The role given for Supervisor2
    // appears in none of them, because a name takes its place.
    EXPECT_EQ(supervisorItems(), repeated({"Кузнецова Е.П.", "Попов Н.И."}, 15));
    EXPECT_EQ(supervisor1().caption(), "Елена Павловна Кузнецова");
    EXPECT_EQ(supervisor2().caption(), "Николай Иванович Попов");
    EXPECT_EQ(programmers().Label1->caption(), "Иванова Мария Сергеевна");
    EXPECT_EQ(programmers().Label2->caption(), "Смирнов Олег Андреевич");
    EXPECT_EQ(about().Label5->caption(), "Институт естественных наук");
    EXPECT_EQ(about().Label9->caption(), "Уральский университет");
    EXPECT_EQ(about().Label6->caption(), "Екатеринбург, 2026");

    // Each photograph fills its frame, whatever its own size (the programmers' two frames of one
    // height).
    const QImage first = shownOn(*programmers().Image2);
    // A 640×480 photograph fitted whole into this width would be only about 240 high, so the far
    // corner having its colour shows that no margin is left.
    EXPECT_EQ(first.size(), QSize(321, 376));
    for (const QPoint corner : {QPoint(0, 0), QPoint(320, 375)})
        EXPECT_EQ(first.pixelColor(corner), QColor(0x20, 0x80, 0xC0)) << corner.x();
    const QImage second = shownOn(*supervisor1().Image1);
    EXPECT_EQ(second.size(), QSize(484, 355));
    // Here the photograph is taller than wide: kept in proportion at height 355 it would be about
    // 236 wide and would not reach x = 483.
    EXPECT_EQ(second.pixelColor(483, 354), QColor(0xC0, 0x40, 0x20));
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(Credits, APartialFileNamesWhomItNamesAndLeavesTheRestToTheirRoles) {
    restartWith(R"([Supervisor2]
surname=Попов
first_name=Николай
[Course]
year=2026
)");
    // Without a patronymic the menu shows one initial and the caption has no doubled blank;
    // likewise a year without a city comes without the comma.
    EXPECT_EQ(supervisorItems(), repeated({courseHead, "Попов Н."}, 15));
    EXPECT_EQ(supervisor1().caption(), courseHead);
    EXPECT_EQ(supervisor2().caption(), "Николай Попов");
    EXPECT_EQ(programmers().Label1->caption(), developer);
    EXPECT_EQ(about().Label5->caption(), "");
    EXPECT_EQ(about().Label6->caption(), "2026");
}

// A huge file (a surname of millions of letters) is read only as far as a credits list goes, each
// field cut to what a window can hold, with a word about what was left out; the course goes on.
TEST_F(Credits, AHugeFileIsReadOnlyAsFarAsACreditsListGoesAndEveryFieldIsCut) {
    // The message handler is a plain function pointer, so the lambda cannot capture and needs a
    // static list; clearing it keeps a repeated run from seeing old warnings.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    const QByteArray longInstitute = QString(300, QChar(0x0418)).toUtf8(); // 300 × "И"
    // The order of sections matters: the institute (600 bytes) and the city come before the three
    // million letters, while Supervisor1 comes after them and must be lost.
    restartWith("[Course]\ninstitute=" + longInstitute + "\ncity=Екатеринбург\n[Programmer1]\nsurname=" +
                QByteArray(3'000'000, 'Z') + "\nfirst_name=Мария\n[Supervisor1]\nsurname=Кузнецова\n");
    // The earlier handler returns before the checks, so that later messages do not land in the
    // list.
    qInstallMessageHandler(before);
    // The 300 letters are cut to 200, counted in characters and not in their two-byte UTF-8 form.
    EXPECT_EQ(about().Label5->caption(), QString(200, QChar(0x0418)));
    EXPECT_EQ(about().Label6->caption(), "Екатеринбург");
    EXPECT_EQ(programmers().Label1->caption(), developer) << "the surname lies beyond what is read";
    EXPECT_EQ(supervisor1().caption(), courseHead);
    // Joined, because the checks ask only that the limit, the shortened field and the file's path
    // are mentioned, not in which warning.
    const QString all = warnings.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("64 КБ"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Course/institute"))) << all.toStdString();
    EXPECT_TRUE(all.contains(file(QStringLiteral("credits.ini")))) << all.toStdString();
}

TEST_F(Credits, AMissingOrUnreadablePhotographGivesWayToTheDrawnPortraitAndTheCourseGoesOn) {
    // The two failures differ: missing.jpg is never written, while broken.jpg opens but holds no
    // image.
    QFile broken(file(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    restartWith(R"([Programmer1]
surname=Иванова
photo=missing.jpg
[Supervisor2]
surname=Попов
photo=broken.jpg
)");
    const QImage portrait1 = ui::Picture::embedded(QStringLiteral("portrait_programmer1.bmp")).image();
    const QImage portrait2 = ui::Picture::embedded(QStringLiteral("portrait_supervisor2.bmp")).image();
    // Opened the student's way, from the main menu.
    testing_support::chooseFromMenuBar(form(1), {"Информация", "Программисты"});
    // The item reads just "Попов", as a surname without other names gets no initials.
    testing_support::chooseFromMenuBar(form(1), {"Информация", "Руководители", "Попов"});
    EXPECT_EQ(visibleScreens(), (std::vector<int>{1, 17, 19}));
    // QImage's comparison also fails on differing pixel formats, so both sides are converted to
    // one format and only the colours count.
    EXPECT_EQ(programmers().Image2->picture().convertToFormat(QImage::Format_RGB32),
              portrait1.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(supervisor2().Image1->picture().convertToFormat(QImage::Format_RGB32),
              portrait2.convertToFormat(QImage::Format_RGB32));
    // A lost photograph does not cost the name: the surname from the same section still stands on
    // the card.
    EXPECT_EQ(programmers().Label1->caption(), "Иванова");
    EXPECT_TRUE(messages.errors.isEmpty());
}

} // namespace
