#include "Features/VideoEditor/VideoEditorPlayback.h"

#include "Features/VideoEditor/VideoEditorTimeline.h"
#include "Platform/Media/MediaPlayer.h"

#include <chrono>
#include <cmath>


VideoEditorPlayback::VideoEditorPlayback(std::unique_ptr<MediaPlayer> player, const VideoEditorTimeline& timeline,
                                         QObject* parent)
    : QObject(parent), m_player(std::move(player)), m_timeline(timeline)
{
    m_player->setTimeInterval(std::chrono::milliseconds(timeIntervalMilliseconds));
    connect(m_player.get(), &MediaPlayer::timeChanged, this, &VideoEditorPlayback::onTime);
    connect(m_player.get(), &MediaPlayer::reachedEnd, this, &VideoEditorPlayback::onEnd);
}

// The player goes with the observers: no report reaches a state that is gone.
VideoEditorPlayback::~VideoEditorPlayback() { m_player->disconnect(this); }

void VideoEditorPlayback::play()
{
    m_player->setRate(m_timeline.currentPreviewRate(m_playbackState.currentTime()));
    m_player->play();
    m_playbackState.setPlaying(true);
}

void VideoEditorPlayback::pause()
{
    m_player->pause();
    m_playbackState.setPlaying(false);
}

void VideoEditorPlayback::togglePlayback()
{
    if (m_playbackState.isPlaying())
        pause();
    else
        play();
}

void VideoEditorPlayback::seek(MediaTime time)
{
    const MediaTime clamped = MediaTime::clamped(time, m_timeline.trimStart(), m_timeline.trimEnd());
    m_playbackState.setCurrentTime(clamped);
    m_player->seek(clamped.seconds());
}

void VideoEditorPlayback::stepTimeline(double seconds)
{
    const MediaTime step = MediaTime::fromSeconds(seconds, MediaTime::editorTimescale);
    const MediaTime now = m_playbackState.currentTime();
    const MediaTime target = MediaTime::fromSeconds(now.seconds() + step.seconds(), MediaTime::editorTimescale);
    seek(target);
}

void VideoEditorPlayback::onTime(double seconds)
{
    if (m_playbackState.isScrubbing())
        return;
    const MediaTime t = MediaTime::fromSeconds(seconds, MediaTime::editorTimescale);
    m_playbackState.setCurrentTime(t);
    if (t.isBefore(m_timeline.trimEnd())) {
        if (m_playbackState.isPlaying() && m_timeline.hasSpeedSegments() && m_player->isPlaying()) {
            const double rate = m_timeline.currentPreviewRate(t);
            if (std::abs(m_player->rate() - rate) > 0.001)
                m_player->setRate(rate);
        }
        return;
    }
    // Paused, a time at the end is where a step, a scrub or a trim put the playhead: it stays.
    if (!m_playbackState.isPlaying())
        return;
    m_player->pause();
    m_playbackState.setPlaying(false);
    // An empty kept range (nothing loaded yet) holds the playhead where it is: seeking there again
    // would only report the same time back, over and over.
    if (!t.isSameTime(m_timeline.trimStart()))
        seek(m_timeline.trimStart());
}

void VideoEditorPlayback::onEnd()
{
    m_player->pause();
    m_playbackState.setPlaying(false);
    seek(m_timeline.trimStart());
}
