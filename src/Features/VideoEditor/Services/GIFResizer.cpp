#include "Features/VideoEditor/Services/GIFResizer.h"

#include "Platform/RegularFileReader.h"

#include <QBuffer>
#include <QImageReader>

std::optional<GIFMetadata> GIFResizer::metadata(const QString& path)
{
    auto bytes = readRegularFile(path, maximumFileBytes);
    if (!bytes)
        return std::nullopt;
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    reader.setAutoTransform(false);
    GIFMetadata result;
    double totalMilliseconds = 0;
    for (;;) {
        // The delay is the frame's own, known once it has been read.
        const QImage frame = reader.read();
        if (frame.isNull())
            break;
        if (result.frameCount == 0) {
            result.pixelWidth = frame.width();
            result.pixelHeight = frame.height();
        }
        ++result.frameCount;
        const int delay = reader.nextImageDelay();
        totalMilliseconds += delay > 0 ? delay : 100;
    }
    if (result.frameCount == 0)
        return std::nullopt;
    result.totalDuration = totalMilliseconds / 1000.0;
    return result;
}
