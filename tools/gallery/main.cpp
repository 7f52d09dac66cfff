// Renders screens to PNG at chosen moments of their scripts, offscreen and in virtual time, so
// anyone can see what a student sees without clicking through.
//
//   gallery [--out DIR] [--scale N] [--texts] [FormN[@ms,ms,...][+Control...]]...
//
// Each screen is shown on a freshly started program; its moments count from that showing (the main
// screen's from start-up). The controls named after "+" are clicked, in order, once the last moment
// is reached (Form23+RadioButton2 shows the verdict of an option), and the picture taken after them. Without
// a screen named, every screen is rendered once its script is done.
// --scale N renders the screens at a device pixel ratio of N, as a screen at that scale shows them
// (sharp pictures, text set at N times the pixels; OCR reads small text better so); --texts writes,
// beside the last picture of each screen, FormN.typed.txt (what its script types, a text a line)
// and FormN.shown.txt (every caption and formula in sight at that moment).

#include "app/Application.h"
#include "app/Screen.h"
#include "app/Screens.h"

#include "engine/RevealScript.h"
#include "ui/Control.h"
#include "ui/Image.h"

#include "ui/Launcher.h"
#include "ui/Messages.h"
#include "ui/Program.h"
#include "ui/VirtualClock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Request {
    int screen;
    std::vector<std::int64_t> moments;
    QStringList clicks;
};

// Launches and message boxes are noted on the console instead of happening.
class Console final : public ui::MessageSink, public ui::Launcher {
public:
    void message(const QString& text) override { std::printf("message: %s\n", qPrintable(text)); }
    void error(const QString& text) override { std::printf("error: %s\n", qPrintable(text)); }
    void launch(const QString& commandLine) override { std::printf("launch: %s\n", qPrintable(commandLine)); }
};

struct Options {
    QDir out{QStringLiteral("gallery")};
    bool texts = false;
};

constexpr std::int64_t finished = 60000; // every script is over by then

bool parse(const QString& word, Request& request) {
    static const QRegularExpression pattern(QStringLiteral("^Form(\\d+)(?:@([\\d,]+))?((?:\\+\\w+)*)$"));
    const auto match = pattern.match(word);
    if (!match.hasMatch())
        return false;
    request.screen = match.captured(1).toInt();
    if (request.screen < 1 || request.screen > 37)
        return false;
    for (const QString& moment : match.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts))
        request.moments.push_back(moment.toLongLong());
    if (request.moments.empty())
        request.moments.push_back(finished);
    request.clicks = match.captured(3).split(QLatin1Char('+'), Qt::SkipEmptyParts);
    return true;
}

bool writeLines(const QString& path, const QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    for (const QString& line : lines)
        file.write(line.toUtf8() + '\n');
    return true;
}

QStringList typedTexts(const app::Screen& screen) {
    QStringList texts;
    if (const engine::RevealScript* script = screen.revealScript())
        for (const QString& text : script->typedTexts())
            texts << text;
    return texts;
}

// Captions of the controls a student sees, and the formulas set by the typesetter, as plain text.
QStringList shownTexts(const app::Screen& screen) {
    static const QString formulaKey = QStringLiteral("drawn:formula:");
    QStringList texts;
    for (const ui::Control* control : screen.client()->findChildren<ui::Control*>()) {
        if (!control->isVisibleTo(&screen))
            continue;
        if (!control->caption().trimmed().isEmpty())
            texts << control->caption();
        if (const auto* image = qobject_cast<const ui::Image*>(control))
            if (image->source().key().startsWith(formulaKey))
                texts << image->source().description();
    }
    return texts;
}

int writeTexts(const app::Screen& screen, const QDir& out) {
    const QString name = QStringLiteral("Form%1").arg(screen.number());
    for (const auto& [suffix, lines] : {std::pair{QStringLiteral(".typed.txt"), typedTexts(screen)},
                                        std::pair{QStringLiteral(".shown.txt"), shownTexts(screen)}}) {
        const QString path = out.filePath(name + suffix);
        if (!writeLines(path, lines)) {
            std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}

int render(const Request& request, const Options& options) {
    const QDir& out = options.out;
    ui::ScopedVirtualClock clock;
    const auto screens = app::startUp();
    app::Screen& screen = app::screen(request.screen);
    screen.Show();
    std::int64_t at = 0;
    for (const std::int64_t moment : request.moments) {
        if (moment > at)
            clock->advance(moment - at);
        at = std::max(at, moment);
        QString name = QStringLiteral("Form%1-%2").arg(request.screen).arg(moment);
        if (moment == request.moments.back())
            for (const QString& click : request.clicks) {
                auto* control = screen.findChild<ui::Control*>(click);
                if (!control) {
                    std::fprintf(stderr, "gallery: Form%d has no %s\n", request.screen, qPrintable(click));
                    return 1;
                }
                control->click();
                QApplication::processEvents();
                name += QLatin1Char('+') + click;
            }
        const QString file = out.filePath(name + QStringLiteral(".png"));
        const QImage picture = screen.snapshot();
        if (!picture.save(file)) {
            std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return options.texts ? writeTexts(screen, out) : 0;
}

} // namespace

// The scale asked for, read before the application starts: the device pixel ratio of the screens
// is fixed by then.
int scaleAskedFor(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--scale")
            return std::clamp(QByteArray(argv[i + 1]).toInt(), 1, 4);
    return 1;
}

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int scale = scaleAskedFor(argc, argv);
    if (scale > 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    QApplication application(argc, argv);
    // Set up as the program is, so that its screens are drawn with the program's own font list.
    app::setUpApplication();
    Console console;
    ui::setMessageSink(&console);
    ui::setLauncher(&console);
    ui::setProgramEndHandler([] {});

    Options options;
    std::vector<Request> requests;
    const QStringList words = QApplication::arguments().mid(1);
    for (int i = 0; i < words.size(); ++i) {
        if (words[i] == QLatin1String("--out") && i + 1 < words.size()) {
            options.out = QDir(words[++i]);
            continue;
        }
        if (words[i] == QLatin1String("--scale") && i + 1 < words.size()) {
            ++i; // read before the application started
            continue;
        }
        if (words[i] == QLatin1String("--texts")) {
            options.texts = true;
            continue;
        }
        Request request;
        if (!parse(words[i], request)) {
            std::fprintf(
                stderr,
                "usage: gallery [--out DIR] [--scale N] [--texts] [FormN[@ms,ms,...][+Control...]]...\n");
            return 2;
        }
        requests.push_back(request);
    }
    if (requests.empty())
        for (int n = 1; n <= 37; ++n)
            requests.push_back({n, {finished}, {}});
    if (!options.out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "gallery: cannot make %s\n", qPrintable(options.out.path()));
        return 1;
    }
    for (const Request& request : requests)
        if (const int failed = render(request, options))
            return failed;
    return 0;
}
