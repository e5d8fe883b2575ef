#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <vector>

// The level of one sound track of a file, by the container's track id (the MP4/QuickTime track
// ID, FFmpeg's AVStream::id); 0 silences it, 1 plays it as recorded.
struct MediaTrackVolume {
    int trackID = 0;
    float volume = 1.0f;
    friend bool operator==(const MediaTrackVolume&, const MediaTrackVolume&) = default;
};

// Plays one media file: its pictures as frames for a view, its sound through the sound server.
// Every sound track of the file is played, mixed into one output.
// Opening happens off the GUI thread: the player starts in `loading` and reports `ready` (with
// its duration) or `failed` (with a description). Times are seconds from the file's start.
// Paused until play(); at the end it pauses on the last frame and reports reachedEnd(). Without
// a sound track or a sound server it keeps time by the monotonic clock, else by the sound played.
// GUI thread only.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    enum class Status { loading, ready, failed };

    ~MediaPlayer() override = default;

    virtual Status status() const = 0;
    // What went wrong, for the user, once failed.
    virtual QString errorDescription() const = 0;
    // 0 until ready.
    virtual double duration() const = 0;
    virtual double currentTime() const = 0;
    virtual bool isPlaying() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    // Exact: the frame shown afterwards is the one whose time span holds `seconds` (clamped to the
    // file). Playing goes on from there; paused shows that frame. A seek asked while another runs
    // replaces it.
    virtual void seek(double seconds) = 0;

    // How often timeChanged comes while playing; 100 ms unless set.
    virtual void setTimeInterval(std::chrono::milliseconds interval) = 0;

    // The speed of playing, clamped to 0.25 … 8; the sound keeps its pitch. 1 until set; kept
    // across pause, play and seek, and applied at once while playing.
    virtual void setRate(double rate) = 0;
    virtual double rate() const = 0;
    // Silences the output; time is kept as before. Off until set.
    virtual void setMuted(bool muted) = 0;
    virtual bool isMuted() const = 0;
    // The level of the whole output, 0 … 1 (clamped); 1 until set.
    virtual void setVolume(double volume) = 0;
    // Levels of single sound tracks; a track not named plays at 1, so an empty list plays every
    // track as recorded. Replaces the previous list; applied at once.
    virtual void setTrackVolumes(const std::vector<MediaTrackVolume>& volumes) = 0;
    // The frame to show now, upright (a rotation or mirroring the file records for its picture
    // is applied); null before the first one is decoded.
    virtual QImage currentFrame() const = 0;

signals:
    void statusChanged(MediaPlayer::Status status);
    // Every time interval while playing, and once after each seek has landed.
    void timeChanged(double seconds);
    void reachedEnd();
    void playingChanged(bool playing);
    // currentFrame() changed.
    void frameChanged();
};

// Makes players for files; the platform's set holds one.
class MediaPlayerFactory {
public:
    virtual ~MediaPlayerFactory() = default;
    // A player for `path` (a local QuickTime, MP4 or GIF file), loading. Never null: a file that cannot be played gives a player that
    // fails.
    virtual std::unique_ptr<MediaPlayer> open(const QString& path) = 0;
};
