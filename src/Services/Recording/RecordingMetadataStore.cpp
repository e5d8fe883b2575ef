#include "Services/Recording/RecordingMetadataStore.h"

#include "Platform/Core/AppPaths.h"
#include "Platform/Core/FileBookmark.h"
#include "Platform/Core/FileNameLimit.h"
#include "Platform/Core/RegularFileReader.h"
#include "Services/FileAccess/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(recordingMetadataLogger, "dezavovuru.RecordingMetadata")

namespace fs = std::filesystem;

using Error = RecordingMetadataStoreError;
using Location = RecordingMetadataStoreLocation;
using Layout = RecordingMetadataStoreLayout;

// Seconds between the Unix epoch and 2001-01-01 00:00:00 UTC, the origin of "staleSince".
constexpr qint64 kReferenceDateOffsetMs = 978'307'200'000;

fs::path fsPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

std::error_code lastError()
{
    return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

QString upperUuid(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// What follows the last dot of the name, unless that dot begins it (".hidden" has none).
std::optional<QString> pathExtension(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot + 1 == name.size())
        return std::nullopt;
    return name.mid(dot + 1);
}

// Something (a file, a folder, a dangling link) is at the path.
bool itemExists(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Writes `bytes` to a hidden file beside `path`, syncs it and renames it over `path`, so a reader
// sees the old file or the new one, never a part.
std::expected<void, std::error_code> writeAtomically(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    const QString temporary = FileNameLimit::fittedPath(
        info.absolutePath(), u".", info.fileName(), u'.' + QUuid::createUuid().toString(QUuid::Id128).left(12) + u".tmp"_s);
    const QByteArray temp = QFile::encodeName(temporary);
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::unexpected(lastError());
    std::error_code error;
    for (qsizetype done = 0; done < bytes.size() && !error;) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno != EINTR)
            error = lastError();
        else if (n > 0)
            done += n;
    }
    if (!error && ::fsync(fd) != 0)
        error = lastError();
    if (::close(fd) != 0 && !error)
        error = lastError();
    if (!error && ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0)
        error = lastError();
    if (error) {
        ::unlink(temp.constData());
        return std::unexpected(error);
    }
    return {};
}

// Renames `path` to the first free "<name>.unreadable[-n]" beside it; the new name.
std::expected<QString, std::error_code> keepAside(const QString& path)
{
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = path + u".unreadable"_s + (n == 1 ? QString() : u"-%1"_s.arg(n));
        const QByteArray to = QFile::encodeName(candidate);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return candidate;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return std::unexpected(lastError());
        // No no-replace rename on this file system: a hard link never replaces either.
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return candidate;
        }
        if (errno != EEXIST)
            return std::unexpected(lastError());
    }
    return std::unexpected(std::make_error_code(std::errc::file_exists));
}

// Moves a file to `to` (which must not exist), across file systems by a copy.
std::expected<void, std::error_code> moveFile(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS)
        return std::unexpected(lastError());
    const auto placed = placeRecordingAudioSource(from, QFileInfo(to).absolutePath());
    if (!placed)
        return std::unexpected(placed.error());
    std::error_code ec;
    fs::rename(fsPath(*placed), fsPath(to), ec);
    if (!ec && ::unlink(source.constData()) != 0)
        ec = lastError();
    if (ec) {
        std::error_code ignored;
        fs::remove(fsPath(*placed), ignored);
        fs::remove(fsPath(to), ignored);
        return std::unexpected(ec);
    }
    return {};
}

std::expected<QByteArray, Error> readRecordFile(const QString& path, qint64 maxBytes)
{
    auto read = readRegularFile(path, maxBytes);
    if (read)
        return *read;
    switch (read.error().kind) {
    case RegularFileReadError::Kind::missing: return std::unexpected(Error::fileFailed(std::make_error_code(std::errc::no_such_file_or_directory)));
    case RegularFileReadError::Kind::unreadable:
        return std::unexpected(Error::fileFailed(std::error_code(read.error().systemError, std::generic_category())));
    case RegularFileReadError::Kind::notRegularFile:
    case RegularFileReadError::Kind::tooLarge: break;
    }
    return std::unexpected(Error::decodingFailed({u"%1 %2"_s.arg(QFileInfo(path).fileName(), read.error().clause())}));
}

