#pragma once

#include "ui/Picture.h"

#include <QFile>

#include <cstdio>

// Writes to the file named by BENCH_REPORT: pictures known, pictures decoded, bytes decoded.
inline void writePictureReport() {
    const QByteArray path = qgetenv("BENCH_REPORT");
    if (path.isEmpty())
        return;
    const ui::PictureCounts counts = ui::pictureCounts();
    if (FILE* out = std::fopen(path.constData(), "w")) {
        std::fprintf(out, "%d %d %lld %lld\n", counts.known, counts.ready,
                     static_cast<long long>(counts.readyBytes), static_cast<long long>(counts.knownBytes));
        std::fclose(out);
    }
}
