#pragma once

#include "Common/Annotate/WallpaperThumbnailSource.h"
#include "Services/Wallpaper/WallpaperSettings.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class UserDefaults;

// The library of background pictures: the twelve packaged with the program and the user's own,
// which are kept as path records under WallpaperSettingKeys::customBookmarks. Makes thumbnails (96 pixels)
// and previews (2048 pixels) off the GUI thread, with memory caches and one decode per thumbnail
// at a time. Every public member belongs to the GUI thread; completions run there.
class SystemWallpaperManager : public QObject, public WallpaperThumbnailSource {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool accessDenied READ accessDenied NOTIFY accessDeniedChanged)

public:
    using ImageCompletion = WallpaperThumbnailSource::ImageCompletion;

    // `resourceFolder` holds the packaged pictures (in "Wallpapers", "Resources/Wallpapers" or at
    // its top). Reads the custom wallpapers from `defaults` at once.
    SystemWallpaperManager(UserDefaults& defaults, QString resourceFolder, QObject* parent = nullptr);
    ~SystemWallpaperManager() override;

    // Over the settings store and the folder of the running program.
    static SystemWallpaperManager& shared();

    static constexpr int thumbnailSize = 96;
    static constexpr int previewSize = 2048;
    static constexpr int preloadLimit = 12;
    // A picture file is never larger; a larger one is not read.
    static constexpr qint64 maximumImageFileBytes = qint64(256) << 20;
    static inline const QString customWallpaperBookmarkKey = WallpaperSettingKeys::customBookmarks.name();

    struct BundledWallpaperResource {
        QString fileName;
        QString displayName;
    };
    // The packaged pictures, in display order.
    static const QList<BundledWallpaperResource>& bundledDefaultWallpapers();

    const QList<WallpaperItem>& defaultWallpapers() const { return m_defaultWallpapers; }
    const QList<WallpaperItem>& customWallpapers() const { return m_customWallpapers; }
    bool isLoading() const { return m_isLoading; }
    bool accessDenied() const { return m_accessDenied; }

    // Fills `defaultWallpapers` once; searches again while none was found.
    void loadDefaultWallpapers();
    // The item of an existing picture (the earlier one when it is already listed), or nothing.
    std::optional<WallpaperItem> addCustomWallpaper(const QString& path);
    void removeCustomWallpaper(const WallpaperItem& item);

    std::optional<QImage> cachedThumbnail(const QString& path) const override;
    // A cached thumbnail answers at once; otherwise the completion runs on the GUI thread after
    // the one decode of that picture, with nothing when it cannot be decoded.
    void loadThumbnail(const WallpaperItem& item, ImageCompletion completion) override;
    void loadPreviewImage(const QString& path, ImageCompletion completion);
    void preloadThumbnails(const QList<WallpaperItem>& items);

    // The picture at `path` no larger than `maxSize` on its longest side (never enlarged), its
    // orientation applied; nothing when it cannot be decoded. Any thread.
    static std::optional<QImage> createDownsampledImage(const QString& path, int maxSize);
    // A picture's display name: its file name without the last extension.
    static QString wallpaperName(const QString& path);

signals:
    void defaultWallpapersChanged();
    void customWallpapersChanged();
    void isLoadingChanged();
    void accessDeniedChanged();

private:
    std::optional<QString> resolveBundledWallpaperURL(const BundledWallpaperResource& resource) const;
    void loadCustomWallpapers();
    void saveCustomWallpaperBookmarks();
    void setLoading(bool loading);
    void setAccessDenied(bool denied);
    void finishThumbnail(const QString& source, std::optional<QImage> image);

    UserDefaults& m_defaults;
    QString m_resourceFolder;
    QList<WallpaperItem> m_defaultWallpapers;
    QList<WallpaperItem> m_customWallpapers;
    // One stored record per custom wallpaper, index for index with m_customWallpapers.
    QList<QByteArray> m_customWallpaperBookmarkEntries;
    bool m_isLoading = false;
    bool m_accessDenied = false;
    QCache<QString, QImage> m_thumbnailCache;
    QCache<QString, QImage> m_previewCache;
    QSet<QString> m_loadingURLs;
    QHash<QString, QList<ImageCompletion>> m_pendingThumbnailCompletions;
};
