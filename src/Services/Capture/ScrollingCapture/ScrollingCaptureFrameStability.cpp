#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameStability.h"

#include <cstdlib>
#include <cstring>

std::optional<ScrollingCaptureFrameStability::Thumbnail> ScrollingCaptureFrameStability::thumbnail(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    const QImage grey = image.scaled(thumbnailSide, thumbnailSide, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        return std::nullopt;
    Thumbnail bytes;
    for (int y = 0; y < thumbnailSide; ++y)
        std::memcpy(bytes.data() + y * thumbnailSide, grey.constScanLine(y), thumbnailSide);
    return bytes;
}

bool ScrollingCaptureFrameStability::observe(const QImage& image, double at)
{
    std::optional<Thumbnail> current = thumbnail(image);
    if (!current)
        return false;
    if (!previousThumbnail) {
        previousThumbnail = current;
        lastChangeAt = at;
        return false;
    }
    int64_t sum = 0;
    for (size_t i = 0; i < current->size(); ++i)
        sum += std::abs(int((*current)[i]) - int((*previousThumbnail)[i]));
    const double mean = double(sum) / double(current->size());
    previousThumbnail = current;
    if (mean > changeThreshold) {
        lastChangeAt = at;
        return false;
    }
    return lastChangeAt && at - *lastChangeAt >= settleSeconds;
}
