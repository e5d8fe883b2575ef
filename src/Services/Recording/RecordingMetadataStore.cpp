#include "Services/Recording/RecordingMetadataStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <filesystem>

#include <unistd.h>

using namespace Qt::StringLiterals;

QString RecordingMetadataStoreError::description() const
{
    switch (m_kind) {
    case Kind::notAvailable: return u"The recording metadata store is not available in this version."_s;
    case Kind::fileFailed:
        return u"The recording metadata store could not write its files: %1"_s.arg(
            QString::fromStdString(std::generic_category().message(m_code)));
    }
    return {};
}

RecordingMetadataStore& RecordingMetadataStore::shared()
{
    static UnavailableRecordingMetadataStore store;
    return store;
}

std::expected<void, RecordingMetadataStoreError> UnavailableRecordingMetadataStore::save(const RecordingMetadata&,
                                                                                         const QString&)
{
    return std::unexpected(RecordingMetadataStoreError::notAvailable());
}

std::expected<QString, RecordingMetadataStoreError> UnavailableRecordingMetadataStore::storeAudioSource(const QString&)
{
    return std::unexpected(RecordingMetadataStoreError::notAvailable());
}

std::expected<QString, std::error_code> placeRecordingAudioSource(const QString& from, const QString& folder)
{
    namespace fs = std::filesystem;
    const auto path = [](const QString& p) { return fs::path(QFile::encodeName(p).toStdString()); };
    std::error_code ec;
    if (!fs::is_regular_file(path(from), ec))
        return std::unexpected(ec ? ec : std::make_error_code(std::errc::invalid_argument));
    fs::create_directories(path(folder), ec);
    if (ec)
        return std::unexpected(ec);
    const QString suffix = QFileInfo(from).suffix();
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + u'.'
        + (suffix.isEmpty() ? u"mov"_s : suffix);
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
