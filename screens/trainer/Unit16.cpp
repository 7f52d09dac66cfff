#include "Unit16.h"

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"
#include "screens/common/SignMark.h"

#include "formula/Spoken.h"
#include "ui/Button.h"
#include "ui/Colors.h"

#include "ui/Announcements.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Legibility.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"
#include "ui/Timer.h"

#include <algorithm>
#include <vector>

using namespace controls;

namespace {

using trainer::Verdict;

constexpr int kBlinkMs = 350;

// A metal as a screen reader says it: by its name, as a chemist reads its symbol.
QString spokenMetal(const QString& symbol) {
    return formula::spokenForm(symbol);
}
constexpr int kExplanationMs = 8000;

// The row's buttons: 33 × 33, one every 40 pixels from the left.
QRect metalButtonPlace(int place) {
    return {32 + 40 * (place - 1), 48, 33, 33};
}

} // namespace

TForm16::TForm16() : app::Screen(16) {
    buildDesign();
    film_ = std::make_unique<trainer::CellFilm>(*this, *Image2);
    connectHandlers();
}

TForm16::~TForm16() = default;

void TForm16::buildDesign() {
    Image1 = sharedBackground();
    QWidget* on = client();
    const ui::FontSpec prompt = arial(24, ui::clWhite);
    const ui::FontSpec chosen = arial(19, ui::clYellow);
    const ui::FontSpec feedback = arial(16, ui::clWhite);
    const ui::FontSpec cellCaption = arial(19, ui::clWhite);
    const ui::FontSpec electrodeName = arial(19, ui::clBlack);

    // In design order: a later control lies on top where their boxes meet.
    Label1 = addLabel(on, "Label1", {208, 8}, prompt, QStringLiteral("Ряд активности металлов:"));
    buildActivityRow();
    Label3 = addLabel(on, "Label3", {160, 96}, arial(19, ui::clWhite),
                      QStringLiteral("Из выше приведенных элементов выберите"));
    Label2 = addLabel(on, "Label2", {48, 128}, prompt, QStringLiteral("анод:"));
    Label5 = addLabel(on, "Label5", {120, 128}, chosen, {});
    // The two headings on one line, each chosen metal on its heading's baseline.
    Label4 = addLabel(on, "Label4", {520, 128}, prompt, QStringLiteral("катод: "));
    Label6 = addLabel(on, "Label6", {600, 128}, chosen, {});
    standOnLineOf(Label5, Label2);
    standOnLineOf(Label6, Label4);
    Button1 = new ui::Button(client(), "Button1", {64, 168, 75, 25}, QStringLiteral("выбор"));
    Button2 = new ui::Button(client(), "Button2", {560, 168, 75, 25}, QStringLiteral("выбор"));
    // Both read "выбор"; a screen reader tells them apart.
    Button1->setAccessibleName(QStringLiteral("выбор анода"));
    Button2->setAccessibleName(QStringLiteral("выбор катода"));
    Label7 = addLabel(on, "Label7", {264, 152}, arial(16, ui::lessonRed()), QStringLiteral("не правильно!"));
    Label8 =
        addLabel(on, "Label8", {192, 176}, feedback, QStringLiteral("потенциал анода < потенциала катода"));
    Label10 = addLabel(on, "Label10", {184, 176}, feedback,
                       QStringLiteral("потенциал катода более положит, чем у анода"));
    Label9 = addLabel(on, "Label9", {248, 200}, feedback, QStringLiteral("см. таблицу потенциалов"));

    ui::Picture cell = ui::Picture::embedded(QStringLiteral("cell.bmp"));
    Image2 = addPicture(on, "Image2", {248, 240, 241, 161},
                        cell.describedAs(QStringLiteral(
                            "Гальванический элемент: два металлических электрода в растворе серной кислоты")),
                        false);
    // The electrodes' signs are marks beside the tops of their plates, above the vessel's rim.
    Label15 = new SignMark(on, "Label15", {268, 251, 22, 22}, {11, 11}, 12, cellCaption);
    Label15->setCaption(QStringLiteral("-"));
    Label14 = new SignMark(on, "Label14", {429, 251, 22, 22}, {11, 11}, 12, cellCaption);
    Label14->setCaption(QStringLiteral("+"));
    Label12 = addLabel(on, "Label12", {192, 376}, cellCaption, QStringLiteral("Анод"));
    Label13 = addLabel(on, "Label13", {512, 376}, cellCaption, QStringLiteral("Катод"));
    Label16 = addLabel(on, "Label16", {296, 368}, electrodeName, {});
    Label17 = addLabel(on, "Label17", {392, 368}, electrodeName, {}); // level with the other plate's

    auto glyphButton = [this](const char* name, QRect place, const char* glyph) {
        auto* button = new ui::SpeedButton(client(), name, place);
        button->setFlat(true);
        button->setGlyph(ui::Picture::embedded(QString::fromLatin1(glyph)));
        return button;
    };
    SpeedButton17 = glyphButton("SpeedButton17", {336, 416, 23, 22}, "film_play.bmp");
    SpeedButton18 = glyphButton("SpeedButton18", {368, 416, 23, 22}, "film_rewind.bmp");
    SpeedButton17->setToolTip(QStringLiteral("Показать работу элемента"));
    SpeedButton18->setToolTip(QStringLiteral("К началу"));

    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"), kBlinkMs);
    Timer2 = new ui::Timer(this, QStringLiteral("Timer2"), kBlinkMs);
    Timer3 = new ui::Timer(this, QStringLiteral("Timer3"), kBlinkMs);
    Timer4 = new ui::Timer(this, QStringLiteral("Timer4"), kExplanationMs);
    // The prompts blink from start-up on, unseen until the first choose button: the screen's
    // showing stops them.
    Timer1->start();
    Timer2->start();

    for (ui::Label* hidden : {Label7, Label8, Label10, Label9})
        hidden->Hide();
    showCell(false);
}

