#include "OverviewWindow.h"

#include "OverviewPage.h"
#include "TeacherSignIn.h"

#include <QStackedLayout>

namespace overview {

OverviewWindow::OverviewWindow(const journal::Settings& settings) : QWidget(nullptr) {
    setObjectName(QStringLiteral("OverviewWindow"));
    setWindowTitle(QStringLiteral("Журнал класса"));
    resize(1100, 720);
    pages_ = new QStackedLayout(this);
    signIn_ = new TeacherSignIn(this, settings);
    page_ = new OverviewPage(this);
    pages_->addWidget(signIn_);
    pages_->addWidget(page_);
    signIn_->OnOpened = [this](std::unique_ptr<journal::Journal> journal) {
        pages_->setCurrentWidget(page_);
        page_->setJournal(std::move(journal));
    };
}

} // namespace overview
