#pragma once

#include <QString>

namespace ui {

// Starts other programs, each named by its full path. The program spawns them; tests install a
// launcher that records.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void launch(const QString& commandLine) = 0;
};

void setLauncher(Launcher* launcher); // nullptr brings back the spawning one

// Starts the program at `path` with no arguments, detached and without a shell; a relative path
// names a program beside the running executable, wherever the course was started from. Nobody
// waits for it; a program that is missing or cannot start is not reported.
void launchProgram(const QString& path);

// The folder that holds the running executable.
QString executableFolder();

} // namespace ui
