#pragma once

#include "Common/VideoEditor/ExportSettings.h"

#include <QLocale>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>

// What the estimate of an export's file size reads from the editor; times in seconds.
struct ExportSizeEstimateInput {
    // Byte size of the source file; nothing when it could not be read.
    std::optional<std::int64_t> sourceFileSize;
    bool isGIF = false;
    QSizeF naturalSize;
    double duration = 0;
    double trimStart = 0;
    double trimEnd = 0;
    ExportSettings settings;
    // A canvas background other than none is drawn around the picture.
    bool hasBackground = false;
    double backgroundPadding = 0;
};

namespace ExportSizeEstimate {

// The size of the regular file at `path` (links followed); nothing for anything else.
std::optional<std::int64_t> sourceFileByteSize(const QString& path);
// True when the file name's extension is "gif" in any case.
bool isGIFSource(const QString& path);

// Estimated output bytes: the source size scaled by trimmed share, pixel ratio, quality and audio,
// at least 1024. 0 when the source size is unknown, a video has no positive duration or the
// arithmetic gives no finite number.
std::int64_t calculateEstimatedFileSize(const ExportSizeEstimateInput& input);

// The source size for display; "—" when unknown.
QString fileSizeString(std::optional<std::int64_t> byteCount, const QLocale& locale = QLocale());

} // namespace ExportSizeEstimate