void TForm16::buildActivityRow() {
    const ui::FontSpec symbol{QStringLiteral("Times New Roman"), 21, false, false, ui::clNavy};
    // Created in the order of their design names, whatever their places in the row.
    for (int number = 1; number <= trainer::kRowLength; ++number) {
        const QString name = QStringLiteral("SpeedButton%1").arg(number);
        const auto& row = trainer::activityRow();
        const trainer::Metal& metal = *std::find_if(row.begin(), row.end(), [&name](const trainer::Metal& m) {
            return name == QLatin1String(m.button);
        });
        auto* button = new ui::SpeedButton(client(), name, metalButtonPlace(metal.place),
                                           QString::fromLatin1(metal.caption));
        ui::FontSpec font = symbol;
        if (!metal.pickable)
            font.color = ui::clRed;
        button->setFontSpec(font);
        if (metal.pickable)
            button->OnClick = [this, caption = QString::fromLatin1(metal.caption)] { metalClick(caption); };
        metalButtons.at(static_cast<std::size_t>(number - 1)) = button;
    }
    // A screen reader walks the row in the order it is seen, from the most active metal on: raised
    // one by one in that order, the buttons stand so among the window's controls (they do not
    // overlap one another, and nothing made before them lies over the row).
    std::vector<ui::SpeedButton*> inRow(metalButtons.begin(), metalButtons.end());
    std::sort(inRow.begin(), inRow.end(),
              [](const ui::SpeedButton* a, const ui::SpeedButton* b) { return a->x() < b->x(); });
    for (ui::SpeedButton* button : inRow)
        button->raise();
}

