#pragma once

#include "Common/VideoEditor/MediaTime.h"

#include <QObject>
#include <QString>

// The playhead of one editor window and its playing and scrubbing flags. Each setter publishes
// only a change. GUI thread.
class VideoEditorPlaybackState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    MediaTime currentTime() const { return m_currentTime; }
    bool isPlaying() const { return m_isPlaying; }
    bool isScrubbing() const { return m_isScrubbing; }

    // The same instant in another timescale is no change.
    void setCurrentTime(MediaTime time);
    void setPlaying(bool playing);
    // Set by the time line while the user drags the playhead.
    void setScrubbing(bool scrubbing);

    // "mm:ss" below an hour, else "h:mm:ss", of the whole seconds (truncated); a time that is not
    // a finite non-negative number of seconds reads as 0.
    static QString formatTime(MediaTime time);
    static QString formatSeconds(double seconds);

signals:
    void currentTimeChanged();
    void isPlayingChanged();
    void isScrubbingChanged();

private:
    MediaTime m_currentTime;
    bool m_isPlaying = false;
    bool m_isScrubbing = false;
};
