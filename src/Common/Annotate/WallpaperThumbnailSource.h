#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// A wallpaper the editors can put behind an image or a video. Its picture's path is its identity.
struct WallpaperItem {
    QString fullImageURL;
    std::optional<QString> thumbnailURL;
    QString name;

    const QString& id() const { return fullImageURL; }
    bool operator==(const WallpaperItem& other) const { return fullImageURL == other.fullImageURL; }
};

// Where the wallpaper tiles take their thumbnails from (the wallpaper library App builds). GUI
// thread only; completions run there.
class WallpaperThumbnailSource {
public:
    using ImageCompletion = std::function<void(std::optional<QImage>)>;

    virtual ~WallpaperThumbnailSource() = default;

    // The thumbnail of the picture at `path` when it is in the memory cache.
    virtual std::optional<QImage> cachedThumbnail(const QString& path) const = 0;
    // A cached thumbnail answers at once; otherwise the completion runs after the one decode of
    // that picture, with nothing when it cannot be decoded.
    virtual void loadThumbnail(const WallpaperItem& item, ImageCompletion completion) = 0;
};
