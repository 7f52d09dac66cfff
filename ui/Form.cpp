#include "Form.h"

#include "Image.h"

#include "Colors.h"
#include "Dispatch.h"
#include "Label.h"
#include "Menu.h"
#include "Program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

namespace ui {

namespace {

// Frame and title bar of the windows the design was drawn for: what an outer size includes beyond
// the client area.
constexpr QSize designFrame{8, 34};

// The program never runs without a window: once the handler that hid a screen has run, if no screen
// is visible any more (a close box, an "Ok" on the last one left), the main screen comes back as it
// was left. Checking afterwards leaves a handler that hides one screen and then shows another alone.
void bringBackTheMainScreenIfNoneIsVisible() {
    Form* mainScreen = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<Form*>(window);
        if (!form)
            continue;
        if (form->isVisible())
            return;
        if (form->isMainWindow())
            mainScreen = form;
    }
    if (mainScreen && !mainScreen->isEnding())
        mainScreen->Show();
}

QSize frameOnThisDesktop(QWidget& window) {
    window.winId(); // the platform window knows its frame once it exists
    const QSize measured = window.frameGeometry().size() - window.geometry().size();
    // A window manager may add its frame only once the window is mapped; until then, assume one
    // like the design's.
    return measured.isEmpty() && QGuiApplication::platformName() != QLatin1String("offscreen") ? designFrame
                                                                                               : measured;
}

// The scroll bars of a scrolling window are drawn in the classic flat style of the windows the
// design was made for, which is also drawn some ten times faster than the default style's shaded
// bars: those took up to 7 ms of a window's first showing.
QStyle* scrollBarStyle() {
    static QStyle* style = [] {
        QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"));
        if (classic)
            classic->setParent(qApp); // ends with the application
        return classic;
    }();
    return style;
}

} // namespace

Form::Form(const QString& name) : client_(new QWidget) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    setColor(clBtnFace);
}

// Controls keep their design places whatever the window's size; a window that must be smaller
// than its design (a small desktop, controls beyond an outer size) scrolls instead of cutting
// controls off. Only such windows pay for the scroll area.
void Form::scrollClientArea() {
    if (scroller_)
        return;
    scroller_ = new QScrollArea(this);
    if (QStyle* style = scrollBarStyle()) {
        scroller_->verticalScrollBar()->setStyle(style);
        scroller_->horizontalScrollBar()->setStyle(style);
    }
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(false);
    // The keyboard goes to the controls; Tab to one out of sight scrolls it into view.
    scroller_->setFocusPolicy(Qt::NoFocus);
    const QSize canvas = client_->size();
    takeCentralWidget();
    scroller_->setWidget(client_);
    client_->resize(canvas);
    setCentralWidget(scroller_);
    setColor(color_);
}

Form::~Form() = default;

void Form::setColor(const QColor& color) {
    color_ = color;
    for (QWidget* surface : {client_, scroller_ ? scroller_->viewport() : nullptr}) {
        if (!surface)
            continue;
        QPalette palette = surface->palette();
        palette.setColor(QPalette::Window, color);
        surface->setPalette(palette);
        surface->setAutoFillBackground(true);
    }
}

void Form::setClientSize(QSize size) {
    clientSize_ = size;
    outerSize_ = {};
    client_->resize(size);
}

void Form::setOuterSize(QSize size) {
    outerSize_ = size;
    clientSize_ = size - designFrame;
    client_->resize(clientSize_);
}

void Form::setDesignPosition(QPoint topLeft) {
    position_ = topLeft;
    centred_ = false;
}

MainMenu* Form::mainMenu() {
    if (!menu_)
        menu_ = new MainMenu(this);
    return menu_;
}

void Form::installMenu() {
    menuWanted_ = true;
    if (placed_)
        fillMenuBar();
}

// The bar's widgets are made when the window is first shown: start-up builds every menu's items,
// but only the screens a student opens pay for drawing them.
void Form::fillMenuBar() {
    if (!menu_ || !menuWanted_)
        return;
    menuBar()->clear();
    menu_->fill(*menuBar());
    if (!outerSize_.isEmpty()) {
        // An outer size holds the menu bar too.
        clientSize_ = outerSize_ - designFrame - QSize(0, menuBar()->sizeHint().height());
        client_->resize(clientSize_);
    }
}

QSize Form::designWindowSize() const {
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    return clientSize_ + QSize(0, menuHeight);
}

void Form::placeOnScreen() {
    QScreen* screen = QGuiApplication::screenAt(position_ + QPoint(40, 40));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize frame = frameOnThisDesktop(*this);
    fillMenuBar();

    // An outer-sized screen may hold controls beyond its window; it scrolls to them.
    QSize canvas = clientSize_;
    if (!outerSize_.isEmpty())
        canvas = canvas.expandedTo(client_->childrenRect().united(QRect(QPoint(), clientSize_)).size());
    client_->resize(canvas);

    const QSize window = designWindowSize().boundedTo(desktop.size() - frame);
    // Controls beyond the window, or a window cut down to the desktop, need scrolling.
    if (canvas != clientSize_ || window != designWindowSize())
        scrollClientArea();
    resize(window);
    const QSize outer = window + frame;
    QPoint topLeft = centred_ ? desktop.center() - QPoint(outer.width() / 2, outer.height() / 2) : position_;
    topLeft.setX(std::clamp(topLeft.x(), desktop.left(), desktop.left() + desktop.width() - outer.width()));
    topLeft.setY(std::clamp(topLeft.y(), desktop.top(), desktop.top() + desktop.height() - outer.height()));
    move(topLeft);
    placed_ = true;
}