std::expected<RecordingMetadata, Error> readRecord(const QString& path)
{
    const auto bytes = readRecordFile(path, RecordingMetadataStore::maxRecordBytes);
    if (!bytes)
        return std::unexpected(bytes.error());
    auto decoded = RecordingMetadata::fromJson(*bytes);
    if (!decoded)
        return std::unexpected(Error::decodingFailed(decoded.error()));
    return *decoded;
}

std::expected<void, Error> writeRecord(const RecordingMetadata& metadata, const QString& path)
{
    const auto bytes = metadata.toJson();
    if (!bytes)
        return std::unexpected(Error::encodingFailed(bytes.error()));
    if (auto written = writeAtomically(path, *bytes); !written)
        return std::unexpected(Error::fileFailed(written.error()));
    return {};
}

}  // namespace

QString RecordingMetadataStoreError::description() const
{
    const QString reason = QString::fromStdString(std::generic_category().message(m_code));
    switch (m_kind) {
    case Kind::noStoreFolder: return u"The recording metadata store has no application-support folder."_s;
    case Kind::fileFailed: return u"The recording metadata store could not use its files: %1"_s.arg(reason);
    case Kind::bookmarkFailed: return u"The recording metadata store could not bookmark the video file: %1"_s.arg(reason);
    case Kind::decodingFailed: return u"The recording metadata could not be read: %1"_s.arg(m_detail);
    case Kind::encodingFailed: return u"The recording metadata could not be written: %1"_s.arg(m_detail);
    case Kind::indexUnreadable:
        return u"The recording metadata index %1 cannot be read and was not replaced."_s.arg(m_detail);
    }
    return {};
}

// --- Index

std::expected<MetadataIndex, RecordingMetadataCodingError> MetadataIndex::fromJson(const QByteArray& json)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return std::unexpected(RecordingMetadataCodingError{u"not valid JSON (%1 at offset %2)"_s.arg(parseError.errorString()).arg(parseError.offset)});
    const QJsonValue entries = document.object().value(u"entries"_s);
    if (!document.isObject() || !entries.isArray())
        return std::unexpected(RecordingMetadataCodingError{u"\"entries\" is missing or not an array"_s});
    MetadataIndex index;
    const QJsonArray rows = entries.toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString at = u"entries[%1]"_s.arg(i);
        const QJsonObject row = rows.at(i).toObject();
        const QJsonValue id = row.value(u"id"_s), path = row.value(u"lastKnownPath"_s), bookmark = row.value(u"bookmarkData"_s),
                         stale = row.value(u"staleSince"_s);
        if (!rows.at(i).isObject() || !id.isString() || !path.isString() || !bookmark.isString())
            return std::unexpected(RecordingMetadataCodingError{u"\"%1\" lacks its id, path or bookmark"_s.arg(at)});
        MetadataIndexEntry entry;
        entry.id = QUuid::fromString(id.toString());
        if (entry.id.isNull())
            return std::unexpected(RecordingMetadataCodingError{u"\"%1.id\" is not a UUID"_s.arg(at)});
        entry.lastKnownPath = path.toString();
        const auto decoded = QByteArray::fromBase64Encoding(bookmark.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::unexpected(RecordingMetadataCodingError{u"\"%1.bookmarkData\" is not Base64"_s.arg(at)});
        entry.bookmarkData = *decoded;
        if (!stale.isUndefined() && !stale.isNull()) {
            if (!stale.isDouble() || !std::isfinite(stale.toDouble()))
                return std::unexpected(RecordingMetadataCodingError{u"\"%1.staleSince\" is not a number"_s.arg(at)});
            entry.staleSince = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(stale.toDouble() * 1000.0)) + kReferenceDateOffsetMs,
                                                              Qt::UTC);
        }
        for (const MetadataIndexEntry& earlier : index.entries) {
            if (earlier.id == entry.id)
                return std::unexpected(RecordingMetadataCodingError{u"\"%1.id\" is listed twice"_s.arg(at)});
        }
        index.entries.push_back(std::move(entry));
    }
    return index;
}

