#pragma once

#include <QString>

namespace ui {

// Starts other programs. The program spawns them; tests install a launcher that records.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void launch(const QString& commandLine) = 0;
};

void setLauncher(Launcher* launcher); // nullptr brings back the spawning one

// Starts the program at `path` (relative paths against the current directory) with no arguments,
// detached and without a shell. Nobody waits for it; a program that cannot start is not reported.
void launchProgram(const QString& path);

// The folder that holds the running executable.
QString executableFolder();

} // namespace ui
