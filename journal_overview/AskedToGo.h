#pragma once

#include <QString>

class QWidget;

namespace overview {

// The teacher's last word before anything goes for good: a warning whose safe answer (`no`) is the
// default, so a stray Enter keeps everything. True only when `yes` was clicked.
bool askedToGo(QWidget* parent, const QString& objectName, const QString& title, const QString& text,
               const QString& yes, const QString& no);

} // namespace overview