std::expected<QByteArray, RecordingMetadataCodingError> MetadataIndex::toJson() const
{
    QJsonArray rows;
    for (const MetadataIndexEntry& entry : entries) {
        QJsonObject row{
            {u"id"_s, upperUuid(entry.id)},
            {u"lastKnownPath"_s, entry.lastKnownPath},
            {u"bookmarkData"_s, QString::fromLatin1(entry.bookmarkData.toBase64())},
        };
        if (entry.staleSince)
            row.insert(u"staleSince"_s, double(entry.staleSince->toMSecsSinceEpoch() - kReferenceDateOffsetMs) / 1000.0);
        rows.append(row);
    }
    return recordingMetadataJsonText(QJsonObject{{u"entries"_s, rows}});
}

// --- Store

RecordingMetadataStore::RecordingMetadataStore(Options options) : m_options(std::move(options)) {}

RecordingMetadataStore& RecordingMetadataStore::shared()
{
    static RecordingMetadataStore store(Options{
        .applicationSupport = AppPaths::shared().applicationSupport(),
        .searchRoots = {AppPaths::shared().home()},
    });
    return store;
}

QString RecordingMetadataStore::normalizedPath(const QString& path)
{
    return FilePaths::resolvingSymlinks(path);
}

QString RecordingMetadataStore::legacySidecarURL(const QString& videoPath)
{
    const QFileInfo info(FilePaths::standardized(videoPath));
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    return info.absolutePath() + u'/' + base + u".didorazozavoru-recording.json"_s;
}

std::optional<Location> RecordingMetadataStore::location(Layout layout) const
{
    if (m_options.applicationSupport.isEmpty())
        return std::nullopt;
    const QString root = FilePaths::standardized(m_options.applicationSupport)
        + (layout == Layout::unified ? u"/Captures/RecordingMetadata"_s : u"/RecordingMetadata"_s);
    return Location{root + u"/Entries"_s, root + u"/index.json"_s, root + u"/AudioSources"_s};
}

std::expected<Location, Error> RecordingMetadataStore::requiredStoreLocation() const
{
    const std::optional<Location> unified = location(Layout::unified);
    if (!unified)
        return std::unexpected(Error::noStoreFolder());
    for (const QString& folder : {unified->entriesURL, unified->audioSourcesURL}) {
        std::error_code ec;
        fs::create_directories(fsPath(folder), ec);
        if (ec)
            return std::unexpected(Error::fileFailed(ec));
    }
    return *unified;
}

std::vector<std::pair<Layout, Location>> RecordingMetadataStore::allStoreLocationsForRead() const
{
    std::vector<std::pair<Layout, Location>> result;
    for (const Layout layout : {Layout::unified, Layout::legacy}) {
        const std::optional<Location> found = location(layout);
        if (!found || !QFileInfo(QFileInfo(found->indexURL).absolutePath()).isDir())
            continue;
        const QString entries = normalizedPath(found->entriesURL);
        const bool listed = std::ranges::any_of(result, [&](const auto& pair) { return normalizedPath(pair.second.entriesURL) == entries; });
        if (!listed)
            result.emplace_back(layout, *found);
    }
    return result;
}

std::vector<Location> RecordingMetadataStore::allStoreLocationsForMaintenance() const
{
    std::vector<Location> result;
    for (const auto& [layout, found] : allStoreLocationsForRead())
        result.push_back(found);
    return result;
}

