#pragma once

#include "Common/Components/AppToastManager.h"
#include "Features/Capture/LiveAreaCaptureFlow.h"
#include "Features/Capture/OCRCaptureOutput.h"
#include "Features/Capture/OCRCaptureServices.h"
#include "Services/Capture/AreaSelection/AreaSelectionResult.h"
#include "Services/Capture/AreaSelection/AreaSelectionSessionOptions.h"
#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Capture/ImmediateMenuBarPopoverCapture.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/MediaAnalysis/QRCodeDetectionResult.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AreaSelectionPresenter;
class DiagnosticLogger;
class HiddenWindowSession;
class ScreenCaptureViewModel;
class UserDefaults;

// One text recognition capture: the program's windows hidden, a live selection, the area's image,
// QR detection and text recognition side by side, then the output stage; the selection flag is
// cleared and the windows come back on every exit. Holds the view model weakly and checks it
// after every wait; keeps itself alive through its pending callbacks. GUI thread only.
class OCRCaptureFlow : public std::enable_shared_from_this<OCRCaptureFlow> {
public:
    // Refused (logged) while the view model has a selection open; otherwise returns once the
    // selection is scheduled.
    static void start(ScreenCaptureViewModel& viewModel, const OCRCaptureServices& services);

    OCRCaptureFlow(ScreenCaptureViewModel& viewModel, OCRCaptureServices services);

private:
    using Clock = OCRCaptureOutput::Clock;

    void prepare();
    void startSelection();
    void presentSelection(AreaSelectionSessionOptions options);
    void selectionCompleted(const AreaSelectionOutcome& outcome);
    void capture(const AreaSelectionResult& selection, std::vector<FrozenDisplaySnapshot> snapshots);
    void captured(const SelectionImageResult& result);
    void captureFailed(const CaptureError& error);
    void noImage();
    void recognize(const QImage& image);
    void detectQRCodes(const QImage& image);
    void recognizeOCRText(const QImage& image);
    // Runs the output stage once both recognisers have answered.
    void recognitionFinished();
    // The view model went away after the capture began: nothing is reported, the indicator, the
    // progress toast and the windows are put back.
    void abandon();
    void playFailureSound();
    void cleanUp();

    QPointer<ScreenCaptureViewModel> m_viewModel;
    OCRCaptureServices m_services;
    DiagnosticLogger* m_logger;
    UserDefaults* m_defaults;
    std::shared_ptr<AreaSelectionPresenter> m_presenter;

    CaptureSwitches m_switches{.excludeOwnApplication = true};  // read once in prepare()
    ShareableContentTask m_contentTask;
    std::vector<ImmediateMenuBarPopoverCapture> m_popovers;
    std::shared_ptr<HiddenWindowSession> m_hidden;

    std::optional<AppToastHandle> m_progressToast;
    bool m_processing = false;
    Clock::time_point m_taskStart;
    Clock::time_point m_captureStart;
    Clock::time_point m_recognitionStart;
    QString m_captureMs;
    std::optional<QRCodeDetectionResult> m_qr;
    std::optional<std::optional<QString>> m_text;
};
