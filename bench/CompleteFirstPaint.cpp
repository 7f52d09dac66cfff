#include "CompleteFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace {

void copyFile(const char* from, const char* to) {
    FILE* in = std::fopen(from, "r");
    FILE* out = in ? std::fopen(to, "w") : nullptr;
    char block[4096];
    for (std::size_t n; out && (n = std::fread(block, 1, sizeof block, in)) > 0;)
        std::fwrite(block, 1, n, out);
    if (out)
        std::fclose(out);
    if (in)
        std::fclose(in);
}

} // namespace

CompletePaint::CompletePaint(QWidget& window, std::function<void()> done)
    : window_(window), done_(std::move(done)) {
    qApp->installEventFilter(this);
}

CompletePaint::~CompletePaint() {
    qApp->removeEventFilter(this);
}

bool CompletePaint::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::Paint && object->isWidgetType() && !finished_) {
        auto* widget = static_cast<QWidget*>(object);
        if (widget == &window_ || window_.isAncestorOf(widget)) {
            painted_.insert(widget);
            // Qt paints the window and its controls in one pass and flushes the frame at its end:
            // a call queued now runs after both.
            if (!queued_) {
                queued_ = true;
                QTimer::singleShot(0, this, [this] { check(); });
            }
        }
    }
    return false;
}

// Every control the student can see on the window has been painted.
bool CompletePaint::complete() const {
    // The window itself gets no paint where its controls cover it whole.
    if (painted_.isEmpty())
        return false;
    for (QWidget* widget : window_.findChildren<QWidget*>())
        if (widget->isVisible() && !widget->visibleRegion().isEmpty() && !painted_.contains(widget))
            return false;
    return true;
}

QStringList CompletePaint::unpainted() const {
    QStringList names;
    for (QWidget* widget : window_.findChildren<QWidget*>())
        if (widget->isVisible() && !widget->visibleRegion().isEmpty() && !painted_.contains(widget))
            names << widget->objectName() + QLatin1Char(':') +
                         QLatin1String(widget->metaObject()->className());
    return names;
}

void CompletePaint::check() {
    queued_ = false;
    if (finished_ || !complete())
        return; // the next paint queues another check
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* connection = x11->connection();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    } else if (qEnvironmentVariableIsEmpty("BENCH_ALLOW_NON_X11")) {
        std::fprintf(stderr, "not on X11: the paint cannot be confirmed by the display\n");
        std::_Exit(2);
    }
    finished_ = true;
    done_();
}

EndAtCompleteFirstPaint::EndAtCompleteFirstPaint(QWidget& window)
    : watcher_(window, [this] {
          if (beforeLeaving)
              beforeLeaving();
          // Where the memory went, mapping by mapping, for comparing two programs' smaps.
          if (const char* path = std::getenv("BENCH_SMAPS"))
              copyFile("/proc/self/smaps", path);
          // Measured up to here: the process leaves at once, without the time it takes to tear down.
          std::fflush(nullptr);
          std::_Exit(0);
      }) {}