std::optional<Location> RecordingMetadataStore::legacyLocationIfSeparate() const
{
    for (const auto& [layout, found] : allStoreLocationsForRead()) {
        if (layout == Layout::legacy)
            return found;
    }
    return std::nullopt;
}

QString RecordingMetadataStore::metadataURL(const QUuid& id, const Location& location)
{
    return location.entriesURL + u'/' + upperUuid(id) + u".json"_s;
}

RecordingMetadataStore::LoadedIndex RecordingMetadataStore::loadIndex(const Location& location) const
{
    const QString path = location.indexURL;
    const auto read = readRegularFile(path, maxIndexBytes);
    if (!read && read.error().kind == RegularFileReadError::Kind::missing)
        return {};
    if (read) {
        auto decoded = MetadataIndex::fromJson(*read);
        if (decoded)
            return {std::move(*decoded), true};
        qCCritical(recordingMetadataLogger, "Failed to decode metadata index at %s: %s", qUtf8Printable(path),
                   qUtf8Printable(decoded.error().detail));
    }
    // Read as empty, so the next write would lose every row it had: it goes aside first.
    const auto kept = keepAside(path);
    if (!kept) {
        qCCritical(recordingMetadataLogger, "Failed to keep unreadable metadata index at %s aside: %s", qUtf8Printable(path),
                   kept.error().message().c_str());
        return {{}, false};
    }
    qCWarning(recordingMetadataLogger, "Kept unreadable metadata index aside as %s", qUtf8Printable(*kept));
    return {};
}

std::expected<void, Error> RecordingMetadataStore::saveIndex(const LoadedIndex& index, const Location& location) const
{
    if (!index.replaceable)
        return std::unexpected(Error::indexUnreadable(QFileInfo(location.indexURL).fileName()));
    const auto bytes = index.index.toJson();
    if (!bytes)
        return std::unexpected(Error::encodingFailed(bytes.error()));
    if (auto written = writeAtomically(location.indexURL, *bytes); !written)
        return std::unexpected(Error::fileFailed(written.error()));
    return {};
}

MetadataIndexEntry RecordingMetadataStore::refreshedEntry(const MetadataIndexEntry& entry, const QString& videoPath)
{
    MetadataIndexEntry refreshed = entry;
    refreshed.lastKnownPath = normalizedPath(videoPath);
    refreshed.staleSince.reset();
    if (auto bookmark = FileBookmark::create(refreshed.lastKnownPath))
        refreshed.bookmarkData = *bookmark;
    return refreshed;
}

std::optional<RecordingMetadataStore::ResolvedEntry> RecordingMetadataStore::resolveEntry(const QString& videoPath,
                                                                                          const MetadataIndex& index) const
{
    const QString target = normalizedPath(videoPath);
    for (size_t i = 0; i < index.entries.size(); ++i) {
        if (index.entries[i].lastKnownPath == target)
            return ResolvedEntry{i, refreshedEntry(index.entries[i], target)};
    }
    // Renamed or moved: the file at the target is the bookmarked one.
    for (size_t i = 0; i < index.entries.size(); ++i) {
        if (FileBookmark::refersTo(index.entries[i].bookmarkData, target))
            return ResolvedEntry{i, refreshedEntry(index.entries[i], target)};
    }
    return std::nullopt;
}

std::expected<MetadataIndexEntry, Error> RecordingMetadataStore::makeEntry(const QUuid& id, const QString& videoPath) const
{
    const QString path = normalizedPath(videoPath);
    auto bookmark = FileBookmark::create(path);
    if (!bookmark)
        return std::unexpected(Error::bookmarkFailed(bookmark.error()));
    return MetadataIndexEntry{id, path, *bookmark, std::nullopt};
}

