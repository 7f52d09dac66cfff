#pragma once

#include "app/Screen.h"
#include "engine/RevealScript.h"

namespace ui {
class Image;
class Label;
} // namespace ui

// The alloying lesson: a small window typing a four-line definition.
class TForm9 : public app::Screen {
    Q_OBJECT

public:
    TForm9();
    engine::RevealScript& reveal() const { return *revealScript(); }

    ui::Image* Image1; // the band of the shared background from its row 64 down
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;

private:
    void buildDesign();
    void FormShow();
};
