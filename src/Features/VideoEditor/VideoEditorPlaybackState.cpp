#include "Features/VideoEditor/VideoEditorPlaybackState.h"

#include <cmath>

void VideoEditorPlaybackState::setCurrentTime(MediaTime time)
{
    if (m_currentTime.isSameTime(time))
        return;
    m_currentTime = time;
    emit currentTimeChanged();
}

void VideoEditorPlaybackState::setPlaying(bool playing)
{
    if (m_isPlaying == playing)
        return;
    m_isPlaying = playing;
    emit isPlayingChanged();
}

void VideoEditorPlaybackState::setScrubbing(bool scrubbing)
{
    if (m_isScrubbing == scrubbing)
        return;
    m_isScrubbing = scrubbing;
    emit isScrubbingChanged();
}

QString VideoEditorPlaybackState::formatTime(MediaTime time) { return formatSeconds(time.seconds()); }

QString VideoEditorPlaybackState::formatSeconds(double seconds)
{
    // Ten thousand hours bound what a 64-bit count of seconds has to carry here.
    const long long s = std::isfinite(seconds) && seconds > 0 ? (long long)std::trunc(std::min(seconds, 3.6e7)) : 0;
    if (s < 3600)
        return QString::asprintf("%02lld:%02lld", (s % 3600) / 60, s % 60);
    return QString::asprintf("%lld:%02lld:%02lld", s / 3600, (s % 3600) / 60, s % 60);
}
