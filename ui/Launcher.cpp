#include "Launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace ui {

namespace {

class Spawner final : public Launcher {
public:
    void launch(const QString& path) override {
        // The path is one program name, never a command for a shell, so nothing in it is interpreted.
        QProcess::startDetached(path, {}, QDir::currentPath());
    }
};

Launcher* installed = nullptr;

} // namespace

void setLauncher(Launcher* launcher) {
    installed = launcher;
}

void launchProgram(const QString& path) {
    static Spawner spawner;
    // Resolved against the executable's folder, never the current directory: a course started
    // from elsewhere still finds its programs, and a file that happens to lie there is not run.
    const QString program = QDir::cleanPath(QDir(executableFolder()).absoluteFilePath(path));
    (installed ? *installed : spawner).launch(program);
}

QString executableFolder() {
    return QCoreApplication::applicationDirPath();
}

} // namespace ui
