#pragma once

#include "Common/VideoEditor/MediaTime.h"
#include "Features/VideoEditor/VideoEditorPlaybackState.h"

#include <QObject>

#include <memory>

class MediaPlayer;
class VideoEditorTimeline;

// The preview: plays the player inside the kept range of `timeline`, at the rate of the speed
// segment under the playhead, stops at the kept range's end and returns to its start. The player
// reports its time every 1/30 s while playing and after each seek; those reports move the
// playhead unless the user is scrubbing. GUI thread.
class VideoEditorPlayback : public QObject {
    Q_OBJECT
public:
    static constexpr int timeIntervalMilliseconds = 33;

    VideoEditorPlayback(std::unique_ptr<MediaPlayer> player, const VideoEditorTimeline& timeline, QObject* parent = nullptr);
    ~VideoEditorPlayback() override;

    MediaPlayer& player() { return *m_player; }
    const MediaPlayer& player() const { return *m_player; }
    VideoEditorPlaybackState& playbackState() { return m_playbackState; }
    const VideoEditorPlaybackState& playbackState() const { return m_playbackState; }

    void play();
    // Pauses the player and clears the playing flag.
    void pause();
    void togglePlayback();
    // Exact seeks to `time` clamped to the kept range; neither changes playing or the rate.
    void seek(MediaTime time);
    void scrub(MediaTime time) { seek(time); }
    void stepTimeline(double seconds);

private:
    void onTime(double seconds);
    void onEnd();

    std::unique_ptr<MediaPlayer> m_player;
    const VideoEditorTimeline& m_timeline;
    VideoEditorPlaybackState m_playbackState;
};
