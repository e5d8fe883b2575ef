#include "Services/Recording/RecordingAudioSourceStorage.h"

#include "Platform/Media/MovieAudioMixdown.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Recording/RecordingMetadataStore.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cerrno>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QString audioSourceFileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

QFuture<std::optional<QString>>
RecordingAudioSourceStorage::storeRecordingAudioSourceIfNeeded(const std::optional<QString>& temporaryCopy)
{
    if (!temporaryCopy)
        return QtFuture::makeReadyFuture(std::optional<QString>());
    return QtConcurrent::run([this, copy = *temporaryCopy]() -> std::optional<QString> {
        auto stored = m_store.storeAudioSource(copy);
        QFile::remove(copy);  // the hidden copy never outlives this call
        if (!stored) {
            m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                         u"Failed to store editor audio source"_s,
                         {{u"file"_s, audioSourceFileName(copy)}, {u"error"_s, stored.error().description()}});
            return std::nullopt;
        }
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Stored editor audio source"_s,
                     {{u"file"_s, audioSourceFileName(*stored)}});
        return *stored;
    });
}

QFuture<std::vector<RecordingAudioSourceTrack>>
RecordingAudioSourceStorage::recordingAudioSourceTracks(const std::optional<QString>& storedFile,
                                                        const std::vector<RecordingAudioSourceTrackRole>& roles)
{
    if (!storedFile || roles.empty())
        return QtFuture::makeReadyFuture(std::vector<RecordingAudioSourceTrack>());
    return QtConcurrent::run([this, file = *storedFile, roles]() -> std::vector<RecordingAudioSourceTrack> {
        const auto tracks = MovieAudioMixdown::tracks(file);
        if (!tracks) {
            m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                         u"Failed to inspect editor audio source tracks"_s,
                         {{u"file"_s, audioSourceFileName(file)},
                          {u"error"_s, tracks.error().detail.isEmpty() ? u"unknown"_s : tracks.error().detail}});
            return {};
        }
        std::vector<int> ids = tracks->audioTrackIDs;
        std::ranges::stable_sort(ids);
        if (ids.size() != roles.size()) {
            m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                         u"Editor audio source role count mismatch"_s,
                         {{u"file"_s, audioSourceFileName(file)},
                          {u"audioTracks"_s, qsizetype(ids.size())},
                          {u"roles"_s, qsizetype(roles.size())}});
            return {};
        }
        std::vector<RecordingAudioSourceTrack> paired;
        for (size_t i = 0; i < ids.size(); ++i)
            paired.push_back({ids[i], roles[i]});
        return paired;
    });
}

void RecordingAudioSourceStorage::deleteStoredRecordingAudioSourceIfUnused(const std::optional<QString>& storedFile)
{
    if (!storedFile)
        return;
    const QString file = audioSourceFileName(*storedFile);
    if (std::remove(QFile::encodeName(*storedFile).constData()) == 0) {
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Removed unused editor audio source"_s,
                     {{u"file"_s, file}});
        return;
    }
    const int error = errno;
    m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                 u"Failed to remove unused editor audio source"_s,
                 {{u"file"_s, file}, {u"error"_s, QString::fromStdString(std::generic_category().message(error))}});
}
