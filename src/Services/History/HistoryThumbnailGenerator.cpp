#include "Services/History/HistoryThumbnailGenerator.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

#include "Platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

constexpr DiagnosticLogCategory kCategory = DiagnosticLogCategory::history;

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString standardized(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

HistoryThumbnailGenerator::HistoryThumbnailGenerator(QString thumbnailsDirectory, DiagnosticLogger& logger)
    : m_thumbnailsDirectory(std::move(thumbnailsDirectory)), m_logger(logger)
{
    std::error_code error;
    std::filesystem::create_directories(fsPath(m_thumbnailsDirectory), error);
    if (error)
        m_logger.logError(kCategory, error, u"History thumbnail directory creation failed"_s);
}

HistoryThumbnailGenerator& HistoryThumbnailGenerator::shared()
{
    static HistoryThumbnailGenerator instance(defaultThumbnailsDirectory(AppPaths::shared()), DiagnosticLogger::shared());
    return instance;
}

QString HistoryThumbnailGenerator::defaultThumbnailsDirectory(const AppPaths& paths)
{
    return paths.applicationSupport() + u"/HistoryThumbnails"_s;
}

QString HistoryThumbnailGenerator::recordKey(const QUuid& recordId)
{
    return recordId.toString(QUuid::WithoutBraces).toUpper();
}

QString HistoryThumbnailGenerator::legacyThumbnailURL(const QUuid& recordId) const
{
    return QDir(m_thumbnailsDirectory).filePath(recordKey(recordId) + u".jpg"_s);
}

bool HistoryThumbnailGenerator::belongsToRecord(const QString& fileName, const QSet<QString>& recordKeys)
{
    // The name without its last extension is an identifier (the earlier form), or the name starts
    // with an identifier and "-" (identifiers have a fixed length, so the prefix is the first 36).
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (recordKeys.contains(dot > 0 ? fileName.left(dot) : fileName))
        return true;
    constexpr qsizetype keyLength = 36;
    return fileName.size() > keyLength && fileName.at(keyLength) == u'-' && recordKeys.contains(fileName.left(keyLength));
}

void HistoryThumbnailGenerator::deleteThumbnail(const QUuid& recordId)
{
    deleteThumbnailFiles(recordId, std::nullopt);
}

void HistoryThumbnailGenerator::deleteThumbnailFiles(const QUuid& recordId, const std::optional<QString>& keeping)
{
    const QString prefix = recordKey(recordId) + u"-"_s;
    const std::optional<QString> kept = keeping ? std::optional(standardized(*keeping)) : std::nullopt;
    const QDir folder(m_thumbnailsDirectory);
    // A folder that cannot be listed has nothing to remove.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!name.startsWith(prefix))
            continue;
        const QString path = folder.filePath(name);
        if (kept && standardized(path) == *kept)
            continue;
        std::error_code error;
        std::filesystem::remove(fsPath(path), error);
        if (error)
            m_logger.logError(kCategory, error, u"History thumbnail old cache delete failed"_s, {{u"fileName"_s, name}});
    }
    const QString legacy = legacyThumbnailURL(recordId);
    if (kept && standardized(legacy) == *kept)
        return;
    std::error_code error;
    std::filesystem::remove(fsPath(legacy), error);  // false without error when it is not there
    if (error)
        m_logger.logError(kCategory, error, u"History thumbnail legacy cache delete failed"_s,
                          {{u"fileName"_s, QFileInfo(legacy).fileName()}});
}
