#include "Services/Recording/RecordingAssetWriterSetup.h"

#include "Platform/Media/MovieWriter.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Recording/RecordingEncodingSettings.h"
#include "Services/Recording/RecordingSession.h"
#include "Shared/Localization/Texts/Recording.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kSetupCategory = DiagnosticLogCategory::recording;

MovieVideoTrackSettings setupVideoTrack(const RecordingVideoSettings& settings)
{
    MovieVideoTrackSettings track;
    track.codec = settings.codec == RecordingVideoCodec::hevc ? MovieVideoCodec::hevc : MovieVideoCodec::h264;
    track.width = settings.width;
    track.height = settings.height;
    track.framesPerSecond = settings.compression.expectedSourceFrameRate;
    track.averageBitrate = settings.compression.averageBitRate;
    track.constantRateFactor = settings.compression.constantRateFactor;
    if (track.constantRateFactor)
        track.maximumBitrate = settings.compression.averageBitRate;
    if (settings.compression.profileLevel) {
        switch (*settings.compression.profileLevel) {
        case RecordingH264Profile::highAutoLevel: track.h264Profile = MovieH264Profile::high; break;
        case RecordingH264Profile::mainAutoLevel: track.h264Profile = MovieH264Profile::main; break;
        case RecordingH264Profile::baselineAutoLevel: track.h264Profile = MovieH264Profile::baseline; break;
        }
    }
    return track;
}

MovieAudioTrackSettings setupAudioTrack(const RecordingAACSettings& settings)
{
    return {.sampleRate = settings.sampleRate, .channels = settings.channels, .bitrate = settings.bitRate};
}

// Removes a file or link left at the path; a folder is left for the writer to refuse.
void setupRemoveLeftOver(DiagnosticLogger& logger, const QString& path)
{
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    if (error || !std::filesystem::exists(status) || std::filesystem::is_directory(status))
        return;
    if (!std::filesystem::remove(file, error) && error)
        logger.logError(kSetupCategory, error, u"Failed to remove existing recording output"_s,
                        {{u"file"_s, QFileInfo(path).fileName()}});
}

}  // namespace

std::expected<void, RecordingFailure> setupAssetWriter(RecordingSession& session, MovieWriterFactory& writers,
                                                       DiagnosticLogger& logger, const RecordingWriterRequest& request)
{
    if (!request.outputPath || request.outputPath->isEmpty()) {
        logger.log(DiagnosticLogLevel::error, kSetupCategory, u"Asset writer setup failed: missing output URL"_s);
        return std::unexpected(RecordingError::setupFailed(L10n::Recording::noOutputURL()));
    }
    const QString& path = *request.outputPath;
    setupRemoveLeftOver(logger, path);

    const MovieContainer container =
        request.format == VideoFormat::mp4 ? MovieContainer::mpeg4 : MovieContainer::quickTimeMovie;
    auto created = writers.create(path, container);
    if (!created)
        return std::unexpected(RecordingSession::systemError(created.error()));
    std::shared_ptr<MovieWriter> writer = std::move(*created);
    session.setAssetWriter(writer);
    session.configureExpectedVideoDimensions(request.width, request.height);
    session.configureExpectedFrameRate(request.fps);

    const QString outputSize = u"%1x%2"_s.arg(request.width).arg(request.height);
    const QString format = toRaw(request.format).toString();
    RecordingVideoCodec codec = RecordingVideoEncodingSettings::preferredCodec(request.format, request.quality);
    const auto settingsFor = [&](RecordingVideoCodec chosen) {
        const int64_t bitrate =
            RecordingVideoEncodingSettings::calculatedBitrate(request.width, request.height, request.fps, request.quality, chosen);
        return RecordingVideoEncodingSettings::makeVideoSettings(request.width, request.height, request.fps,
                                                                 request.quality, chosen, bitrate);
    };
    RecordingVideoSettings settings = settingsFor(codec);
    auto added = writer->addVideoTrack(setupVideoTrack(settings));
    if (!added && codec == RecordingVideoCodec::hevc) {
        logger.log(DiagnosticLogLevel::warning, kSetupCategory, u"HEVC writer input unavailable; falling back to H.264"_s,
                   {{u"outputSize"_s, outputSize}, {u"format"_s, format}, {u"reason"_s, added.error().description}});
        codec = RecordingVideoCodec::h264;
        settings = settingsFor(codec);
        added = writer->addVideoTrack(setupVideoTrack(settings));
    }
    if (!added) {
        logger.log(DiagnosticLogLevel::error, kSetupCategory, u"Cannot add recording video writer input"_s,
                   {{u"outputSize"_s, outputSize}, {u"format"_s, format}, {u"reason"_s, added.error().description}});
        return std::unexpected(RecordingError::setupFailed(L10n::Recording::cannotAddVideoWriterInput()));
    }
    session.setVideoInput(true);
    logger.log(DiagnosticLogLevel::info, kSetupCategory, u"Video encoding settings"_s,
               {{u"codec"_s, toRaw(codec)},
                {u"qualityPreset"_s, toRaw(request.quality)},
                {u"bitrateBps"_s, settings.compression.averageBitRate},
                {u"crf"_s, settings.compression.constantRateFactor.value_or(-1)},
                {u"encoder"_s, writer->videoEncoder()},
                {u"fps"_s, request.fps},
                {u"outputSize"_s, outputSize}});

    if (request.captureSystemAudio) {
        const auto track = writer->addAudioTrack(setupAudioTrack(RecordingAudioEncodingSettings::makeSystemAudioSettings()));
        if (!track) {
            logger.log(DiagnosticLogLevel::error, kSetupCategory, u"Cannot add system audio writer input"_s);
            return std::unexpected(RecordingError::setupFailed(L10n::Recording::cannotAddSystemAudioWriterInput()));
        }
        session.setAudioInput(*track);
    }
    if (request.captureMicrophone) {
        const auto track =
            writer->addAudioTrack(setupAudioTrack(RecordingAudioEncodingSettings::makeMicrophoneAudioSettings()));
        if (!track) {
            logger.log(DiagnosticLogLevel::error, kSetupCategory, u"Cannot add microphone writer input"_s);
            return std::unexpected(RecordingError::setupFailed(L10n::Recording::cannotAddMicrophoneWriterInput()));
        }
        session.setMicrophoneInput(*track);
    }
    return {};
}
