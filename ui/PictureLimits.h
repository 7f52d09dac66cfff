#pragma once

#include <QString>

#include <cstdint>

namespace ui {

// The largest picture any loader accepts, checked on the header before anything is allocated: a
// few bytes of a damaged or hostile file must not make the program ask for gigabytes.
constexpr int kLargestPictureSide = 8192;

// True for a size a picture may have; otherwise false, with `why` saying what is wrong.
inline bool checkPictureSize(std::int64_t width, std::int64_t height, QString& why) {
    if (width <= 0 || height <= 0) {
        why = QStringLiteral("неверный размер рисунка %1 × %2").arg(width).arg(height);
        return false;
    }
    if (width > kLargestPictureSide || height > kLargestPictureSide) {
        why = QStringLiteral("рисунок %1 × %2 больше самого большого допустимого, %3 × %3")
                  .arg(width)
                  .arg(height)
                  .arg(kLargestPictureSide);
        return false;
    }
    return true;
}

} // namespace ui
