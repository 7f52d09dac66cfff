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
        const QString program = QDir::current().absoluteFilePath(path);
        QProcess::startDetached(program, {}, QDir::currentPath());
    }
};

Launcher* installed = nullptr;

} // namespace

void setLauncher(Launcher* launcher) {
    installed = launcher;
}

void launchProgram(const QString& path) {
    static Spawner spawner;
    (installed ? *installed : spawner).launch(path);
}

QString executableFolder() {
    return QCoreApplication::applicationDirPath();
}

} // namespace ui
