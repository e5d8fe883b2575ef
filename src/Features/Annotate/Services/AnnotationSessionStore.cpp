#include "Features/Annotate/Services/AnnotationSessionStore.h"

#include "Features/Annotate/Services/AnnotationSessionManifest.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Core/AtomicFileWriter.h"
#include "Platform/Core/Clock.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QUrl>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using Error = AnnotationSessionStoreError;

Error storeError(Error::Code code, QString message, std::optional<QString> underlying = std::nullopt)
{
    return {code, std::move(message), std::move(underlying)};
}

QString joined(const QString& folder, const QString& name)
{
    return folder + u'/' + name;
}

std::expected<void, Error> writeStoreFile(const QString& path, const QByteArray& bytes)
{
    if (auto written = writeFileAtomically(path, bytes); !written)
        return std::unexpected(storeError(Error::Code::writeFailed,
                                          u"The file \u201c%1\u201d could not be written."_s.arg(QFileInfo(path).fileName()),
                                          written.error().description()));
    return {};
}

// A folder, a file or a symbolic link (the link itself, never what it points to).
bool removeEntry(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir())
        return QFile::remove(path);
    return QDir(path).removeRecursively();
}

bool isLowerHex(QStringView text)
{
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

// ".<64 lower-case hex>.<identifier>"
bool isStagingFolderName(QStringView name)
{
    return name.size() == 1 + 64 + 1 + 36 && name.startsWith(u'.') && isLowerHex(name.sliced(1, 64))
        && name[65] == u'.' && uuidFromCanonicalText(name.sliced(66)).has_value();
}

} // namespace

AnnotationSessionStore::AnnotationSessionStore(Dependencies dependencies)
    : m_rootDirectory(QDir::cleanPath(dependencies.rootDirectory))
    , m_logger(dependencies.logger)
    , m_fileAccess(dependencies.fileAccess)
    , m_clock(dependencies.clock)
    , m_isHistoryEnabled(std::move(dependencies.isHistoryEnabled))
    , m_hasHistoryRecord(std::move(dependencies.hasHistoryRecord))
    , m_swapDirectory(std::move(dependencies.swapDirectory))
{
    if (!m_swapDirectory)
        m_swapDirectory = [](const QString& source, const QString& target) { return swapDirectoryIntoPlace(source, target); };
}

AnnotationSessionStore& AnnotationSessionStore::shared()
{
    return ProcessWiring<&AnnotationSessionStore::shared>::make();
}

QString AnnotationSessionStore::defaultRootDirectory(const AppPaths& paths)
{
    return joined(paths.applicationSupport(), u"AnnotationSessions"_s);
}

QString AnnotationSessionStore::normalizedPath(const QString& path)
{
    QString local = path.startsWith(u"file:"_s) ? QUrl(path).toLocalFile() : path;
    if (!QDir::isAbsolutePath(local))
        local = QDir::current().absoluteFilePath(local);
    return QDir::cleanPath(local);
}

