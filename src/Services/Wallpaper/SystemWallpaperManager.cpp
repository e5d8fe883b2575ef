#include "Services/Wallpaper/SystemWallpaperManager.h"

#include "Platform/Core/RegularFileReader.h"
#include "Platform/Core/UserDefaults.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

const QStringList kBundledWallpaperSubdirectories = {u"Wallpapers"_s, u"Resources/Wallpapers"_s};

// A custom wallpaper's stored record: its absolute path, in UTF-8. Paths have no bookmarks to go
// stale, so a record never needs renewing.
QByteArray bookmarkFor(const QString& path) { return path.toUtf8(); }

std::optional<QString> resolveBookmark(const QByteArray& bookmark)
{
    const QString path = QString::fromUtf8(bookmark);
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return std::nullopt;
    return path;
}

// Absolute, without "." and ".." parts or a trailing slash; links are not followed.
QString standardized(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

} // namespace

SystemWallpaperManager::SystemWallpaperManager(UserDefaults& defaults, QString resourceFolder, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_resourceFolder(std::move(resourceFolder))
{
    // Images enter the caches at cost 1, so the maximum cost is a count.
    m_thumbnailCache.setMaxCost(100);
    m_previewCache.setMaxCost(20);
    loadCustomWallpapers();
}

SystemWallpaperManager::~SystemWallpaperManager() = default;

SystemWallpaperManager& SystemWallpaperManager::shared()
{
    static SystemWallpaperManager* manager = new SystemWallpaperManager(UserDefaults::shared(),
                                                                        QCoreApplication::applicationDirPath());
    return *manager;
}

const QList<SystemWallpaperManager::BundledWallpaperResource>& SystemWallpaperManager::bundledDefaultWallpapers()
{
    static const QList<BundledWallpaperResource> list = {
        {u"default-abstract-blue.jpg"_s, u"Abstract Blue"_s},
        {u"default-abstract-amber.jpg"_s, u"Abstract Amber"_s},
        {u"default-abstract-cyan.jpg"_s, u"Abstract Cyan"_s},
        {u"default-abstract-magenta.jpg"_s, u"Abstract Magenta"_s},
        {u"default-abstract-violet.jpg"_s, u"Abstract Violet"_s},
        {u"default-helios-dark.jpg"_s, u"Helios Dark"_s},
        {u"default-lagoon-blue.jpg"_s, u"Lagoon Blue"_s},
        {u"default-nebula-ember.jpg"_s, u"Nebula Ember"_s},
        {u"default-retro-dark.jpg"_s, u"Retro Dark"_s},
        {u"default-retro-light.jpg"_s, u"Retro Light"_s},
        {u"default-alpine-dark.jpg"_s, u"Alpine Dark"_s},
        {u"default-alpine-light.jpg"_s, u"Alpine Light"_s},
    };
    return list;
}

std::optional<QString> SystemWallpaperManager::resolveBundledWallpaperURL(const BundledWallpaperResource& resource) const
{
    if (m_resourceFolder.isEmpty())
        return std::nullopt;
    const QDir folder(m_resourceFolder);
    for (const QString& subdirectory : kBundledWallpaperSubdirectories) {
        const QString path = folder.filePath(subdirectory + u'/' + resource.fileName);
        if (fileExists(path))
            return standardized(path);
    }
    const QString path = folder.filePath(resource.fileName);
    if (fileExists(path))
        return standardized(path);
    return std::nullopt;
}

void SystemWallpaperManager::loadDefaultWallpapers()
{
    if (m_isLoading || !m_defaultWallpapers.isEmpty())
        return;
    setLoading(true);
    setAccessDenied(false);
    QList<WallpaperItem> found;
    for (const BundledWallpaperResource& resource : bundledDefaultWallpapers()) {
        if (const std::optional<QString> path = resolveBundledWallpaperURL(resource))
            found.append({*path, std::nullopt, resource.displayName});
    }
    m_defaultWallpapers = found;
    emit defaultWallpapersChanged();
    setAccessDenied(found.isEmpty());
    setLoading(false);
    preloadThumbnails(m_defaultWallpapers);
}

void SystemWallpaperManager::loadCustomWallpapers()
{
    const std::optional<QByteArray> stored = m_defaults.stored(WallpaperSettingKeys::customBookmarks);
    if (!stored)
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*stored, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return;
    QList<QByteArray> decoded;
    for (const QJsonValue& value : document.array()) {
        const QJsonValue data = value.toObject().value(u"bookmarkData"_s);
        if (!data.isString())
            return;
        const auto bytes = QByteArray::fromBase64Encoding(data.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes)
            return;
        decoded.append(*bytes);
    }

    QList<QByteArray> kept;
    QList<WallpaperItem> items;
    QSet<QString> seen;
    for (const QByteArray& entry : decoded) {
        const std::optional<QString> resolved = resolveBookmark(entry);
        if (!resolved)
            continue;
        const QString path = standardized(*resolved);
        if (seen.contains(path))
            continue;
        seen.insert(path);
        if (!fileExists(path))
            continue;
        kept.append(entry);
        items.append({path, std::nullopt, wallpaperName(path)});
    }
    m_customWallpaperBookmarkEntries = kept;
    m_customWallpapers = items;
    emit customWallpapersChanged();
    if (kept != decoded)
        saveCustomWallpaperBookmarks();
    preloadThumbnails(m_customWallpapers);
}

std::optional<WallpaperItem> SystemWallpaperManager::addCustomWallpaper(const QString& path)
{
    const QString wanted = standardized(path);
    for (const WallpaperItem& item : m_customWallpapers) {
        if (standardized(item.fullImageURL) == wanted)
            return item;
    }
    if (!fileExists(wanted))
        return std::nullopt;
    const QByteArray bookmark = bookmarkFor(wanted);
    const QString address = resolveBookmark(bookmark).transform(standardized).value_or(wanted);
    const WallpaperItem item{address, std::nullopt, wallpaperName(address)};
    m_customWallpaperBookmarkEntries.append(bookmark);
    m_customWallpapers.append(item);
    emit customWallpapersChanged();
    saveCustomWallpaperBookmarks();
    preloadThumbnails({item});
    return item;
}

void SystemWallpaperManager::removeCustomWallpaper(const WallpaperItem& item)
{
    const qsizetype index = m_customWallpapers.indexOf(item);
    if (index < 0)
        return;
    m_customWallpapers.removeAt(index);
    if (index < m_customWallpaperBookmarkEntries.size())
        m_customWallpaperBookmarkEntries.removeAt(index);
    m_thumbnailCache.remove(item.fullImageURL);
    m_previewCache.remove(item.fullImageURL);
    emit customWallpapersChanged();
    saveCustomWallpaperBookmarks();
}

void SystemWallpaperManager::saveCustomWallpaperBookmarks()
{
    if (m_customWallpaperBookmarkEntries.isEmpty()) {
        m_defaults.remove(WallpaperSettingKeys::customBookmarks);
        return;
    }
    QJsonArray entries;
    for (const QByteArray& bookmark : m_customWallpaperBookmarkEntries)
        entries.append(QJsonObject{{u"bookmarkData"_s, QString::fromLatin1(bookmark.toBase64())}});
    m_defaults.set(WallpaperSettingKeys::customBookmarks, QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

std::optional<QImage> SystemWallpaperManager::cachedThumbnail(const QString& path) const
{
    if (const QImage* image = m_thumbnailCache.object(path))
        return *image;
    return std::nullopt;
}

void SystemWallpaperManager::loadThumbnail(const WallpaperItem& item, ImageCompletion completion)
{
    const QString source = item.thumbnailURL.value_or(item.fullImageURL);
    if (const std::optional<QImage> cached = cachedThumbnail(source)) {
        completion(cached);
        return;
    }
    if (m_loadingURLs.contains(source)) {
        m_pendingThumbnailCompletions[source].append(std::move(completion));
        return;
    }
    m_loadingURLs.insert(source);
    m_pendingThumbnailCompletions[source] = {std::move(completion)};
    QPointer<SystemWallpaperManager> self(this);
    (void)QtConcurrent::run([self, source] {
        std::optional<QImage> image = createDownsampledImage(source, thumbnailSize);
        QMetaObject::invokeMethod(
            qApp, [self, source, image = std::move(image)]() mutable {
                if (self)
                    self->finishThumbnail(source, std::move(image));
            },
            Qt::QueuedConnection);
    });
}

void SystemWallpaperManager::finishThumbnail(const QString& source, std::optional<QImage> image)
{
    if (image)
        m_thumbnailCache.insert(source, new QImage(*image), 1);
    const QList<ImageCompletion> waiting = m_pendingThumbnailCompletions.take(source);
    m_loadingURLs.remove(source);
    for (const ImageCompletion& completion : waiting)
        completion(image);
}

void SystemWallpaperManager::loadPreviewImage(const QString& path, ImageCompletion completion)
{
    if (const QImage* image = m_previewCache.object(path)) {
        completion(*image);
        return;
    }
    QPointer<SystemWallpaperManager> self(this);
    (void)QtConcurrent::run([self, path, completion = std::move(completion)]() mutable {
        std::optional<QImage> image = createDownsampledImage(path, previewSize);
        QMetaObject::invokeMethod(
            qApp, [self, path, image = std::move(image), completion = std::move(completion)] {
                if (!self)
                    return;
                if (image)
                    self->m_previewCache.insert(path, new QImage(*image), 1);
                completion(image);
            },
            Qt::QueuedConnection);
    });
}

void SystemWallpaperManager::preloadThumbnails(const QList<WallpaperItem>& items)
{
    for (qsizetype i = 0; i < std::min<qsizetype>(items.size(), preloadLimit); ++i)
        loadThumbnail(items[i], [](std::optional<QImage>) {});
}

std::optional<QImage> SystemWallpaperManager::createDownsampledImage(const QString& path, int maxSize)
{
    // Only a regular file of a bounded size: a record that now names a pipe or a device would
    // block the reader, and a huge file would be read whole.
    const std::expected<QByteArray, RegularFileReadError> bytes = readRegularFile(path, maximumImageFileBytes);
    if (!bytes)
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    // The content decides the format, whatever the extension says.
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return std::nullopt;
    const QSize size = reader.size();
    int limit = maxSize;
    if (size.isValid())
        limit = std::min(limit, std::max(size.width(), size.height()));
    if (size.isValid() && std::max(size.width(), size.height()) > limit)
        reader.setScaledSize(size.scaled(limit, limit, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (std::max(image.width(), image.height()) > limit)
        image = image.scaled(limit, limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QString SystemWallpaperManager::wallpaperName(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

void SystemWallpaperManager::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void SystemWallpaperManager::setAccessDenied(bool denied)
{
    if (m_accessDenied == denied)
        return;
    m_accessDenied = denied;
    emit accessDeniedChanged();
}
