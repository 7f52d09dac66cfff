// The BMP loader on arbitrary bytes.
#include "Checks.h"

#include "ui/BmpDecoder.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* bytes, std::size_t size) {
    // Wraps the fuzzer's buffer without copying it, so data must not outlive this call.
    const auto data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    QString why;
    QString sizeWhy;
    // Read on its own, so checkDecoded can compare the decoded size with it.
    const QSize declared = ui::readBmpSize(data, sizeWhy);
    const QImage image = ui::decodeBmp(data, why);
    checkDecoded(image, why, declared, sizeWhy);
    return 0;
}
