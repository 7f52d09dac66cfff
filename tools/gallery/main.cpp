// Renders screens to PNG at chosen moments of their scripts, offscreen and in virtual time, so
// anyone can see what a student sees without clicking through.
//
//   gallery [--out DIR] [FormN[@ms,ms,...]]...
//
// Each screen is shown on a freshly started program; its moments count from that showing (the main
// screen's from start-up). Without a screen named, every screen is rendered once its script is done.

#include "app/Screen.h"
#include "app/Screens.h"

#include "ui/Launcher.h"
#include "ui/Messages.h"
#include "ui/Program.h"
#include "ui/VirtualClock.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>

#include <cstdio>
#include <vector>

namespace {

struct Request {
    int screen;
    std::vector<std::int64_t> moments;
};

// Launches and message boxes are noted on the console instead of happening.
class Console final : public ui::MessageSink, public ui::Launcher {
public:
    void message(const QString& text) override { std::printf("message: %s\n", qPrintable(text)); }
    void error(const QString& text) override { std::printf("error: %s\n", qPrintable(text)); }
    void launch(const QString& commandLine) override { std::printf("launch: %s\n", qPrintable(commandLine)); }
};

constexpr std::int64_t finished = 60000; // every script is over by then

bool parse(const QString& word, Request& request) {
    static const QRegularExpression pattern(QStringLiteral("^Form(\\d+)(?:@([\\d,]+))?$"));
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
    return true;
}

int render(const Request& request, const QDir& out) {
    ui::ScopedVirtualClock clock;
    const auto screens = app::startUp();
    app::Screen& screen = app::screen(request.screen);
    screen.Show();
    std::int64_t at = 0;
    for (const std::int64_t moment : request.moments) {
        if (moment > at)
            clock->advance(moment - at);
        at = std::max(at, moment);
        const QString file = out.filePath(QStringLiteral("Form%1-%2.png").arg(request.screen).arg(moment));
        if (!screen.snapshot().save(file)) {
            std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Console console;
    ui::setMessageSink(&console);
    ui::setLauncher(&console);
    ui::setProgramEndHandler([] {});

    QDir out(QStringLiteral("gallery"));
    std::vector<Request> requests;
    const QStringList words = QApplication::arguments().mid(1);
    for (int i = 0; i < words.size(); ++i) {
        if (words[i] == QLatin1String("--out") && i + 1 < words.size()) {
            out = QDir(words[++i]);
            continue;
        }
        Request request;
        if (!parse(words[i], request)) {
            std::fprintf(stderr, "usage: gallery [--out DIR] [FormN[@ms,ms,...]]...\n");
            return 2;
        }
        requests.push_back(request);
    }
    if (requests.empty())
        for (int n = 1; n <= 37; ++n)
            requests.push_back({n, {finished}});
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "gallery: cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    for (const Request& request : requests)
        if (const int failed = render(request, out))
            return failed;
    return 0;
}
