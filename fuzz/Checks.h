#pragma once

#include "ui/PictureLimits.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdio>
#include <cstdlib>

// What every loader promises for any input: a picture within the limits whose size is the one its
// header declares, or a failure that says why. Anything else stops the fuzzer with a report.
inline void checkDecoded(const QImage& image, const QString& why, const QSize& declared,
                         const QString& sizeWhy) {
    auto broken = [](const char* what) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    };
    if (image.isNull()) {
        if (why.isEmpty())
            broken("a failure without a reason");
        return;
    }
    if (image.width() > ui::kLargestPictureSide || image.height() > ui::kLargestPictureSide)
        broken("a picture larger than the limit");
    if (!declared.isValid() && sizeWhy.isEmpty())
        broken("a header refused without a reason");
    if (declared.isValid() && image.size() != declared)
        broken("a picture whose size differs from its header's");
    if (!declared.isValid())
        broken("a picture decoded although its header was refused");
}
