#pragma once

#include "ui/Form.h"

namespace ui {
class Image;
}

namespace app {

// A screen of the course: a window drawn from its catalogue row (caption, size, place, colour and,
// on most screens, the shared background picture as its bottom-most control `Image1`).
class Screen : public ui::Form {
    Q_OBJECT

public:
    explicit Screen(int number);

    int number() const { return number_; }

protected:
    // The shared background, on the screens whose row carries it; null elsewhere.
    ui::Image* sharedBackground() const { return background_; }

private:
    int number_;
    ui::Image* background_ = nullptr;
};

} // namespace app
