#include "Screens.h"

#include "Keyboard.h"
#include "NavigationBar.h"
#include "People.h"
#include "PictureDescriptions.h"
#include "SectionMenu.h"

#include "screens/protection/Unit10.h"
#include "screens/protection/Unit11.h"
#include "screens/protection/Unit30.h"
#include "screens/protection/Unit5.h"
#include "screens/protection/Unit6.h"
#include "screens/protection/Unit7.h"
#include "screens/protection/Unit8.h"
#include "screens/protection/Unit9.h"
#include "screens/shell/Unit1.h"
#include "screens/shell/Unit17.h"
#include "screens/shell/Unit18.h"
#include "screens/shell/Unit19.h"
#include "screens/shell/Unit20.h"
#include "screens/shell/Unit28.h"
#include "screens/shell/Unit33.h"
#include "screens/shell/Unit34.h"
#include "screens/shell/Unit35.h"
#include "screens/shell/Unit4.h"
#include "screens/testing/Unit21.h"
#include "screens/testing/Unit22.h"
#include "screens/testing/Unit23.h"
#include "screens/testing/Unit24.h"
#include "screens/testing/Unit25.h"
#include "screens/testing/Unit26.h"
#include "screens/testing/Unit27.h"
#include "screens/testing/Unit29.h"
#include "screens/theory/Unit12.h"
#include "screens/theory/Unit13.h"
#include "screens/theory/Unit14.h"
#include "screens/theory/Unit15.h"
#include "screens/theory/Unit2.h"
#include "screens/theory/Unit3.h"
#include "screens/theory/Unit31.h"
#include "screens/theory/Unit32.h"
#include "screens/theory/Unit36.h"
#include "screens/theory/Unit37.h"
#include "screens/trainer/Unit16.h"

#include "ui/Accessibility.h"
#include "ui/Fonts.h"
#include "ui/Picture.h"
#include "ui/Timer.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <functional>

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;
TForm8* Form8 = nullptr;
TForm9* Form9 = nullptr;
TForm10* Form10 = nullptr;
TForm11* Form11 = nullptr;
TForm12* Form12 = nullptr;
TForm13* Form13 = nullptr;
TForm14* Form14 = nullptr;
TForm15* Form15 = nullptr;
TForm16* Form16 = nullptr;
TForm17* Form17 = nullptr;
TForm18* Form18 = nullptr;
TForm19* Form19 = nullptr;
TForm20* Form20 = nullptr;
TForm21* Form21 = nullptr;
TForm22* Form22 = nullptr;
TForm23* Form23 = nullptr;
TForm24* Form24 = nullptr;
TForm25* Form25 = nullptr;
TForm26* Form26 = nullptr;
TForm27* Form27 = nullptr;
TForm28* Form28 = nullptr;
TForm29* Form29 = nullptr;
TForm30* Form30 = nullptr;
TForm31* Form31 = nullptr;
TForm32* Form32 = nullptr;
TForm33* Form33 = nullptr;
TForm34* Form34 = nullptr;
TForm35* Form35 = nullptr;
TForm36* Form36 = nullptr;
TForm37* Form37 = nullptr;

namespace app {

namespace {

ScreenSet* alive = nullptr;

// Creates one screen, publishes its reference and runs its OnCreate, so that a screen created later
// already finds the earlier ones. The section menu and navigation bar are part of the screen's
// design like its other controls, so they are there before OnCreate.
template <typename T> Screen* make(T*& reference) {
    reference = new T;
    installSectionMenu(*reference);
    installNavigationBar(*reference);
    installKeyboard(*reference);
    reference->runOnCreate();
    return reference;
}

} // namespace

// The other screens are made once the main screen's first frame is painted, so that the student
// sees the course without waiting for them, but before anything the student does can open one: a
// key or button pressed before then makes them at once, and so does a main screen that is never
// painted, after a short while.
class RestAfterFirstFrame final : public QObject {
public:
    RestAfterFirstFrame(QWidget& mainScreen, std::function<void()> makeRest)
        : mainScreen_(mainScreen), makeRest_(std::move(makeRest)) {
        qApp->installEventFilter(this);
        fallback_.OnTimer = makeRest_;
        fallback_.start();
    }

