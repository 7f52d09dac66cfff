// Start-up of the course against bare Qt programs, whole processes run one after another in
// rounds, each round in a rotated order, so that every run of the course has neighbours of each
// yardstick under the same conditions. Prints, for each program, the median wall time from the
// start of its process to the complete first paint of its window, its CPU time and peak memory,
// and the medians of the per-round ratios. Run it through bench/run.sh, which gives it an X server.
// The course is run twice over: up to its main screen's complete first paint, which is what the
// student waits for, and on until the other screens, made after that frame, are all there and
// ready for their first showing.
//   startup_pairs [rounds]      (at least 15; 25 unless told)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Run {
    double wallMs;
    double cpuMs;
    double peakMb;
};

struct Program {
    const char* name;
    const char* file;
    std::vector<Run> runs;
    std::vector<long long> report; // pictures known, decoded, bytes decoded, bytes of all
};

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

double ms(const timeval& t) {
    return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0;
}

bool runOnce(const std::string& folder, Program& program) {
    const std::string path = folder + "/" + program.file;
    const std::string report = "/tmp/startup_pairs_report." + std::to_string(getpid());
    const double started = now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("BENCH_REPORT", report.c_str(), 1);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    const double ended = now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not reach its complete first paint (status %d)\n", program.file, status);
        return false;
    }
    program.runs.push_back(
        {ended - started, ms(usage.ru_utime) + ms(usage.ru_stime), double(usage.ru_maxrss) / 1024.0});
    std::ifstream in(report);
    std::vector<long long> values;
    for (long long v; in >> v;)
        values.push_back(v);
    if (!values.empty())
        program.report = values;
    std::remove(report.c_str());
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename F> double medianOf(const Program& p, F field) {
    std::vector<double> values;
    for (const Run& r : p.runs)
        values.push_back(field(r));
    return median(values);
}

template <typename F> double medianRatio(const Program& a, const Program& b, F field) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(a.runs.size(), b.runs.size()); ++i)
        ratios.push_back(field(a.runs[i]) / field(b.runs[i]));
    return median(ratios);
}

} // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(15, std::atoi(argv[1])) : 25;
    std::string folder = argv[0];
    folder = folder.substr(0, folder.find_last_of('/'));
    std::vector<Program> programs{
        {"bare window", "bench_bare_window", {}, {}},
        {"bare window with menu bar", "bench_bare_window_with_menu", {}, {}},
        {"course", "bench_course_first_paint", {}, {}},
        {"main screen alone", "bench_main_screen_alone", {}, {}},
        {"course, every screen ready", "bench_course_all_screens", {}, {}},
    };
    // One run of each to warm the disk cache and the font cache; not counted.
    for (Program& p : programs) {
        if (!runOnce(folder, p))
            return 1;
        p.runs.clear();
    }
    for (int round = 0; round < rounds; ++round)
        for (std::size_t k = 0; k < programs.size(); ++k)
            if (!runOnce(folder, programs[(k + std::size_t(round)) % programs.size()]))
                return 1;

    const auto wall = [](const Run& r) { return r.wallMs; };
    const auto cpu = [](const Run& r) { return r.cpuMs; };
    const auto peak = [](const Run& r) { return r.peakMb; };
    std::printf("%d rounds, each program once a round in rotated order; medians\n\n", rounds);
    std::printf("%-28s %10s %10s %10s\n", "", "wall ms", "CPU ms", "peak MB");
    for (const Program& p : programs)
        std::printf("%-28s %10.1f %10.1f %10.1f\n", p.name, medianOf(p, wall), medianOf(p, cpu),
                    medianOf(p, peak));
    const Program& bare = programs[0];
    const Program& menu = programs[1];
    const Program& course = programs[2];
    const Program& alone = programs[3];
    const Program& allMade = programs[4];
    std::printf("\nmedian of per-round ratios       wall      CPU     peak\n");
    for (const auto& [name, a, b] : {std::tuple{"course / bare window", &course, &bare},
                                     std::tuple{"course / bare with menu bar", &course, &menu},
                                     std::tuple{"course / main screen alone", &course, &alone},
                                     std::tuple{"every screen ready / bare+menu", &allMade, &menu}})
        std::printf("%-30s %8.3f %8.3f %8.3f\n", name, medianRatio(*a, *b, wall), medianRatio(*a, *b, cpu),
                    medianRatio(*a, *b, peak));
    if (course.report.size() == 6 && allMade.report.size() == 6) {
        // The first paint knows only the main screen's pictures; the course's others are known once
        // every screen is made. A picture drawn from the program's file is shown without being held.
        const double mb = 1024.0 * 1024.0;
        const double decodedMb = double(course.report[2]) / mb;
        const double fromFileMb = double(course.report[5]) / mb;
        const double shownMb = decodedMb + fromFileMb;
        std::printf("\npictures shown by the first paint: %lld of %lld, %.1f MB: decoded %lld (%.1f MB), "
                    "drawn from the program's file %lld (%.1f MB) (all pictures: %.1f MB)\n",
                    course.report[1] + course.report[4], allMade.report[0], shownMb, course.report[1],
                    decodedMb, course.report[4], fromFileMb, double(allMade.report[3]) / mb);
        std::printf(
            "peak memory, course - bare with menu bar: %.1f MB; target at most 1.1 x %.1f MB = %.1f MB\n",
            medianOf(course, peak) - medianOf(menu, peak), shownMb, 1.1 * shownMb);
    }
    return 0;
}
