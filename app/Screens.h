#pragma once

#include <array>
#include <memory>

namespace app {
class Screen;
class RestAfterFirstFrame;
} // namespace app

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm14;
class TForm15;
class TForm16;
class TForm17;
class TForm18;
class TForm19;
class TForm20;
class TForm21;
class TForm22;
class TForm23;
class TForm24;
class TForm25;
class TForm26;
class TForm27;
class TForm28;
class TForm29;
class TForm30;
class TForm31;
class TForm32;
class TForm33;
class TForm34;
class TForm35;
class TForm36;
class TForm37;

// The program-wide references to the screens, valid from start-up to the end of the run.
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;
extern TForm7* Form7;
extern TForm8* Form8;
extern TForm9* Form9;
extern TForm10* Form10;
extern TForm11* Form11;
extern TForm12* Form12;
extern TForm13* Form13;
extern TForm14* Form14;
extern TForm15* Form15;
extern TForm16* Form16;
extern TForm17* Form17;
extern TForm18* Form18;
extern TForm19* Form19;
extern TForm20* Form20;
extern TForm21* Form21;
extern TForm22* Form22;
extern TForm23* Form23;
extern TForm24* Form24;
extern TForm25* Form25;
extern TForm26* Form26;
extern TForm27* Form27;
extern TForm28* Form28;
extern TForm29* Form29;
extern TForm30* Form30;
extern TForm31* Form31;
extern TForm32* Form32;
extern TForm33* Form33;
extern TForm34* Form34;
extern TForm35* Form35;
extern TForm36* Form36;
extern TForm37* Form37;

namespace app {

// All 37 screens. The main screen is made first and shown; the other 36 are made, hidden, in the
// order Form2 ... Form37 once the main screen has painted its first frame, or at once when anything
// asks for one of them or the student presses a key or a button before that; then, one screen per
// turn of the event loop, each gets ready for its first showing. Destroying the set ends their
// lives and empties the references.
class ScreenSet {
public:
    ScreenSet();
    ~ScreenSet();
    ScreenSet(const ScreenSet&) = delete;
    ScreenSet& operator=(const ScreenSet&) = delete;

    // Form<n>, 1-based.
    Screen& screen(int number) const;
    // In creation order.
    const std::array<Screen*, 37>& all() const;

    // Makes Form2 ... Form37 now, if they are not made yet.
    void makeTheRest() const;
    bool restMade() const { return restMade_; }
    // Every screen has got ready for its first showing (ui::Form::getReady), which they do one by
    // one in idle time once they are made.
    bool allReady() const;

private:
    void getReadyInTurn(std::size_t next) const;

    // Made on demand, so a const set may still complete itself.
    mutable std::array<Screen*, 37> screens_{};
    mutable bool restMade_ = false;
    std::unique_ptr<RestAfterFirstFrame> restTrigger_;
};

// Form<n> of the screens that are alive now.
Screen& screen(int number);

// Start-up: makes the main screen (its OnCreate running as it is made), makes it the main window and
// shows it; the other screens follow its first frame.
std::unique_ptr<ScreenSet> startUp();

} // namespace app