void RecordingMetadataStore::upsert(const MetadataIndexEntry& entry, MetadataIndex& index)
{
    for (MetadataIndexEntry& existing : index.entries) {
        if (existing.id == entry.id) {
            existing = entry;
            return;
        }
    }
    index.entries.push_back(entry);
}

std::expected<std::optional<RecordingMetadata>, Error>
RecordingMetadataStore::loadStoredMetadata(const QString& videoPath, const Location& location, LoadedIndex& index) const
{
    const std::optional<ResolvedEntry> resolved = resolveEntry(videoPath, index.index);
    if (!resolved)
        return std::nullopt;
    const QString file = metadataURL(resolved->entry.id, location);
    if (!itemExists(file)) {
        index.index.entries.erase(index.index.entries.begin() + std::ptrdiff_t(resolved->position));
        if (auto saved = saveIndex(index, location); !saved)
            return std::unexpected(saved.error());
        return std::nullopt;
    }
    auto record = readRecord(file);
    if (!record)
        return std::unexpected(record.error());
    if (index.index.entries[resolved->position] != resolved->entry) {
        index.index.entries[resolved->position] = resolved->entry;
        if (auto saved = saveIndex(index, location); !saved)
            return std::unexpected(saved.error());
    }
    return std::optional(std::move(*record));
}

std::expected<void, Error> RecordingMetadataStore::deleteStoredMetadata(const QString& videoPath, const Location& location,
                                                                        LoadedIndex& index) const
{
    const std::optional<ResolvedEntry> resolved = resolveEntry(videoPath, index.index);
    if (!resolved)
        return {};
    index.index.entries.erase(index.index.entries.begin() + std::ptrdiff_t(resolved->position));
    if (auto saved = saveIndex(index, location); !saved)
        return saved;
    deleteMetadataFileAndAudioSource(metadataURL(resolved->entry.id, location), location);
    return {};
}

bool RecordingMetadataStore::isStoredAudioSourceURL(const QString& path, const Location& location)
{
    return normalizedPath(path).startsWith(normalizedPath(location.audioSourcesURL) + u'/');
}

void RecordingMetadataStore::deleteMetadataFileAndAudioSource(const QString& entryFile, const Location& location) const
{
    if (const auto record = readRecord(entryFile); record && record->audioSourceURL
        && isStoredAudioSourceURL(*record->audioSourceURL, location) && itemExists(*record->audioSourceURL)) {
        std::error_code ignored;
        fs::remove(fsPath(*record->audioSourceURL), ignored);
    }
    if (itemExists(entryFile)) {
        std::error_code ignored;
        fs::remove(fsPath(entryFile), ignored);
    }
}

std::expected<std::optional<RecordingMetadata>, Error> RecordingMetadataStore::loadLegacySidecarMetadata(const QString& videoPath) const
{
    const QString sidecar = legacySidecarURL(videoPath);
    if (!itemExists(sidecar))
        return std::nullopt;
    auto record = readRecord(sidecar);
    if (!record)
        return std::unexpected(record.error());
    return std::optional(std::move(*record));
}

std::expected<void, Error> RecordingMetadataStore::deleteLegacySidecarIfPresent(const QString& videoPath) const
{
    const QString sidecar = legacySidecarURL(videoPath);
    if (!itemExists(sidecar))
        return {};
    if (::unlink(QFile::encodeName(sidecar).constData()) != 0 && errno != ENOENT)
        return std::unexpected(Error::fileFailed(lastError()));
    return {};
}

