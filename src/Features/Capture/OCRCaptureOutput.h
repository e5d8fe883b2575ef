#pragma once

#include "Common/Components/AppToastManager.h"
#include "Services/MediaAnalysis/QRCodeDetectionResult.h"
#include "Services/TextRecognition/OCRLinkDetector.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class DiagnosticLogger;
class OCRResultNotifier;
class SoundManager;
class UserDefaults;

// The last stage of a text-recognition capture: joins the recognised text and the QR payloads,
// puts the result on the clipboard, logs the run with its timings, turns the progress toast into
// the final message, reports the outcome, plays the sound and offers the web links found.
// GUI thread.
class OCRCaptureOutput {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int linkLimit = 3;

    struct Dependencies {
        const UserDefaults& defaults;
        DiagnosticLogger& logger;
        AppToastManager& toasts;
        OCRResultNotifier& notifier;
        SoundManager& sounds;
        std::function<void(const QList<OCRWebLink>& links)> showLinkPrompt;
        std::function<void(bool processing)> setProcessing;
        std::function<Clock::time_point()> now = [] { return Clock::now(); };
    };

    struct Run {
        std::optional<QString> recognizedText;
        QRCodeDetectionResult qr;
        std::optional<AppToastHandle> progressToast;
        QString captureMs;
        Clock::time_point recognitionStart;
        Clock::time_point taskStart;
    };

    explicit OCRCaptureOutput(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

    void finish(const Run& run);

    // Milliseconds since `start`, one decimal.
    static QString elapsedMilliseconds(Clock::time_point start, Clock::time_point now);

private:
    Dependencies m_deps;
};
