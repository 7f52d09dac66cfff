#pragma once

namespace app {

// Tells screen readers what the course's pictures show, those that carry meaning; the rest
// (backgrounds, bullets, arrows, braces, gears) are there for the eye alone and stay unsaid.
void describePictures();

} // namespace app
