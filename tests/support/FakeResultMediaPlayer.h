#pragma once

#include "Platform/Media/MediaPlayer.h"

#include <QPointer>

#include <algorithm>
#include <chrono>
#include <vector>

// A player the test drives: it reports what the test says (status, duration, time, the end) and
// records what it was asked (play, pause, seeks, the time interval).
class FakeResultMediaPlayer final : public MediaPlayer {
public:
    Status status() const override { return m_status; }
    QString errorDescription() const override { return {}; }
    double duration() const override { return m_duration; }
    double currentTime() const override { return m_time; }
    bool isPlaying() const override { return m_playing; }
    void play() override
    {
        ++plays;
        m_playing = true;
    }
    void pause() override
    {
        ++pauses;
        m_playing = false;
    }
    void seek(double seconds) override
    {
        seeks.push_back(seconds);
        m_time = seconds;
    }
    void setTimeInterval(std::chrono::milliseconds value) override { interval = value; }
    QImage currentFrame() const override { return frame; }
    void setRate(double value) override
    {
        rates.push_back(value);
        m_rate = std::clamp(value, 0.25, 8.0);
    }
    double rate() const override { return m_rate; }
    void setMuted(bool value) override { m_muted = value; }
    bool isMuted() const override { return m_muted; }
    void setVolume(double value) override { volume = value; }
    void setTrackVolumes(const std::vector<MediaTrackVolume>& value) override { trackVolumes = value; }
    std::vector<double> rates;
    double volume = 1;
    std::vector<MediaTrackVolume> trackVolumes;

    // --- The test's side
    void becomeReady(double seconds)
    {
        m_duration = seconds;
        m_status = Status::ready;
        emit statusChanged(m_status);
    }
    void fail()
    {
        m_status = Status::failed;
        emit statusChanged(m_status);
    }
    void tick(double seconds)
    {
        m_time = seconds;
        emit timeChanged(seconds);
    }
    void end()
    {
        m_time = m_duration;
        m_playing = false;
        emit reachedEnd();
    }

    int plays = 0;
    int pauses = 0;
    std::vector<double> seeks;
    std::chrono::milliseconds interval{0};
    QImage frame;

private:
    double m_rate = 1;
    bool m_muted = false;
    Status m_status = Status::loading;
    double m_duration = 0;
    double m_time = 0;
    bool m_playing = false;
};

// Hands out one FakeResultMediaPlayer per file and keeps a handle on the last one.
class FakeResultMediaPlayerFactory final : public MediaPlayerFactory {
public:
    std::unique_ptr<MediaPlayer> open(const QString& path) override
    {
        opened.push_back(path);
        auto player = std::make_unique<FakeResultMediaPlayer>();
        last = player.get();
        return player;
    }

    std::vector<QString> opened;
    QPointer<FakeResultMediaPlayer> last;
};
