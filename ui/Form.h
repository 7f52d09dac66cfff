#pragma once

#include "Picture.h"

#include <QMainWindow>

#include <functional>
#include <vector>

class QScrollArea;

namespace ui {

class Image;
class MainMenu;

// A top-level window of the design. Its controls are children of client(), placed at their design
// positions; the window is built hidden and moves between hidden and visible for the whole run.
class Form : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QSize designClientSize READ designClientSize)
    Q_PROPERTY(QSize designOuterSize READ designOuterSize)
    Q_PROPERTY(QPoint designPosition READ designPosition)
    Q_PROPERTY(bool centredOnDesktop READ isCentredOnDesktop)

public:
    explicit Form(const QString& name);
    ~Form() override;

    QWidget* client() const { return client_; }

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& text) { setWindowTitle(text); }
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    // The area below the menu bar, or the whole window with its frame and title bar ("outer").
    void setClientSize(QSize size);
    void setOuterSize(QSize size);
    QSize designClientSize() const { return clientSize_; }
    QSize designOuterSize() const { return outerSize_; }
    void setDesignPosition(QPoint topLeft);
    QPoint designPosition() const { return position_; }
    void centreOnDesktop() { centred_ = true; }
    bool isCentredOnDesktop() const { return centred_; }

    // The window's menu: its items exist from now on; installMenu() puts it on the window.
    MainMenu* mainMenu();
    void installMenu();

    // The screen operations every navigation is built from.
    void Show(); // visible and in front; On show runs only if it was hidden
    void Hide(); // invisible; everything else stays as it is
    // Hide, except on the main window, where it ends the program. When no screen is left visible
    // after a screen is hidden or closed, the main window is shown again.
    void Close();
    void ShowModal(); // shown with every other window blocked until it is hidden again

    // Escape closes the window, as it closes a dialog on every desktop.
    void setClosesOnEscape(bool on) { closesOnEscape_ = on; }
    bool closesOnEscape() const { return closesOnEscape_; }

    // Opens the window's menu bar at its first menu, for the keyboard (F10, Alt).
    void openMenuBar();

    void setMainWindow(bool on) { main_ = on; }
    bool isMainWindow() const { return main_; }
    // The main window was closed: the run is ending, and nothing brings it back.
    bool isEnding() const { return ending_; }

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void()> OnActivate;
    // Runs OnCreate; the registry calls it once, after the design is built.
    void runOnCreate();

    // Every picture the window's controls show.
    std::vector<Picture> pictures() const;
    // Those of the controls that are not hidden: what the window's first frame shows.
    std::vector<Picture> shownPictures() const;
    // The window's first showing makes at once only what its first frame shows; the pictures of its
    // hidden controls are left for getReady() (the main screen's, which start-up runs right after
    // that frame, before its script can bring any of them up).
    void leaveHiddenPicturesForGettingReady() { hiddenPicturesWait_ = true; }

    // Does beforehand, while nobody waits for it, what the window's first showing would otherwise
    // do on the spot: makes its pictures, loads the faces its texts are drawn in and draws it once
    // off screen. Nothing the student sees changes; a second call does nothing.
    void getReady();
    bool isReady() const { return ready_; }

    // The window as the design draws it (menu bar over client area, design size), whatever the
    // size of the desktop; for reviewing screens without a display.
    QImage snapshot();

signals:
    void hidden();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QSize designWindowSize() const; // client area plus menu bar
    void placeOnScreen();
    void fillMenuBar();
    void scrollClientArea();
    // Decodes or draws what the window's pictures still lack, the see-through ones cut out: of
    // every control, or of those not hidden.
    void preparePictures(bool hiddenToo);
    std::vector<Image*> imagesWithPictures(bool hiddenToo) const;
    // The sources of those images' pictures, in the same order.
    std::vector<Picture> pictureSources(bool hiddenToo) const;

    QScrollArea* scroller_ = nullptr;
    QWidget* client_;
    MainMenu* menu_ = nullptr;
    QColor color_;
    QSize clientSize_;
    QSize outerSize_;
    QPoint position_;
    bool centred_ = false;
    bool main_ = false;
    bool ready_ = false;
    bool hiddenPicturesWait_ = false;
    bool ending_ = false;
    bool placed_ = false;
    bool menuWanted_ = false;
    bool closesOnEscape_ = false;
    bool altAlone_ = false; // Alt pressed and nothing else since
};

} // namespace ui