    void stop() {
        qApp->removeEventFilter(this);
        fallback_.stop();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Paint:
            if (!queued_ && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->window() == &mainScreen_) {
                queued_ = true;
                // Queued behind the paint, which flushes the frame to the display first.
                QTimer::singleShot(0, this, makeRest_);
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::InputMethod:
            makeRest_();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kFallbackMs = 500;
    QWidget& mainScreen_;
    std::function<void()> makeRest_;
    bool queued_ = false;
    ui::Timer fallback_{this, QStringLiteral("restFallback"), kFallbackMs};
};

ScreenSet::ScreenSet() {
    // The fonts load while the main screen is made, which measures no text; they are needed only
    // once it is shown. Pictures are decoded when their screen is first shown.
    auto fonts = ui::startLoadingFonts();
    loadCredits();
    ui::installAccessibility();
    describePictures();
    alive = this;
    screens_[0] = make(Form1);
    // The main screen is shown first: what its first frame shows decodes while the fonts load. Its
    // hidden pictures wait until it is painted: they come up with its title, and getting the main
    // screen ready, the first thing done after that frame, makes them.
    Form1->leaveHiddenPicturesForGettingReady();
    auto mainPictures = ui::decodeAhead(Form1->shownPictures(), Form1->devicePixelRatioF());
    restTrigger_ = std::make_unique<RestAfterFirstFrame>(*Form1, [this] { makeTheRest(); });
    fonts.wait();
    mainPictures.wait();
}

void ScreenSet::makeTheRest() const {
    if (restMade_)
        return;
    restMade_ = true;
    // The watcher may be running this; it is only told to stop, and goes with the set.
    restTrigger_->stop();
    screens_[1] = make(Form2);
    screens_[2] = make(Form3);
    screens_[3] = make(Form4);
    screens_[4] = make(Form5);
    screens_[5] = make(Form6);
    screens_[6] = make(Form7);
    screens_[7] = make(Form8);
    screens_[8] = make(Form9);
    screens_[9] = make(Form10);
    screens_[10] = make(Form11);
    screens_[11] = make(Form12);
    screens_[12] = make(Form13);
    screens_[13] = make(Form14);
    screens_[14] = make(Form15);
    screens_[15] = make(Form16);
    screens_[16] = make(Form17);
    screens_[17] = make(Form18);
    screens_[18] = make(Form19);
    screens_[19] = make(Form20);
    screens_[20] = make(Form21);
    screens_[21] = make(Form22);
    screens_[22] = make(Form23);
    screens_[23] = make(Form24);
    screens_[24] = make(Form25);
    screens_[25] = make(Form26);
    screens_[26] = make(Form27);
    screens_[27] = make(Form28);
    screens_[28] = make(Form29);
    screens_[29] = make(Form30);
    screens_[30] = make(Form31);
    screens_[31] = make(Form32);
    screens_[32] = make(Form33);
    screens_[33] = make(Form34);
    screens_[34] = make(Form35);
    screens_[35] = make(Form36);
    screens_[36] = make(Form37);
    // The main screen too, for the faces of the buttons its title brings in.
    getReadyInTurn(0);
}

// One screen a turn, so that no turn of the event loop is long enough for a tick of the title or
// a click to wait noticeably. The turns belong to the watcher, so none is left once the set is gone.
void ScreenSet::getReadyInTurn(std::size_t next) const {
    QTimer::singleShot(0, restTrigger_.get(), [this, next] {
        screens_.at(next)->getReady();
        if (next + 1 < screens_.size())
            getReadyInTurn(next + 1);
    });
}

bool ScreenSet::allReady() const {
    return restMade_ && std::all_of(screens_.begin(), screens_.end(),
                                    [](const Screen* screen) { return screen->isReady(); });
}

ScreenSet::~ScreenSet() {
    restTrigger_.reset();
    alive = nullptr;
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it)
        delete *it;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
    Form9 = nullptr;
    Form10 = nullptr;
    Form11 = nullptr;
    Form12 = nullptr;
    Form13 = nullptr;
    Form14 = nullptr;
    Form15 = nullptr;
    Form16 = nullptr;
    Form17 = nullptr;
    Form18 = nullptr;
    Form19 = nullptr;
    Form20 = nullptr;
    Form21 = nullptr;
    Form22 = nullptr;
    Form23 = nullptr;
    Form24 = nullptr;
    Form25 = nullptr;
    Form26 = nullptr;
    Form27 = nullptr;
    Form28 = nullptr;
    Form29 = nullptr;
    Form30 = nullptr;
    Form31 = nullptr;
    Form32 = nullptr;
    Form33 = nullptr;
    Form34 = nullptr;
    Form35 = nullptr;
    Form36 = nullptr;
    Form37 = nullptr;
}

Screen& ScreenSet::screen(int number) const {
    if (number != 1)
        makeTheRest();
    return *screens_.at(static_cast<std::size_t>(number - 1));
}

const std::array<Screen*, 37>& ScreenSet::all() const {
    makeTheRest();
    return screens_;
}

Screen& screen(int number) {
    return alive->screen(number);
}

std::unique_ptr<ScreenSet> startUp() {
    auto screens = std::make_unique<ScreenSet>();
    Form1->setMainWindow(true);
    Form1->Show();
    return screens;
}

} // namespace app
