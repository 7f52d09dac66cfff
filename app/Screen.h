#pragma once

#include "ui/Form.h"

#include <memory>
#include <vector>

namespace engine {
class RevealScript;
struct Step;
} // namespace engine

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
    ~Screen() override;

    int number() const { return number_; }

    // The screen's reveal script, on the animated screens; null elsewhere.
    engine::RevealScript* revealScript() const { return reveal_.get(); }

protected:
    // The shared background, on the screens whose row carries it; null elsewhere.
    ui::Image* sharedBackground() const { return background_; }
    // Makes the script that the screen's On show restarts (its controls must exist already).
    engine::RevealScript& setRevealScript(const std::vector<engine::Step>& rows);

private:
    int number_;
    ui::Image* background_ = nullptr;
    std::unique_ptr<engine::RevealScript> reveal_;
};

} // namespace app
