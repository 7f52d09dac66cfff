/*
 * Shows the sign-in first and, once the journal is opened, switches to the class page and asks for
 * its first read. The thread is made before both pages, because each is given a reference to it.
 */
#include "OverviewWindow.h"

#include "JournalThread.h"
#include "OverviewPage.h"
#include "TeacherSignIn.h"

#include <QStackedLayout>

namespace overview {

OverviewWindow::OverviewWindow(const journal::Settings& settings) : QWidget(nullptr) {
    setObjectName(QStringLiteral("OverviewWindow"));
    setWindowTitle(QStringLiteral("Журнал класса"));
    resize(1100, 720);
    pages_ = new QStackedLayout(this);
    thread_ = new JournalThread(this);
    signIn_ = new TeacherSignIn(this, settings, *thread_);
    page_ = new OverviewPage(this, *thread_);
    pages_->addWidget(signIn_);
    pages_->addWidget(page_);
    signIn_->OnOpened = [this] {
        pages_->setCurrentWidget(page_);
        page_->refresh();
    };
}

} // namespace overview