QString AnnotationSessionStore::pathHash(const QString& normalizedPath)
{
    return QString::fromLatin1(QCryptographicHash::hash(normalizedPath.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString AnnotationSessionStore::sessionDirectory(const QString& pathHash) const
{
    return joined(m_rootDirectory, pathHash);
}

QString AnnotationSessionStore::stagingFolderName(const QString& sessionFolderName, const QUuid& id)
{
    return u'.' + sessionFolderName + u'.' + canonicalUuidText(id);
}

std::optional<PersistedFileSignature> AnnotationSessionStore::readFileSignature(const QString& path)
{
    struct stat attributes {};
    if (::stat(QFile::encodeName(path).constData(), &attributes) != 0)
        return std::nullopt;
    PersistedFileSignature signature;
    signature.fileSize = qint64(attributes.st_size);
    const qint64 nanoseconds = qint64(attributes.st_mtim.tv_sec) * 1'000'000'000 + attributes.st_mtim.tv_nsec;
    qint64 milliseconds = nanoseconds / 1'000'000;
    const qint64 remainder = nanoseconds % 1'000'000;
    if (remainder >= 500'000)
        ++milliseconds;
    else if (remainder <= -500'000)
        --milliseconds;
    signature.modifiedAtMilliseconds = milliseconds;
    // The text after the last "." of the name; none for "name." and for ".name".
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0 && dot < name.size() - 1)
        signature.pathExtension = name.sliced(dot + 1).toLower();
    return signature;
}

std::optional<PersistedFileSignature> AnnotationSessionStore::fileSignature(const QString& path)
{
    ScopedAccess access = m_fileAccess.beginAccessingURL(path);
    auto signature = readFileSignature(path);
    access.stop();
    return signature;
}

bool AnnotationSessionStore::isAllowedFileName(FileRole role, const QString& name)
{
    switch (role) {
    case FileRole::original:
        return name == originalFileName;
    case FileRole::cutout:
        return name == cutoutFileName;
    case FileRole::asset:
        return name.size() == 36 + 4 && name.endsWith(u".bin"_s) && uuidFromCanonicalText(QStringView(name).first(36));
    }
    return false;
}

bool AnnotationSessionStore::shouldPersist(const QString& imagePath) const
{
    if (m_isHistoryEnabled && m_isHistoryEnabled())
        return true;
    return m_hasHistoryRecord && m_hasHistoryRecord(imagePath);
}

std::expected<void, AnnotationSessionStoreError> AnnotationSessionStore::ensureRootDirectory() const
{
    if (QDir().mkpath(m_rootDirectory))
        return {};
    return std::unexpected(storeError(Error::Code::createFolderFailed, u"The session folder could not be created."_s, m_rootDirectory));
}

std::optional<PersistedAnnotationSession> AnnotationSessionStore::readManifest(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    auto manifest = decodeAnnotationSessionManifest(file.readAll());
    if (!manifest)
        return std::nullopt;
    return std::move(*manifest);
}

std::expected<void, AnnotationSessionStoreError> AnnotationSessionStore::writeManifest(const PersistedAnnotationSession& manifest,
                                                                                      const QString& path) const
{
    const auto bytes = encodeAnnotationSessionManifest(manifest);
    if (!bytes)
        return std::unexpected(storeError(Error::Code::encodeFailed, u"The session manifest could not be encoded."_s,
                                          bytes.error().description()));
    return writeStoreFile(path, *bytes);
}

PersistedAnnotationSession AnnotationSessionStore::stampedManifest(PersistedAnnotationSession manifest, const QString& imagePath,
                                                                   const PersistedFileSignature& signature) const
{
    const QString path = normalizedPath(imagePath);
    const QString hash = pathHash(path);
    const auto previous = readManifest(joined(sessionDirectory(hash), manifestFileName));
    const QDateTime now = m_clock.now();
    manifest.sourceFilePath = path;
    manifest.sourceFilePathHash = hash;
    manifest.sourceSignature = signature;
    manifest.createdAt = previous ? previous->createdAt : now;
    manifest.updatedAt = now;
    return manifest;
}

PersistedAnnotationSession AnnotationSessionStore::buildManifest(const AnnotationSessionData& session, const QString& imagePath,
                                                                 const PersistedFileSignature& signature) const
{
    return stampedManifest(PersistedAnnotationSession::fromSessionData(session, {}, {}, {}, {}, {}), imagePath, signature);
}

std::expected<void, AnnotationSessionStoreError> AnnotationSessionStore::writePackage(const PersistedAnnotationSession& manifest,
                                                                                     const AnnotationSessionData& content,
                                                                                     const QString& sessionFolder,
                                                                                     PersistReason reason) const
{
    if (auto root = ensureRootDirectory(); !root)
        return root;
    const QString staging = joined(m_rootDirectory, stagingFolderName(QFileInfo(sessionFolder).fileName(), QUuid::createUuid()));
    if (!QDir().mkpath(joined(staging, assetsFolderName)))
        return std::unexpected(storeError(Error::Code::createFolderFailed, u"The session folder could not be created."_s, staging));

    auto unsafeName = [](const QString& name) {
        return std::unexpected(storeError(Error::Code::unsafeFileName, u"The session file name \u201c%1\u201d is not allowed."_s.arg(name)));
    };
    const auto written = [&]() -> std::expected<void, Error> {
        if (!isAllowedFileName(FileRole::original, manifest.originalFileName))
            return unsafeName(manifest.originalFileName);
        if (auto result = writeStoreFile(joined(staging, manifest.originalFileName), content.originalImageData); !result)
            return result;
        if (manifest.cutoutFileName && content.cutoutImageData) {
            if (!isAllowedFileName(FileRole::cutout, *manifest.cutoutFileName))
                return unsafeName(*manifest.cutoutFileName);
            if (auto result = writeStoreFile(joined(staging, *manifest.cutoutFileName), *content.cutoutImageData); !result)
                return result;
        }
        for (const auto& [key, name] : manifest.embeddedAssetFileNames) {
            const auto id = uuidFromCanonicalText(key);
            if (!id)
                continue;
            const auto bytes = content.embeddedImageAssetsData.find(*id);
            if (bytes == content.embeddedImageAssetsData.end())
                continue;
            if (!isAllowedFileName(FileRole::asset, name))
                return unsafeName(name);
            if (auto result = writeStoreFile(joined(joined(staging, assetsFolderName), name), bytes->second); !result)
                return result;
        }
        if (reason == PersistReason::keptAtQuit)
            if (auto result = writeStoreFile(joined(staging, keptAtQuitMarkerFileName), {}); !result)
                return result;
        if (auto result = writeManifest(manifest, joined(staging, manifestFileName)); !result)
            return result;
        // The staged folder takes the session's place in one step; the previous one, now at the
        // staging path, is removed below.
        const auto swapped = m_swapDirectory(staging, sessionFolder);
        if (!swapped)
            return std::unexpected(storeError(Error::Code::moveFailed, u"The session folder could not be put in place."_s,
                                              swapped.error().description()));
        return {};
    }();
    // After a swap the staging path holds the previous session; after a failure, the new one.
    if (QFileInfo::exists(staging) || QFileInfo(staging).isSymLink())
        removeEntry(staging);
    return written;
}

bool AnnotationSessionStore::persistWrite(const PersistedAnnotationSession& manifest, const AnnotationSessionData& content,
                                          const QString& imagePath, PersistReason reason) const
{
    const auto written = writePackage(manifest, content, sessionDirectory(pathHash(normalizedPath(imagePath))), reason);
    if (!written) {
        m_logger.logError(DiagnosticLogCategory::annotate, written.error(), u"Annotation sidecar persist failed"_s);
        return false;
    }
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate, u"Annotation sidecar persisted"_s,
                 {{u"fileName"_s, QFileInfo(imagePath).fileName()}, {u"annotations"_s, qsizetype(manifest.annotations.size())}});
    return true;
}

bool AnnotationSessionStore::persist(const AnnotationSessionData& content, const QString& imagePath, PersistReason reason)
{
    ScopedAccess access = m_fileAccess.beginAccessingURL(imagePath);
    bool written = false;
    if (const auto signature = readFileSignature(imagePath))
        written = persistWrite(buildManifest(content, imagePath, *signature), content, imagePath, reason);
    access.stop();
    return written;
}

void AnnotationSessionStore::persistOffMain(AnnotationSessionData content, const QString& imagePath,
                                            std::function<void(bool)> completion)
{
    // The session is converted here; the file work runs on the worker: signature, manifest
    // dates (which read the previous manifest), package. The store waits for the work when it goes.
    auto access = std::make_shared<ScopedAccess>(m_fileAccess.beginAccessingURL(imagePath));
    auto converted = PersistedAnnotationSession::fromSessionData(content, {}, {}, {}, {}, {});
    m_workers.start(
        [this, access, converted = std::move(converted), content = std::move(content), imagePath,
         completion = std::move(completion)]() mutable {
            bool written = false;
            if (const auto signature = readFileSignature(imagePath))
                written = persistWrite(stampedManifest(std::move(converted), imagePath, *signature), content, imagePath,
                                       PersistReason::edit);
            access->stop();
            if (!completion)
                return;
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, [completion = std::move(completion), written] { completion(written); },
                                          Qt::QueuedConnection);
            else
                completion(written);
        });
}

std::expected<AnnotationSessionData, AnnotationSessionStoreError>
AnnotationSessionStore::readPackage(const PersistedAnnotationSession& manifest, const QString& sessionFolder) const
{
    const QString folder = QFileInfo(sessionFolder).canonicalFilePath();
    // Only the store's own names, and only files that really lie inside the folder (no link out).
    auto read = [&](FileRole role, const QString& subfolder, const QString& name) -> std::expected<QByteArray, Error> {
        if (!isAllowedFileName(role, name))
            return std::unexpected(storeError(Error::Code::unsafeFileName,
                                              u"The session file name \u201c%1\u201d is not allowed."_s.arg(name)));
        const QString path = subfolder.isEmpty() ? joined(sessionFolder, name) : joined(joined(sessionFolder, subfolder), name);
        const QString resolved = QFileInfo(path).canonicalFilePath();
        if (!resolved.isEmpty() && (folder.isEmpty() || !resolved.startsWith(folder + u'/')))
            return std::unexpected(storeError(Error::Code::unsafeFileName,
                                              u"The session file \u201c%1\u201d lies outside its folder."_s.arg(name)));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::unexpected(storeError(Error::Code::readFailed,
                                              u"The session file \u201c%1\u201d could not be read."_s.arg(name), file.errorString()));
        return file.readAll();
    };

    auto original = read(FileRole::original, {}, manifest.originalFileName);
    if (!original)
        return std::unexpected(original.error());
    std::optional<QByteArray> cutoutImageData;
    if (manifest.cutoutFileName) {
        auto cutout = read(FileRole::cutout, {}, *manifest.cutoutFileName);
        if (!cutout)
            return std::unexpected(cutout.error());
        cutoutImageData = std::move(*cutout);
    }
    std::map<QUuid, QByteArray> embeddedImageAssetsData;
    for (const auto& [key, name] : manifest.embeddedAssetFileNames) {
        const auto id = uuidFromCanonicalText(key);
        if (!id)
            continue;
        auto bytes = read(FileRole::asset, assetsFolderName, name);
        if (!bytes)
            return std::unexpected(bytes.error());
        embeddedImageAssetsData[*id] = std::move(*bytes);
    }
    return manifest.sessionData(std::move(*original), std::move(cutoutImageData), std::move(embeddedImageAssetsData));
}

std::optional<AnnotationSessionData> AnnotationSessionStore::load(const QString& imagePath)
{
    const QString path = normalizedPath(imagePath);
    const QString hash = pathHash(path);
    const QString folder = sessionDirectory(hash);
    const QString manifestPath = joined(folder, manifestFileName);
    if (!QFileInfo::exists(manifestPath))
        return std::nullopt;
    const auto manifest = readManifest(manifestPath);
    if (!manifest || manifest->schemaVersion != PersistedAnnotationSession::currentSchemaVersion
        || manifest->sourceFilePathHash != hash || manifest->sourceFilePath != path)
        return std::nullopt;
    const auto signature = fileSignature(imagePath);
    if (!signature || *signature != manifest->sourceSignature)
        return std::nullopt;
    auto content = readPackage(*manifest, folder);
    if (!content) {
        m_logger.logError(DiagnosticLogCategory::annotate, content.error(), u"Annotation sidecar load failed"_s);
        return std::nullopt;
    }
    return std::move(*content);
}

bool AnnotationSessionStore::moveSession(const QString& from, const QString& to)
{
    const QString oldFolder = sessionDirectory(pathHash(normalizedPath(from)));
    if (!QFileInfo::exists(oldFolder))
        return false;
    const QString newPath = normalizedPath(to);
    const QString newHash = pathHash(newPath);
    const QString newFolder = sessionDirectory(newHash);
    if (QDir::cleanPath(oldFolder) == QDir::cleanPath(newFolder))
        return true;
    const auto signature = fileSignature(to);
    if (!signature)
        return false;
    auto manifest = readManifest(joined(oldFolder, manifestFileName));
    if (!manifest)
        return false;
    manifest->sourceFilePath = newPath;
    manifest->sourceFilePathHash = newHash;
    manifest->sourceSignature = *signature;
    manifest->updatedAt = m_clock.now();

    auto moved = [&]() -> std::expected<void, Error> {
        if (auto root = ensureRootDirectory(); !root)
            return root;
        // A folder already at the new path ends up at the old one and is removed there.
        const auto swapped = m_swapDirectory(oldFolder, newFolder);
        if (!swapped)
            return std::unexpected(storeError(Error::Code::moveFailed, u"The session folder could not be moved."_s,
                                              swapped.error().description()));
        if (*swapped == DirectorySwapOutcome::exchanged && !removeEntry(oldFolder))
            return std::unexpected(storeError(Error::Code::removeFailed, u"The replaced session folder could not be removed."_s));
        return writeManifest(*manifest, joined(newFolder, manifestFileName));
    }();
    if (!moved) {
        m_logger.logError(DiagnosticLogCategory::annotate, moved.error(), u"Annotation sidecar move failed"_s);
        return false;
    }
    return true;
}

void AnnotationSessionStore::deleteSession(const QString& imagePath)
{
    const QString folder = sessionDirectory(pathHash(normalizedPath(imagePath)));
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink())
        return;
    if (!removeEntry(folder))
        m_logger.logError(DiagnosticLogCategory::annotate,
                          storeError(Error::Code::removeFailed, u"The session folder could not be removed."_s),
                          u"Annotation sidecar delete failed"_s);
}

bool AnnotationSessionStore::isYoungStagingFolder(const QString& path) const
{
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink() || !isStagingFolderName(info.fileName()))
        return false;
    const qint64 age = info.lastModified().msecsTo(m_clock.now());
    return age < std::chrono::milliseconds(stagingFolderGracePeriod).count();
}

void AnnotationSessionStore::cleanup(const QSet<QString>& keepingDadevovizaFilePaths, std::optional<QDateTime> keptAtQuitSince)
{
    const QDir root(m_rootDirectory);
    if (!root.exists())
        return;
    QSet<QString> kept;
    for (const QString& path : keepingDadevovizaFilePaths)
        kept.insert(normalizedPath(path));
    const QFileInfoList entries = root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.filePath();
        if (isYoungStagingFolder(path))
            continue;
        const auto manifest = entry.isDir() ? readManifest(joined(path, manifestFileName)) : std::nullopt;
        const auto keptAtQuit = [&] {
            const QFileInfo marker(joined(path, keptAtQuitMarkerFileName));
            return marker.isFile() && !marker.isSymLink() && (!keptAtQuitSince || manifest->updatedAt >= *keptAtQuitSince);
        };
        const bool keep = manifest && (kept.contains(manifest->sourceFilePath) || keptAtQuit())
            && QFileInfo::exists(manifest->sourceFilePath) && fileSignature(manifest->sourceFilePath) == manifest->sourceSignature;
        if (!keep)
            removeEntry(path);
    }
}
