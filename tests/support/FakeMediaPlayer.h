#pragma once

#include "Platform/Media/MediaPlayer.h"

#include <QStringList>

#include <algorithm>

#include <functional>
#include <vector>

// A player the test scripts: it stays loading until the test calls becomeReady() or fail(), and
// records what it was asked. play() and pause() change isPlaying() and emit playingChanged at
// once; seek() records the time, moves currentTime() (clamped to the duration once ready) and
// emits timeChanged unless landSeeksAtOnce is false (then landSeek() does). The time, the end and
// the frame come when the test says.
class FakeMediaPlayer final : public MediaPlayer {
    Q_OBJECT
public:
    explicit FakeMediaPlayer(QString path = {}) : path(std::move(path)) {}

    Status status() const override { return m_status; }
    QString errorDescription() const override { return m_error; }
    double duration() const override { return m_duration; }
    double currentTime() const override { return m_time; }
    bool isPlaying() const override { return m_playing; }

    void play() override
    {
        ++plays;
        setPlaying(true);
    }
    void pause() override
    {
        ++pauses;
        setPlaying(false);
    }
    void seek(double seconds) override
    {
        seeks.push_back(seconds);
        m_time = m_status == Status::ready ? std::clamp(seconds, 0.0, m_duration) : std::max(seconds, 0.0);
        if (landSeeksAtOnce)
            emit timeChanged(m_time);
    }
    void setTimeInterval(std::chrono::milliseconds interval) override { timeInterval = interval; }
    QImage currentFrame() const override { return m_frame; }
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

    void becomeReady(double duration)
    {
        m_duration = duration;
        m_status = Status::ready;
        emit statusChanged(m_status);
    }
    void fail(QString description)
    {
        m_error = std::move(description);
        m_status = Status::failed;
        emit statusChanged(m_status);
    }
    // The time of a seek that was held back (landSeeksAtOnce false), or of playing.
    void landSeek() { emit timeChanged(m_time); }
    void advanceTo(double seconds)
    {
        m_time = seconds;
        emit timeChanged(seconds);
    }
    // Pauses on the last frame, as the real player does at the end.
    void reachEnd()
    {
        m_time = m_duration;
        emit timeChanged(m_time);
        setPlaying(false);
        emit reachedEnd();
    }
    void showFrame(QImage frame)
    {
        m_frame = std::move(frame);
        emit frameChanged();
    }

    QString path;
    std::vector<double> seeks;
    int plays = 0;
    int pauses = 0;
    bool landSeeksAtOnce = true;
    std::chrono::milliseconds timeInterval{100};

private:
    double m_rate = 1;
    bool m_muted = false;
    void setPlaying(bool playing)
    {
        if (m_playing == playing)
            return;
        m_playing = playing;
        emit playingChanged(playing);
    }

    Status m_status = Status::loading;
    QString m_error;
    double m_duration = 0;
    double m_time = 0;
    bool m_playing = false;
    QImage m_frame;
};

// Hands out FakeMediaPlayers and keeps a pointer to each (alive while the caller keeps it);
// `onOpen` may script a player as it is made.
class FakeMediaPlayerFactory final : public MediaPlayerFactory {
public:
    std::unique_ptr<MediaPlayer> open(const QString& path) override
    {
        auto player = std::make_unique<FakeMediaPlayer>(path);
        opened.push_back(player.get());
        if (onOpen)
            onOpen(*player);
        return player;
    }

    std::vector<FakeMediaPlayer*> opened;
    std::function<void(FakeMediaPlayer&)> onOpen;
};
