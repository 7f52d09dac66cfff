/*
 * Gives the steps' pages and the trainer's buttons their common setting, so that pages share one
 * band and one accessible role, and buttons one face and pointer.
 */
#include "TrainerLook.h"

#include "TrainerAccessibility.h"

#include "ui/SpeedButton.h"

#include <QWidget>

namespace trainer::look {

void placePage(QWidget* page, const QString& name) {
    page->setObjectName(name);
    markAsGroup(*page);
    page->setGeometry(0, kPageTop, kClient.width(), kPageHeight);
    page->hide();
}

ui::SpeedButton* button(QWidget* parent, const QString& name, QRect place, const QString& caption) {
    auto* b = new ui::SpeedButton(parent, name, place, caption);
    b->setFontSpec(arial(17, ui::clBlack, true));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace trainer::look