void TForm16::connectHandlers() {
    OnShow = [this] { FormShow(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Timer1->OnTimer = [this] { blinkPrompt(*Label2); };
    Timer2->OnTimer = [this] { blinkPrompt(*Label4); };
    Timer3->OnTimer = [this] { Timer3Timer(); };
    Timer4->OnTimer = [this] { Timer4Timer(); };
    SpeedButton17->OnClick = [this] {
        film_->setCouple(spokenMetal(Label16->caption()), spokenMetal(Label17->caption()));
        film_->play();
    };
    SpeedButton18->OnClick = [this] { film_->rewind(); };
}

// The student always arrives at still, white prompts, with no feedback and no cell; the chosen
// electrodes, the selection mode and a running film carry on.
void TForm16::FormShow() {
    for (ui::Timer* timer : {Timer1, Timer2, Timer3, Timer4})
        timer->stop();
    for (ui::Label* feedback : {Label7, Label8, Label9, Label10})
        feedback->Hide();
    showCell(false);
    Label2->setFontColor(ui::clWhite);
    Label4->setFontColor(ui::clWhite);
}

// A choose button freezes whatever feedback is on screen as it stands, and admits one pick.
void TForm16::Button1Click() {
    Timer1->start();
    Timer2->stop();
    Timer3->stop();
    Timer4->stop();
    Label5->setCaption({});
    SelectionMode = 1;
    PickCount = 0;
    // The blinking prompt says where to pick; a screen reader hears it once.
    ui::announce(*this, ui::spokenTextOf({Label1, Label2}));
}

void TForm16::Button2Click() {
    Timer1->stop();
    Timer2->start();
    Timer3->stop();
    Timer4->stop();
    Label6->setCaption({});
    SelectionMode = 2;
    PickCount = 0;
    ui::announce(*this, ui::spokenTextOf({Label1, Label4}));
}

void TForm16::metalClick(const QString& metal) {
    if (PickCount != 0)
        return;
    if (SelectionMode == 1) {
        Label5->setCaption(metal);
        Label16->setCaption(metal);
        Label2->setFontColor(ui::clWhite);
        Timer1->stop();
        apply(trainer::judgeCouple(metal, Label6->caption()), Electrode::Anode);
    } else if (SelectionMode == 2) {
        Label6->setCaption(metal);
        Label17->setCaption(metal);
        Label4->setFontColor(ui::clWhite);
        Timer2->stop();
        apply(trainer::judgeCouple(Label5->caption(), metal), Electrode::Cathode);
    }
    // A click before any choose button only uses up the pick.
    ++PickCount;
}

void TForm16::apply(Verdict verdict, Electrode picked) {
    // A screen reader hears the pick, then what it led to.
    const ui::Label& prompt = picked == Electrode::Anode ? *Label2 : *Label4;
    const ui::Label& chosen = picked == Electrode::Anode ? *Label5 : *Label6;
    const QString pick =
        prompt.caption().trimmed() + QLatin1Char(' ') + spokenMetal(chosen.caption()) + QLatin1Char('.');
    switch (verdict) {
    case Verdict::Pending:
        ui::announce(*this, pick);
        return;
    case Verdict::Right:
        // Feedback from an earlier wrong pick, frozen by the choose button, stays beside the cell.
        // The cell is told at rest: a film played for an earlier couple may have left its last frame,
        // described with that couple's metals, on show.
        showCell(true);
        ui::announce(*this, QStringLiteral("%1 %2. %3 %4, %5 %6.")
                                .arg(pick, film_->stillDescription(), Label12->caption(),
                                     spokenMetal(Label16->caption()), Label13->caption().toLower(),
                                     spokenMetal(Label17->caption())));
        return;
    case Verdict::Wrong:
        // A cell standing from an earlier right couple must not carry the wrong metal's name.
        showCell(false);
        Label7->Show();
        Label8->setShown(picked == Electrode::Anode);
        Label10->setShown(picked == Electrode::Cathode);
        Label9->Show();
        Timer3->start();
        Timer4->start();
        // Said once, while the headline blinks; it stays on the window's status line after the
        // explanation has gone from view.
        ui::announce(*this, pick + QLatin1Char(' ') + ui::spokenTextOf({Label7, Label8, Label10, Label9}));
        return;
    }
}

void TForm16::blinkPrompt(ui::Label& prompt) {
    prompt.setFontColor(BlinkPhase == 0 ? ui::clYellow : ui::clRed);
    BlinkPhase = 1 - BlinkPhase;
}

void TForm16::Timer3Timer() {
    Label7->setShown(BlinkPhase == 0);
    BlinkPhase = 1 - BlinkPhase;
}

// Its later ticks find the lines hidden already.
void TForm16::Timer4Timer() {
    Label8->Hide();
    Label9->Hide();
    Label10->Hide();
}

void TForm16::showCell(bool shown) {
    for (QWidget* part : std::initializer_list<QWidget*>{Label12, Label13, Label14, Label15, Label16, Label17,
                                                         Image2, SpeedButton17, SpeedButton18})
        part->setVisible(shown);
}