std::expected<std::optional<RecordingMetadata>, Error>
RecordingMetadataStore::migrateLegacySidecarIfNeeded(const QString& videoPath, const Location& location, LoadedIndex& index) const
{
    auto sidecar = loadLegacySidecarMetadata(videoPath);
    if (!sidecar || !*sidecar)
        return sidecar;
    if (!index.replaceable)
        return std::unexpected(Error::indexUnreadable(QFileInfo(location.indexURL).fileName()));
    const auto entry = makeEntry(QUuid::createUuid(), videoPath);
    if (!entry)
        return std::unexpected(entry.error());
    // Kept as read: its version and coordinate space are written out as they were.
    if (auto written = writeRecord(**sidecar, metadataURL(entry->id, location)); !written)
        return std::unexpected(written.error());
    upsert(*entry, index.index);
    if (auto saved = saveIndex(index, location); !saved)
        return std::unexpected(saved.error());
    if (auto removed = deleteLegacySidecarIfPresent(videoPath); !removed)
        return std::unexpected(removed.error());
    return sidecar;
}

void RecordingMetadataStore::removeLegacyCopy(const QString& videoPath) const
{
    const std::optional<Location> legacy = legacyLocationIfSeparate();
    if (!legacy)
        return;
    LoadedIndex index = loadIndex(*legacy);
    const std::optional<ResolvedEntry> resolved = resolveEntry(videoPath, index.index);
    if (!resolved)
        return;
    index.index.entries.erase(index.index.entries.begin() + std::ptrdiff_t(resolved->position));
    if (!saveIndex(index, *legacy))
        return;
    std::error_code ignored;
    fs::remove(fsPath(metadataURL(resolved->entry.id, *legacy)), ignored);
}

RecordingMetadata RecordingMetadataStore::adoptingLegacyAudioSource(RecordingMetadata metadata) const
{
    const std::optional<Location> legacy = legacyLocationIfSeparate();
    if (!legacy || !metadata.audioSourceURL || !isStoredAudioSourceURL(*metadata.audioSourceURL, *legacy)
        || !QFileInfo(*metadata.audioSourceURL).isFile())
        return metadata;
    const auto unified = requiredStoreLocation();
    if (!unified)
        return metadata;
    const QFileInfo source(*metadata.audioSourceURL);
    QString destination = unified->audioSourcesURL + u'/' + source.fileName();
    if (itemExists(destination))
        destination = unified->audioSourcesURL + u'/' + upperUuid(QUuid::createUuid()) + u'.'
            + pathExtension(source.fileName()).value_or(u"mov"_s);
    if (auto moved = moveFile(source.absoluteFilePath(), destination); !moved) {
        qCWarning(recordingMetadataLogger, "Kept legacy audio source %s in place: %s", qUtf8Printable(source.fileName()),
                  moved.error().message().c_str());
        return metadata;
    }
    metadata.audioSourceURL = destination;
    return metadata;
}

std::expected<void, Error> RecordingMetadataStore::saveLocked(const RecordingMetadata& metadata, const QString& videoPath)
{
    const auto location = requiredStoreLocation();
    if (!location)
        return std::unexpected(location.error());
    LoadedIndex index = loadIndex(*location);
    if (!index.replaceable)
        return std::unexpected(Error::indexUnreadable(QFileInfo(location->indexURL).fileName()));
    const std::optional<ResolvedEntry> existing = resolveEntry(videoPath, index.index);
    const auto entry = makeEntry(existing ? existing->entry.id : QUuid::createUuid(), videoPath);
    if (!entry)
        return std::unexpected(entry.error());
    if (auto written = writeRecord(metadata.canonicalizedForCurrentVersion(), metadataURL(entry->id, *location)); !written)
        return written;
    upsert(*entry, index.index);
    if (auto saved = saveIndex(index, *location); !saved)
        return saved;
    removeLegacyCopy(videoPath);
    return deleteLegacySidecarIfPresent(videoPath);
}

std::expected<void, Error> RecordingMetadataStore::save(const RecordingMetadata& metadata, const QString& videoPath)
{
    std::lock_guard lock(m_mutex);
    return saveLocked(metadata, videoPath);
}

