#pragma once

class QCoreApplication;

namespace overview {

// Qt's own dialogs and buttons (the file dialogs, "Отмена") in Russian, like the rest of the
// program, whatever the computer's language: Qt's translations as Debian installs them.
void installQtTranslations(QCoreApplication& application);

} // namespace overview
