#include "Common/VideoEditor/ExportSizeEstimate.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kMinimumEstimate = 1024;

double pixelRatio(QSizeF exported, QSizeF natural)
{
    const double naturalArea = natural.width() * natural.height();
    if (!(naturalArea > 0))
        return 1;
    return (exported.width() * exported.height()) / naturalArea;
}

// Raised to the minimum and truncated; a non-finite estimate has no byte count and gives 0.
std::int64_t toByteCount(double estimate)
{
    if (!std::isfinite(estimate))
        return 0;
    estimate = std::max(kMinimumEstimate, estimate);
    constexpr double limit = 9223372036854774784.0; // largest double below 2^63
    if (estimate >= limit)
        return std::numeric_limits<std::int64_t>::max();
    return std::int64_t(estimate);
}

} // namespace

namespace ExportSizeEstimate {

std::optional<std::int64_t> sourceFileByteSize(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return info.size();
}

bool isGIFSource(const QString& path)
{
    return QFileInfo(path).suffix().toLower() == u"gif";
}

std::int64_t calculateEstimatedFileSize(const ExportSizeEstimateInput& input)
{
    if (!input.sourceFileSize)
        return 0;
    const double fileSize = double(*input.sourceFileSize);
    const ExportSettings& settings = input.settings;

    if (input.isGIF)
        return toByteCount(pixelRatio(settings.exportSize(input.naturalSize), input.naturalSize) * fileSize);

    if (!(input.duration > 0))
        return 0;
    const double trimmed = input.trimEnd - input.trimStart;
    const QSizeF exported = settings.outputSize(input.naturalSize, input.hasBackground, input.backgroundPadding);
    const double audioFactor = settings.audioMode == AudioExportMode::mute ? 0.9 : 1.0;
    const double estimate = (trimmed / input.duration) * fileSize * pixelRatio(exported, input.naturalSize)
        * double(bitrateMultiplier(settings.quality)) * audioFactor;
    return toByteCount(estimate);
}

QString fileSizeString(std::optional<std::int64_t> byteCount, const QLocale& locale)
{
    if (!byteCount)
        return QStringLiteral("\u2014");
    return locale.formattedDataSize(*byteCount, 1, QLocale::DataSizeSIFormat);
}

} // namespace ExportSizeEstimate
