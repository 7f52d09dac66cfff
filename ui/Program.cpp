/*
 * Ends the program through one replaceable function: the installed handler if there is one,
 * otherwise Qt's own quit.
 */
#include "Program.h"

#include <QCoreApplication>

namespace ui {

namespace {
std::function<void()>& installed() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void endProgram() {
    if (installed())
        installed()();
    else
        QCoreApplication::quit();
}

void setProgramEndHandler(std::function<void()> handler) {
    installed() = std::move(handler);
}

} // namespace ui
