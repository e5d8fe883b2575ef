#pragma once

#include "Common/Annotate/CanvasBackground.h"

#include <QImage>
#include <QString>

#include <expected>
#include <variant>

// Why an address gives no background.
struct BackgroundImageError {
    enum class Kind {
        unsupportedAddress, // not a "file:" address of an absolute local path, nor a "preset" one
        unknownPreset,      // a "preset" address whose host names no wallpaper preset
        notARegularFile,    // missing, a folder, a device, a pipe …
        unreadable,         // not an image the readers know, or damaged
        tooLarge,           // beyond the limits, refused before decoding
    };
    Kind kind;
    QString fileName; // the last path component, for the log; empty for non-file addresses

    QString description() const;
};

// The decoding limits of a background picture.
struct BackgroundImageLimits {
    int maxDimension = 16384;         // pixels, each way
    qint64 maxPixels = 64 * 1024 * 1024; // 256 MiB as 32-bit pixels
};

// What a background address stands for: a generated wallpaper gradient or a decoded picture.
using BackgroundImageSource = std::variant<WallpaperPreset, QImage>;

// Loads background pictures named by presets, session manifests and the configuration file,
// whatever wrote them: only "preset" addresses and "file:" addresses of absolute paths to regular
// files are followed, and a picture is decoded only when its declared size is within the limits.
// Any thread.
class BackgroundImageLoader {
public:
    explicit BackgroundImageLoader(BackgroundImageLimits limits = {}) : m_limits(limits) {}

    std::expected<BackgroundImageSource, BackgroundImageError> load(const BackgroundURL& url) const;
    // A picture from an absolute local path, with the same checks.
    std::expected<QImage, BackgroundImageError> loadFile(const QString& path) const;

private:
    BackgroundImageLimits m_limits;
};
