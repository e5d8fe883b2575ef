#pragma once

#include "Services/Recording/RecordingOutputMode.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class MediaPlayer;
class MediaPlayerFactory;

// What the result card of a finished recording shows: the recorded file and the output mode,
// the phase of the result, the file the actions work on, the GIF conversion's progress, whether
// a download runs, and a preview player of the recorded video (also for GIF output) with its
// playing flag, time and duration. Every assignment of a published value emits its signal, also
// when the value is unchanged. GUI thread only.
//
// The result controller makes it, writes conversionProgress and isBusy, calls markReady or
// markFailed, and calls tearDown() once when the card closes.
class RecordingResultModel : public QObject {
    Q_OBJECT
public:
    enum class Phase { converting, ready, failed };

    // Opens the preview player on `videoURL` (paused, time reported every 1/10 s). The phase is
    // converting for GIF output, else ready.
    RecordingResultModel(const QString& videoURL, RecordingOutputMode outputMode, MediaPlayerFactory& players,
                         QObject* parent = nullptr);
    ~RecordingResultModel() override;

    const QString& videoURL() const { return m_videoURL; }
    RecordingOutputMode outputMode() const { return m_outputMode; }
    // The preview player; null after tearDown(), when it has let go of the file.
    MediaPlayer* player() const { return m_player.get(); }

    Phase phase() const { return m_phase; }
    const std::optional<QString>& outputURL() const { return m_outputURL; }
    double conversionProgress() const { return m_conversionProgress; }
    bool isBusy() const { return m_isBusy; }
    bool isPlaying() const { return m_isPlaying; }
    // Seconds.
    double currentTime() const { return m_currentTime; }
    // Seconds; 0 until the player knows the length, and for a file it cannot play.
    double duration() const { return m_duration; }

    // Ready with an output file, and no download running.
    bool canExport() const;

    // The output file, then the phase ready.
    void markReady(const QString& outputURL);
    // The phase failed; the output file stays as it was.
    void markFailed();
    // 0 to 1.
    void setConversionProgress(double progress);
    void setIsBusy(bool busy);

    // Pauses, or plays; at the end (within 0.05 s of the duration) it plays from the start.
    void togglePlayback();
    // To `fraction` of the duration, clamped to 0…1 (not a number counts as 1): the time is
    // published at once, then the player seeks frame-exactly. Nothing without a duration. Playing
    // or paused stays as it was.
    void seek(double fraction);
    // Pauses, stops listening to the player and releases it with its file. The model is not used
    // again afterwards.
    void tearDown();

signals:
    void phaseChanged(RecordingResultModel::Phase phase);
    void outputURLChanged(const std::optional<QString>& outputURL);
    void conversionProgressChanged(double progress);
    void isBusyChanged(bool busy);
    void isPlayingChanged(bool playing);
    void currentTimeChanged(double seconds);
    void durationChanged(double seconds);

private:
    void setPhase(Phase phase);
    void setIsPlaying(bool playing);
    void setCurrentTime(double seconds);
    void setDuration(double seconds);
    void playerTimeChanged(double seconds);
    void readDuration();

    QString m_videoURL;
    RecordingOutputMode m_outputMode;
    std::unique_ptr<MediaPlayer> m_player;
    Phase m_phase;
    std::optional<QString> m_outputURL;
    double m_conversionProgress = 0;
    bool m_isBusy = false;
    bool m_isPlaying = false;
    double m_currentTime = 0;
    double m_duration = 0;
};