void Form::Show() {
    ending_ = false;
    if (!placed_)
        placeOnScreen();
    if (isMinimized())
        showNormal();
    setVisible(true);
    raise();
    activateWindow();
}

void Form::Hide() {
    setVisible(false);
}

void Form::Close() {
    close();
}

void Form::ShowModal() {
    // A window that is already open cannot become modal; it is brought to the front instead.
    if (isVisible()) {
        Show();
        return;
    }
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    const auto connection = connect(this, &Form::hidden, &loop, &QEventLoop::quit);
    Show();
    if (isVisible())
        loop.exec();
    disconnect(connection);
    setWindowModality(Qt::NonModal);
}

void Form::runOnCreate() {
    dispatch(OnCreate);
}

QImage Form::snapshot() {
    if (!placed_)
        placeOnScreen();
    for (Label* label : client_->findChildren<Label*>())
        label->measure();
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    // At the screen's own scale, so that a snapshot on a screen at a scale of 2 shows what it shows.
    const qreal ratio = devicePixelRatioF();
    QImage picture((QSizeF(clientSize_ + QSize(0, menuHeight)) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(color_);
    QPainter painter(&picture);
    if (menuWidget()) {
        menuWidget()->resize(clientSize_.width(), menuHeight);
        menuWidget()->render(&painter, QPoint(), QRegion(),
                             QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    client_->render(&painter, QPoint(0, menuHeight));
    return picture;
}

std::vector<Image*> Form::imagesWithPictures(bool hiddenToo) const {
    std::vector<Image*> images;
    for (Image* image : findChildren<Image*>())
        if (image->hasPicture() && (hiddenToo || image->isVisibleTo(this)))
            images.push_back(image);
    return images;
}

std::vector<Picture> Form::pictureSources(bool hiddenToo) const {
    std::vector<Picture> sources;
    for (const Image* image : imagesWithPictures(hiddenToo))
        sources.push_back(image->source());
    return sources;
}

std::vector<Picture> Form::pictures() const {
    return pictureSources(true);
}

std::vector<Picture> Form::shownPictures() const {
    return pictureSources(false);
}

void Form::preparePictures(bool hiddenToo) {
    const std::vector<Picture> sources = pictureSources(hiddenToo);
    dispatch([&] { prepare(sources, devicePixelRatioF()); });
    for (Image* image : imagesWithPictures(hiddenToo))
        dispatch([image] { image->preparePicture(); });
}

void Form::getReady() {
    if (ready_)
        return;
    ready_ = true;
    preparePictures(true);
    const qreal ratio = devicePixelRatioF();
    // Every face and size the window's texts use, those of hidden and not yet typed texts too.
    for (const QWidget* control : findChildren<QWidget*>())
        QFontMetrics(control->font()).height();
    // Whatever else a first paint makes and keeps (the glyphs of the texts shown from the start,
    // the style's pieces) is made by drawing the client area once where nobody sees it.
    QImage scratch((QSizeF(client_->size()) * ratio).toSize(), QImage::Format_RGB32);
    scratch.setDevicePixelRatio(ratio);
    client_->render(&scratch);
}

void Form::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        dispatch(OnShow);
    // Every picture of the window is ready before its first frame, so none flashes in late; the
    // hidden ones too, unless getting ready is to make them.
    preparePictures(!hiddenPicturesWait_ || ready_);
    QMainWindow::showEvent(event);
}

void Form::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (event->spontaneous())
        return;
    emit hidden();
    if (!main_)
        QMetaObject::invokeMethod(qApp, &bringBackTheMainScreenIfNoneIsVisible, Qt::QueuedConnection);
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    if (main_) {
        ending_ = true;
        endProgram();
    }
}

void Form::openMenuBar() {
    if (!menuWidget() || menuBar()->actions().isEmpty())
        return;
    menuBar()->setFocus(Qt::MenuBarFocusReason);
    menuBar()->setActiveAction(menuBar()->actions().constFirst());
}

void Form::keyPressEvent(QKeyEvent* event) {
    altAlone_ = event->key() == Qt::Key_Alt && event->modifiers() == Qt::AltModifier;
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        openMenuBar();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && closesOnEscape_) {
        dispatch([this] { Close(); });
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Form::keyReleaseEvent(QKeyEvent* event) {
    // Alt pressed and let go alone opens the menus, where the style does not do it already.
    const bool styleDoesIt = style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, this) != 0;
    if (event->key() == Qt::Key_Alt && altAlone_ && !styleDoesIt)
        openMenuBar();
    altAlone_ = false;
    QMainWindow::keyReleaseEvent(event);
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        dispatch(OnActivate);
    return QMainWindow::event(event);
}

} // namespace ui
