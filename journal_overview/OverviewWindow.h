#pragma once

#include "journal/Settings.h"

#include <QWidget>

class QStackedLayout;

namespace overview {

class JournalThread;
class OverviewPage;
class TeacherSignIn;

// The teacher's class overview, a program of its own: the sign-in first, then the class, with the
// journal read on a thread of its own.
class OverviewWindow final : public QWidget {
public:
    explicit OverviewWindow(const journal::Settings& settings);

    TeacherSignIn* signIn() const { return signIn_; }
    OverviewPage* page() const { return page_; }
    JournalThread* thread() const { return thread_; }

private:
    QStackedLayout* pages_;
    JournalThread* thread_;
    TeacherSignIn* signIn_;
    OverviewPage* page_;
};

} // namespace overview
