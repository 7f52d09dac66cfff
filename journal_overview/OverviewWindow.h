#pragma once

#include "journal/Settings.h"

#include <QWidget>

class QStackedLayout;

namespace overview {

class OverviewPage;
class TeacherSignIn;

// The teacher's class overview, a program of its own: the sign-in first, then the class.
class OverviewWindow final : public QWidget {
public:
    explicit OverviewWindow(const journal::Settings& settings);

    TeacherSignIn* signIn() const { return signIn_; }
    OverviewPage* page() const { return page_; }

private:
    QStackedLayout* pages_;
    TeacherSignIn* signIn_;
    OverviewPage* page_;
};

} // namespace overview
