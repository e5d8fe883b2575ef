#pragma once

#include "Platform/Media/FFmpegLibraryNames.h"
#include "Platform/Media/MediaPlayer.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

// A MediaPlayer over FFmpeg (through FFmpegLibrary) and the PulseAudio server. A worker thread
// of its own opens the file (regular files only; the QuickTime/MP4 or the GIF demuxer over the
// file protocol, QuickTime references off), decodes, converts the pictures to Format_RGB32 with
// libswscale and every sound track to float stereo with libswresample, mixes the tracks at
// their levels, keeps the pitch at other rates with libavfilter's atempo, and plays the mix
// through a PulseAudio playback stream; the GUI thread gets the frames and times by queued
// calls. Nothing in a file makes it open another file or address.
class FFmpegMediaPlayer final : public MediaPlayer {
    Q_OBJECT
public:
    // Opens `path` with the libraries of `libraries`, else those of FFmpegLibraryNames::builtAgainst().
    explicit FFmpegMediaPlayer(const QString& path, std::optional<FFmpegLibraryNames> libraries = std::nullopt,
                               QObject* parent = nullptr);
    // Stops the worker; waits for the frame it decodes.
    ~FFmpegMediaPlayer() override;

    Status status() const override { return m_status; }
    QString errorDescription() const override { return m_error; }
    double duration() const override { return m_duration; }
    double currentTime() const override { return m_time; }
    bool isPlaying() const override { return m_playing; }

    void play() override;
    void pause() override;
    void seek(double seconds) override;
    void setTimeInterval(std::chrono::milliseconds interval) override;
    QImage currentFrame() const override { return m_frame; }
    void setRate(double rate) override;
    double rate() const override { return m_rate; }
    void setMuted(bool muted) override;
    bool isMuted() const override { return m_muted; }
    void setVolume(double volume) override;
    void setTrackVolumes(const std::vector<MediaTrackVolume>& volumes) override;

    // Once ready: whether time is kept by the sound played (a sound track and a server) rather
    // than by the monotonic clock.
    bool keepsTimeBySound() const { return m_timeBySound; }

    struct Shared;

private:
    void onReady(double duration, bool timeBySound);
    void onFailed(const QString& description);
    void onFrame();
    void onTime(uint64_t generation, double seconds, bool landed);
    void onEnd(uint64_t generation, double seconds);
    void setPlaying(bool playing);
    // Changes the sound's settings for the worker and wakes it.
    void updateSound(const std::function<void(Shared&)>& change);

    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
    Status m_status = Status::loading;
    QString m_error;
    double m_duration = 0;
    double m_time = 0;
    bool m_playing = false;
    bool m_timeBySound = false;
    uint64_t m_generation = 0;
    double m_rate = 1;
    bool m_muted = false;
    QImage m_frame;
};

// Makes FFmpegMediaPlayers; for any backend (decoding needs no display). Without the libraries,
// its players fail with "Video support is not installed: <library>".
class FFmpegMediaPlayerFactory final : public MediaPlayerFactory {
public:
    explicit FFmpegMediaPlayerFactory(std::optional<FFmpegLibraryNames> libraries = std::nullopt)
        : m_libraries(std::move(libraries))
    {
    }
    std::unique_ptr<MediaPlayer> open(const QString& path) override
    {
        return std::make_unique<FFmpegMediaPlayer>(path, m_libraries);
    }

private:
    std::optional<FFmpegLibraryNames> m_libraries;
};
