/*
 * Runs a handler and turns what it throws into an error report.
 */
#include "Dispatch.h"

#include "Error.h"
#include "Messages.h"

#include <exception>

namespace ui {

void dispatch(const std::function<void()>& handler) {
    if (!handler)
        return;
    try {
        handler();
    } catch (const Error& error) {
        // Error derives from std::exception, so its clause must stand first to be reached.
        reportError(error.text());
    } catch (const std::exception& error) {
        reportError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportError(QStringLiteral("Неизвестная ошибка"));
    }
}

} // namespace ui
