#pragma once

#include "ui/Picture.h"

#include <QFile>

#include <cstdio>

// Writes to the file named by BENCH_REPORT: pictures known, pictures decoded, bytes decoded, bytes
// of all had they been decoded, and pictures drawn straight from the program's file with their bytes.
inline void writePictureReport() {
    const QByteArray path = qgetenv("BENCH_REPORT");
    if (path.isEmpty())
        return;
    const ui::PictureCounts counts = ui::pictureCounts();
    if (FILE* out = std::fopen(path.constData(), "w")) {
        std::fprintf(out, "%d %d %lld %lld %d %lld\n", counts.known, counts.ready,
                     static_cast<long long>(counts.readyBytes), static_cast<long long>(counts.knownBytes),
                     counts.drawnFromFile, static_cast<long long>(counts.drawnFromFileBytes));
        std::fclose(out);
    }
}