std::optional<RecordingMetadata> RecordingMetadataStore::load(const QString& videoPath)
{
    std::lock_guard lock(m_mutex);
    const auto found = [&]() -> std::expected<std::optional<RecordingMetadata>, Error> {
        const auto unified = requiredStoreLocation();
        if (!unified)
            return std::unexpected(unified.error());
        LoadedIndex index = loadIndex(*unified);
        auto stored = loadStoredMetadata(videoPath, *unified, index);
        if (!stored || *stored)
            return stored;
        auto sidecar = migrateLegacySidecarIfNeeded(videoPath, *unified, index);
        if (!sidecar || *sidecar)
            return sidecar;
        for (const auto& [layout, legacyRoot] : allStoreLocationsForRead()) {
            if (layout != Layout::legacy)
                continue;
            LoadedIndex legacyIndex = loadIndex(legacyRoot);
            auto legacy = loadStoredMetadata(videoPath, legacyRoot, legacyIndex);
            if (!legacy || !*legacy)
                return legacy;
            const RecordingMetadata canonical = (*legacy)->canonicalizedForCurrentVersion();
            const RecordingMetadata adopted = adoptingLegacyAudioSource(canonical);
            if (auto saved = saveLocked(adopted, videoPath); !saved) {
                // The audio file goes back to the record that still names it.
                if (adopted.audioSourceURL != canonical.audioSourceURL)
                    (void)moveFile(*adopted.audioSourceURL, *canonical.audioSourceURL);
                return std::unexpected(saved.error());
            }
            removeLegacyCopy(videoPath);
            return std::optional(adopted);
        }
        return std::nullopt;
    }();
    if (!found) {
        qCCritical(recordingMetadataLogger, "Failed to load recording metadata for %s: %s", qUtf8Printable(videoPath),
                   qUtf8Printable(found.error().description()));
        return std::nullopt;
    }
    if (!*found)
        return std::nullopt;
    return (*found)->canonicalizedForCurrentVersion();
}

std::expected<void, Error> RecordingMetadataStore::deleteMetadata(const QString& videoPath)
{
    std::lock_guard lock(m_mutex);
    for (const Location& location : allStoreLocationsForMaintenance()) {
        LoadedIndex index = loadIndex(location);
        if (auto deleted = deleteStoredMetadata(videoPath, location, index); !deleted)
            return deleted;
    }
    return deleteLegacySidecarIfPresent(videoPath);
}

std::expected<void, Error> RecordingMetadataStore::moveAssociation(const QString& from, const QString& to)
{
    std::lock_guard lock(m_mutex);
    const auto unified = requiredStoreLocation();
    if (!unified)
        return std::unexpected(unified.error());
    LoadedIndex index = loadIndex(*unified);
    auto removeSidecars = [&]() -> std::expected<void, Error> {
        if (auto removed = deleteLegacySidecarIfPresent(from); !removed)
            return removed;
        return deleteLegacySidecarIfPresent(to);
    };
    if (const std::optional<ResolvedEntry> resolved = resolveEntry(from, index.index)) {
        const auto entry = makeEntry(resolved->entry.id, to);
        if (!entry)
            return std::unexpected(entry.error());
        index.index.entries[resolved->position] = *entry;
        if (auto saved = saveIndex(index, *unified); !saved)
            return saved;
        removeLegacyCopy(from);
        return removeSidecars();
    }
    if (const std::optional<Location> legacy = legacyLocationIfSeparate()) {
        LoadedIndex legacyIndex = loadIndex(*legacy);
        auto record = loadStoredMetadata(from, *legacy, legacyIndex);
        if (!record)
            return std::unexpected(record.error());
        if (*record) {
            const RecordingMetadata adopted = adoptingLegacyAudioSource(**record);
            if (auto saved = saveLocked(adopted, to); !saved) {
                if (adopted.audioSourceURL != (*record)->audioSourceURL)
                    (void)moveFile(*adopted.audioSourceURL, *(*record)->audioSourceURL);
                return saved;
            }
            removeLegacyCopy(from);
            return removeSidecars();
        }
    }
    auto sidecar = loadLegacySidecarMetadata(from);
    if (!sidecar)
        return std::unexpected(sidecar.error());
    if (*sidecar) {
        if (auto saved = saveLocked(**sidecar, to); !saved)
            return saved;
        return deleteLegacySidecarIfPresent(from);
    }
    return {};
}

