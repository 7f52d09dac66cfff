/*
 * Sends each message and error to one sink, chosen anew at every call: the installed one, or modal
 * Qt boxes while none is installed.
 */
#include "Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {

QString programTitle() {
    return QApplication::applicationDisplayName();
}

class BoxSink final : public MessageSink {
public:
    void message(const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok);
        box.exec();
    }
    void error(const QString& text) override {
        QMessageBox box(QMessageBox::Critical, programTitle(), text, QMessageBox::Ok);
        box.exec();
    }
};

// Borrowed and never deleted here, so a sink must outlive its installation or be taken out with
// setMessageSink(nullptr) first.
MessageSink* installed = nullptr;

MessageSink& sink() {
    static BoxSink boxes;
    return installed ? *installed : boxes;
}

} // namespace

void setMessageSink(MessageSink* replacement) {
    installed = replacement;
}
void showMessage(const QString& text) {
    sink().message(text);
}
void reportError(const QString& text) {
    sink().error(text);
}

} // namespace ui
