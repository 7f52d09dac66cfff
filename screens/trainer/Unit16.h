#pragma once

#include "app/Screen.h"
#include "screens/trainer/ActivityRow.h"
#include "screens/trainer/CellFilm.h"

#include <array>
#include <memory>

namespace ui {
class Button;
class Image;
class Label;
class SpeedButton;
class Timer;
} // namespace ui

// The galvanic-couple trainer: the student chooses an anode and a cathode from the activity row;
// a right couple shows the cell, whose film can be played, a wrong one blinks "не правильно!" with
// the rule that was broken.
class TForm16 : public app::Screen {
    Q_OBJECT

public:
    TForm16();
    ~TForm16() override;

    // Which electrode the next metal pick sets: 0 neither yet, 1 the anode, 2 the cathode.
    int SelectionMode = 0;
    // Metal picks taken since the last press of a choose button; each press admits one.
    int PickCount = 0;
    // The phase the three blinkers share, 0 or 1.
    int BlinkPhase = 0;

    trainer::CellFilm& film() { return *film_; }

    ui::Image* Image1;
    ui::Label* Label1;
    std::array<ui::SpeedButton*, trainer::kRowLength> metalButtons{}; // SpeedButton1..16, by design name
    ui::Label* Label3;
    ui::Label* Label2;
    ui::Label* Label5;
    ui::Label* Label4;
    ui::Label* Label6;
    ui::Button* Button1;
    ui::Button* Button2;
    ui::Label* Label7;
    ui::Label* Label8;
    ui::Label* Label10;
    ui::Label* Label9;
    ui::Image* Image2;
    ui::Label* Label15;
    ui::Label* Label14;
    ui::Label* Label12;
    ui::Label* Label13;
    ui::Label* Label16;
    ui::Label* Label17;
    ui::SpeedButton* SpeedButton17;
    ui::SpeedButton* SpeedButton18;
    ui::Timer* Timer1;
    ui::Timer* Timer2;
    ui::Timer* Timer3;
    ui::Timer* Timer4;

private:
    enum class Electrode { Anode, Cathode };

    void buildDesign();
    void buildActivityRow();
    void connectHandlers();
    void FormShow();
    void Button1Click();
    void Button2Click();
    void metalClick(const QString& metal);
    void blinkPrompt(ui::Label& prompt);
    void Timer3Timer();
    void Timer4Timer();
    void apply(trainer::Verdict verdict, Electrode picked);
    void showCell(bool shown);

    std::unique_ptr<trainer::CellFilm> film_;
};