std::expected<QString, Error> RecordingMetadataStore::storeAudioSource(const QString& fromPath)
{
    std::lock_guard lock(m_mutex);
    const auto unified = requiredStoreLocation();
    if (!unified)
        return std::unexpected(unified.error());
    auto placed = placeRecordingAudioSource(fromPath, unified->audioSourcesURL);
    if (!placed)
        return std::unexpected(Error::fileFailed(placed.error()));
    return *placed;
}

// --- Orphan clean-up

RecordingMetadataStore::CleanupDisposition RecordingMetadataStore::cleanupDisposition(const MetadataIndexEntry& entry,
                                                                                      const QDateTime& now) const
{
    FileBookmark::SearchScope scope;
    const QString lastFolder = QFileInfo(entry.lastKnownPath).absolutePath();
    scope.roots << QFileInfo(lastFolder).absolutePath() << m_options.searchRoots;
    if (const std::optional<QString> resolved = FileBookmark::resolve(entry.bookmarkData, scope); resolved && itemExists(*resolved))
        return refreshedEntry(entry, *resolved);
    if (itemExists(entry.lastKnownPath))
        return refreshedEntry(entry, entry.lastKnownPath);
    if (!entry.staleSince) {
        MetadataIndexEntry stale = entry;
        stale.staleSince = now.toUTC();
        return stale;
    }
    if (entry.staleSince->msecsTo(now) >= qint64(orphanGracePeriod.count()) * 1000)
        return std::monostate{};
    return entry;
}

std::expected<void, Error> RecordingMetadataStore::performOrphanCleanup(const QDateTime& now)
{
    std::lock_guard lock(m_mutex);
    for (const Location& location : allStoreLocationsForMaintenance()) {
        LoadedIndex index = loadIndex(location);
        LoadedIndex kept{{}, index.replaceable};
        std::vector<QString> doomed;
        for (const MetadataIndexEntry& entry : index.index.entries) {
            const QString file = metadataURL(entry.id, location);
            if (!itemExists(file)) {
                doomed.push_back(file);
                continue;
            }
            CleanupDisposition disposition = cleanupDisposition(entry, now);
            if (auto* keep = std::get_if<MetadataIndexEntry>(&disposition))
                kept.index.entries.push_back(std::move(*keep));
            else
                doomed.push_back(file);
        }
        if (kept.index == index.index && doomed.empty())
            continue;
        if (auto saved = saveIndex(kept, location); !saved)
            return saved;
        for (const QString& file : doomed)
            deleteMetadataFileAndAudioSource(file, location);
    }
    return {};
}

// --- Audio sources

std::expected<QString, std::error_code> placeRecordingAudioSource(const QString& from, const QString& folder)
{
    const auto path = [](const QString& p) { return fs::path(QFile::encodeName(p).toStdString()); };
    std::error_code ec;
    if (!fs::is_regular_file(path(from), ec))
        return std::unexpected(ec ? ec : std::make_error_code(std::errc::invalid_argument));
    fs::create_directories(path(folder), ec);
    if (ec)
        return std::unexpected(ec);
    const QString name = upperUuid(QUuid::createUuid()) + u'.' + pathExtension(from).value_or(u"mov"_s);
    const QString target = QDir(folder).filePath(name);
    // link(2) never replaces an existing file and needs no copy on one volume.
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(target).constData()) == 0)
        return target;
    const QString partial = QDir(folder).filePath(u"."_s + name + u".partial"_s);
    fs::copy_file(path(from), path(partial), ec);
    if (!ec)
        fs::rename(path(partial), path(target), ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(path(partial), ignored);
        return std::unexpected(ec);
    }
    return target;
}
