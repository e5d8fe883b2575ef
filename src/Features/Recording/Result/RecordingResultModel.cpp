#include "Features/Recording/Result/RecordingResultModel.h"

#include "Platform/Media/MediaPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr double kTimeStep = 0.05;
constexpr std::chrono::milliseconds kTimeInterval{100};

}  // namespace

RecordingResultModel::RecordingResultModel(const QString& videoURL, RecordingOutputMode outputMode, MediaPlayerFactory& players,
                                           QObject* parent)
    : QObject(parent)
    , m_videoURL(videoURL)
    , m_outputMode(outputMode)
    , m_player(players.open(videoURL))
    , m_phase(outputMode == RecordingOutputMode::gif ? Phase::converting : Phase::ready)
{
    // The player pauses on the last frame by itself at the end.
    m_player->setTimeInterval(kTimeInterval);
    connect(m_player.get(), &MediaPlayer::timeChanged, this, &RecordingResultModel::playerTimeChanged);
    connect(m_player.get(), &MediaPlayer::reachedEnd, this, [this] { setIsPlaying(false); });
    connect(m_player.get(), &MediaPlayer::statusChanged, this, [this](MediaPlayer::Status status) {
        if (status == MediaPlayer::Status::ready)
            readDuration();
    });
    // A player that was ready at once has announced it before anyone listened.
    if (m_player->status() == MediaPlayer::Status::ready)
        readDuration();
}

RecordingResultModel::~RecordingResultModel() = default;

bool RecordingResultModel::canExport() const
{
    return m_phase == Phase::ready && m_outputURL.has_value() && !m_isBusy;
}

void RecordingResultModel::markReady(const QString& outputURL)
{
    m_outputURL = outputURL;
    emit outputURLChanged(m_outputURL);
    setPhase(Phase::ready);
}

void RecordingResultModel::markFailed()
{
    setPhase(Phase::failed);
}

void RecordingResultModel::setConversionProgress(double progress)
{
    m_conversionProgress = progress;
    emit conversionProgressChanged(progress);
}

void RecordingResultModel::setIsBusy(bool busy)
{
    m_isBusy = busy;
    emit isBusyChanged(busy);
}

void RecordingResultModel::togglePlayback()
{
    if (!m_player)
        return;
    if (m_isPlaying) {
        m_player->pause();
        setIsPlaying(false);
        return;
    }
    if (m_duration > 0 && m_currentTime >= m_duration - kTimeStep) {
        m_player->seek(0);
        setCurrentTime(0);
    }
    m_player->play();
    setIsPlaying(true);
}

void RecordingResultModel::seek(double fraction)
{
    if (!(m_duration > 0) || !m_player)
        return;
    const double clamped = std::isnan(fraction) ? 1.0 : std::clamp(fraction, 0.0, 1.0);
    const double target = clamped * m_duration;
    setCurrentTime(target);
    m_player->seek(target);
}

void RecordingResultModel::tearDown()
{
    if (!m_player)
        return;
    m_player->pause();
    setIsPlaying(false);
    disconnect(m_player.get(), nullptr, this, nullptr);
    m_player.reset();
}

void RecordingResultModel::setPhase(Phase phase)
{
    m_phase = phase;
    emit phaseChanged(phase);
}

void RecordingResultModel::setIsPlaying(bool playing)
{
    m_isPlaying = playing;
    emit isPlayingChanged(playing);
}

void RecordingResultModel::setCurrentTime(double seconds)
{
    m_currentTime = seconds;
    emit currentTimeChanged(seconds);
}

void RecordingResultModel::setDuration(double seconds)
{
    m_duration = seconds;
    emit durationChanged(seconds);
}

void RecordingResultModel::playerTimeChanged(double seconds)
{
    // Smaller moves are not worth a redraw of the bar and the clock.
    if (std::isfinite(seconds) && std::abs(seconds - m_currentTime) >= kTimeStep)
        setCurrentTime(seconds);
}

void RecordingResultModel::readDuration()
{
    const double seconds = m_player->duration();
    if (std::isfinite(seconds) && seconds > 0)
        setDuration(seconds);
}
