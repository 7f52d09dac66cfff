#pragma once

#include "ui/Picture.h"

#include <QSize>
#include <QString>

namespace app {

struct Person;

// The picture of a person on a card: the photograph the credits name, filling `size` (scaled to
// cover it and cut evenly at the sides, so a photograph of any size shows the face), or the drawn
// neutral portrait `portrait` (an embedded picture of that size) when there is none, or when the
// file is missing or unreadable. The file is read when its card is first shown.
ui::Picture photographOf(const Person& person, const QString& portrait, QSize size);

} // namespace app
