#pragma once

#include <QSize>
#include <QString>

#include <optional>

// The facts of a GIF file the editor shows.
struct GIFMetadata {
    int pixelWidth = 0;
    int pixelHeight = 0;
    int frameCount = 0;
    double totalDuration = 0;  // seconds

    QSize size() const { return {pixelWidth, pixelHeight}; }
    bool operator==(const GIFMetadata&) const = default;
};

// Reads and resizes GIF files.
class GIFResizer {
public:
    // A GIF file is never read past this size.
    static constexpr qint64 maximumFileBytes = qint64(512) << 20;

    // Frame count, the first frame's pixel size and the sum of the frames' delays (a frame without
    // a delay counts 0.1 s); none when the file is not a regular GIF file under the cap, holds no
    // frame or its first frame cannot be decoded. Reads the whole file: call it off the GUI thread.
    static std::optional<GIFMetadata> metadata(const QString& path);
};
