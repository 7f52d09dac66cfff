#pragma once

#include <QString>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// What a lesson shows at any tick, worked out from its steps as the lessons are designed: a typing
// step appends one character of its text per tick for `limit` ticks (nothing once the text is
// used up) and ends on the tick after; an action step lasts one tick. What a step shows or sets
// comes in on its first tick.
namespace timeline {

struct Row {
    const char* label; // the typed label; nullptr on an action step
    const char* text;
    int limit;
    std::vector<const char*> shows = {};
    std::vector<std::pair<const char*, const char*>> sets = {}; // captions written by the step
};

struct State {
    std::map<QString, QString> captions;
    std::map<QString, bool> shown;
    bool running = true;
};

inline State at(const std::vector<Row>& rows, int tick) {
    State state;
    int started = 0; // the tick on which the step was started
    for (const Row& row : rows) {
        const bool begun = tick > started;
        for (const char* control : row.shows)
            state.shown[QString::fromLatin1(control)] = begun || state.shown[QString::fromLatin1(control)];
        for (const auto& [label, text] : row.sets)
            if (begun || !state.captions.count(QString::fromLatin1(label)))
                state.captions[QString::fromLatin1(label)] = begun ? QString::fromUtf8(text) : QString();
        if (!row.label) {
            started += 1;
            continue;
        }
        const QString text = QString::fromUtf8(row.text);
        const int typed =
            std::clamp(tick - started, 0, std::min<int>(row.limit, static_cast<int>(text.size())));
        state.captions[QString::fromLatin1(row.label)] = text.left(typed);
        started += row.limit + 1;
    }
    state.running = tick < started;
    return state;
}

// The whole script's length in ticks.
inline int length(const std::vector<Row>& rows) {
    int ticks = 0;
    for (const Row& row : rows)
        ticks += row.label ? row.limit + 1 : 1;
    return ticks;
}

// Every tick where a step begins or ends, with the tick before each and the last appending one.
inline std::vector<int> boundaries(const std::vector<Row>& rows) {
    std::vector<int> ticks{0};
    int started = 0;
    for (const Row& row : rows) {
        const int last = started + (row.label ? row.limit + 1 : 1);
        for (int t : {started + 1, started + 2, last - 1, last})
            if (t > started && t <= last)
                ticks.push_back(t);
        started = last;
    }
    ticks.push_back(started + 1);
    ticks.push_back(started + 100);
    std::sort(ticks.begin(), ticks.end());
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
    return ticks;
}

} // namespace timeline
