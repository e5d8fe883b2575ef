#pragma once

#include "Common/Components/AppToastManager.h"
#include "Features/Recording/RecordingSessionUI.h"
#include "Services/Recording/RecordingOutputMode.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class DiagnosticLogger;
class GIFConversionJob;
class GIFConverter;

// Where a finished recording goes while there is no result window: straight to the after-capture
// actions and the history. A GIF recording is converted first; the GIF replaces the recorded
// video, which is deleted once the GIF exists. A conversion that fails keeps the video and hands
// that on instead, with an error toast. GUI thread only.
class RecordingAfterCaptureHandOff final : public QObject, public RecordingSessionUI::ResultController {
    Q_OBJECT
public:
    struct Dependencies {
        // The after-capture actions and the history record of a finished file; `done` runs on
        // the GUI thread when they are through.
        std::function<void(const QString& path, std::function<void()> done)> handleCapture = {};
        const GIFConverter& gifConverter;
        DiagnosticLogger& logger;
        std::function<void(const QString& message, AppToastStyle style, double seconds)> showToast = {};
    };

    RecordingAfterCaptureHandOff(Dependencies dependencies, QString videoPath, RecordingOutputMode outputMode,
                                 std::function<void()> onFinished);
    ~RecordingAfterCaptureHandOff() override;

    void show() override;
    // Cancels a conversion still running; `onFinished` runs once, here or when the hand-off is through.
    void close() override;

private:
    void handOn(const QString& path);
    void finish();

    Dependencies d;
    QString m_videoPath;
    RecordingOutputMode m_outputMode;
    std::function<void()> m_onFinished;
    std::unique_ptr<GIFConversionJob> m_conversion;
    bool m_shown = false;
    bool m_finished = false;
};
