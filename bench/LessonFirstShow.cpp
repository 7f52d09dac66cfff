// The first showing of screens in a running course under X11: the time from Show to the screen's
// complete paint (every visible control painted, flushed, confirmed by the X server). The course
// wants each within one frame, 16 ms. The course is left alone until every screen has got ready in
// idle time (how long that took after the first paint is printed), as it would be in the time a
// student takes to choose; then
//   bench_lesson_first_show        shows every screen but the main one, one after another;
//   bench_lesson_first_show N      shows Form N alone, the first screen the student opens.
#include "CompleteFirstPaint.h"

#include "app/Application.h"
#include "app/Screen.h"
#include "app/Screens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::setUpApplication();
    const int only = argc > 1 ? std::atoi(argv[1]) : 0;
    if (argc > 1 && (only < 2 || only > 37)) {
        std::fprintf(stderr, "usage: bench_lesson_first_show [2..37]\n");
        return 2;
    }
    const auto screens = app::startUp();
    std::vector<std::pair<int, double>> times;
    std::unique_ptr<CompletePaint> watcher;
    QElapsedTimer clock;
    int next = only ? only : 2;
    const int last = only ? only : 37;
    std::function<void()> showNext = [&] {
        if (next > last) {
            std::sort(times.begin(), times.end(), [](auto& a, auto& b) { return a.second < b.second; });
            if (only) {
                std::printf("Form%d first shown alone: %.1f ms\n", only, times.front().second);
            } else {
                std::printf("first showing to complete paint, %zu screens: median %.1f ms, slowest:",
                            times.size(), times[times.size() / 2].second);
                for (std::size_t i = times.size(); i-- > times.size() - 5;)
                    std::printf(" Form%d %.1f ms;", times[i].first, times[i].second);
                const auto over =
                    std::count_if(times.begin(), times.end(), [](auto& t) { return t.second > 16.0; });
                std::printf("\nover one frame (16 ms): %td\n", over);
            }
            QCoreApplication::exit(0);
            return;
        }
        app::Screen& screen = screens->screen(next);
        watcher = std::make_unique<CompletePaint>(screen, [&, number = next] {
            times.emplace_back(number, double(clock.nsecsElapsed()) / 1e6);
            screens->screen(number).Hide();
            QTimer::singleShot(20, showNext);
        });
        // A screen whose paint is not complete within a second is reported, with what is missing.
        QTimer::singleShot(1000, watcher.get(), [&, number = next] {
            std::printf("Form%d: not complete after 1 s, unpainted: %s\n", number,
                        qPrintable(watcher->unpainted().join(QStringLiteral(", "))));
            screens->screen(number).Hide();
            QTimer::singleShot(20, showNext);
        });
        ++next;
        clock.start();
        screen.Show();
    };
    QElapsedTimer sinceFirstPaint;
    std::function<void()> waitUntilReady = [&] {
        if (!screens->allReady()) {
            QTimer::singleShot(1, waitUntilReady);
            return;
        }
        if (!only)
            std::printf("every screen ready %.0f ms after the main screen's first paint\n",
                        double(sinceFirstPaint.nsecsElapsed()) / 1e6);
        QTimer::singleShot(20, showNext);
    };
    CompletePaint first(screens->screen(1), [&] {
        sinceFirstPaint.start();
        waitUntilReady();
    });
    return QApplication::exec();
}
