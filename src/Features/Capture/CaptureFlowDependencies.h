#pragma once

#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/CaptureResult.h"

#include <QPointer>
#include <QString>
#include <QUuid>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class AreaSelectionPresenter;
class CaptureSettings;
class Clock;
class DiagnosticLogger;
class FastDisplaySnapshots;
class HiddenWindowSession;
class PostCaptureActionHandling;
class ScreenCaptureManager;
class UserDefaults;

// What a running capture flow works with, given by the view model that owns it. The callbacks
// publish into the view model and are called only while `owner` (the view model) lives; work
// that finishes after it is gone only puts back what the flow changed. GUI thread only.
struct CaptureFlowDependencies {
    // The view model: the flow's queued steps run in its context.
    QPointer<QObject> owner;
    ScreenCaptureManager* captureManager = nullptr;
    std::shared_ptr<AreaSelectionPresenter> selectionPresenter;
    DiagnosticLogger* logger = nullptr;
    // Where the last selected area is stored.
    UserDefaults* defaults = nullptr;
    // Owned by the view model.
    const CaptureSettings* settings = nullptr;
    // The after-capture actions; required by the full-screen flow.
    PostCaptureActionHandling* postCaptureHandler = nullptr;
    // Null: the system clock.
    Clock* clock = nullptr;
    std::shared_ptr<FastDisplaySnapshots> snapshots;

    std::function<void(bool)> setCapturing;
    std::function<void(CaptureResult)> publishResult;
    std::function<void(bool)> setAreaSelectionActive;
    std::function<void(std::optional<QUuid>)> publishSessionID;
    std::function<CaptureContext(std::optional<int32_t> pid, std::optional<QString> windowTitle)> contextForPID;
    // The folder a screenshot is written to for the command's export folder.
    std::function<QString(const QString& exportDirectory)> captureDirectory;
    std::function<void()> playCaptureSound;
    // Hands one saved screenshot to the after-capture actions (the card, the clipboard …).
    std::function<void(const QString& filePath)> handleCapturedFile;
    std::function<std::shared_ptr<HiddenWindowSession>(bool hide)> hideOwnWindows;
    std::function<void(const std::shared_ptr<HiddenWindowSession>&, std::chrono::nanoseconds, std::function<void()>)> afterWindowsSettled;
    std::function<std::chrono::nanoseconds()> windowHideSettleDelay;
    // The flow is over; the view model drops it.
    std::function<void(const void* flow)> ended;
};
