// In-process costs: making the 37 screens and showing the main one, and one typing tick. Whole
// start-up against bare Qt programs is measured by bench/run.sh under X11.
#include "app/Screen.h"
#include "app/Screens.h"
#include "engine/RevealScript.h"
#include "ui/Label.h"
#include "ui/VirtualClock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// Inside one process: creating the 37 screens and showing the main one.
void BM_CreateScreensAndShowMain(benchmark::State& state) {
    ui::ScopedVirtualClock clock;
    for (auto _ : state) {
        auto screens = app::startUp();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(screens.get());
    }
}
BENCHMARK(BM_CreateScreensAndShowMain)->Unit(benchmark::kMillisecond);

// One tick of a typing step: append a character to a visible label and repaint it, on a line as
// long as the longest the lessons type.
void BM_TypingTick(benchmark::State& state) {
    ui::ScopedVirtualClock clock;
    QWidget screen;
    screen.resize(720, 487);
    new ui::Label(&screen, "Label1", {8, 24}, {"Arial", 21, false, false, Qt::white});
    const QString text = QStringLiteral("образование окалины на железе при высокой температуре ");
    const int length = static_cast<int>(text.size());
    engine::RevealScript script(screen, {{"Timer1", 40, "Label1", text, length, length, {}, {}}});
    screen.show();
    script.restart();
    int typed = 0;
    for (auto _ : state) {
        clock->advance(40);
        QCoreApplication::processEvents();
        if (++typed == length) {
            state.PauseTiming();
            script.restart();
            typed = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TypingTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
