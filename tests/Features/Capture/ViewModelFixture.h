#pragma once

#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/Preferences/PreferencesProviding.h"
#include "Platform/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "support/TempHome.h"

#include <QDir>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

// The selection overlay as the view model sees it: records the session it was asked to start
// and lets the test complete or cancel it.
class RecordingSelectionPresenter final : public AreaSelectionPresenter {
public:
    std::optional<AreaSelectionSessionOptions> options;
    std::function<void(const AreaSelectionOutcome&)> completion;
    int starts = 0;
    int cancels = 0;
    std::vector<uint32_t> appliedBackdrops;
    std::vector<uint32_t> liveFallbacks;
    std::vector<uint32_t> overlaysHidden;
    // Called at cancelSelection(), before the cancellation is reported.
    std::function<void()> onCancel;

    void startSelection(AreaSelectionSessionOptions o, std::function<void(const AreaSelectionOutcome&)> c) override
    {
        ++starts;
        options = std::move(o);
        completion = std::move(c);
    }
    void cancelSelection() override
    {
        ++cancels;
        if (onCancel)
            onCancel();
        if (auto c = std::exchange(completion, {}))
            c(std::unexpected(CaptureError::cancelled()));
    }
    void applyBackdrop(const AreaSelectionBackdrop&, uint32_t displayID, bool) override { appliedBackdrops.push_back(displayID); }
    void enableLiveFallbackSelection(uint32_t displayID) override { liveFallbacks.push_back(displayID); }
    void withDisplayOverlayHidden(uint32_t displayID, const std::function<void()>& perform) override
    {
        overlaysHidden.push_back(displayID);
        perform();
    }

    // Completes the open session once, as the overlay does.
    void complete(const AreaSelectionOutcome& outcome)
    {
        if (auto c = std::exchange(completion, {}))
            c(outcome);
    }
};

class SavingPreferences final : public PreferencesProviding {
public:
    bool saves = true;
    bool isActionEnabled(AfterCaptureAction action, CaptureType) const override { return action == AfterCaptureAction::save && saves; }
};

// A view model over the given capture manager with an export folder in a temporary home,
// a recording presenter and no shared services.
struct ViewModelParts {
    TempHome home;
    UserDefaults& defaults;
    SavingPreferences preferences;
    std::shared_ptr<RecordingSelectionPresenter> presenter = std::make_shared<RecordingSelectionPresenter>();
    std::unique_ptr<SandboxFileAccessManager> fileAccess;
    std::unique_ptr<TempCaptureManager> temp;
    std::optional<QString> chosenFolder;  // what the folder prompt answers in a sandbox
    QStringList handledFiles;
    int sounds = 0;

    explicit ViewModelParts(UserDefaults& d, bool sandboxed = false) : defaults(d)
    {
        SandboxFileAccessPlatform platform;
        platform.chooseDirectory = [this](const QString&, const QString&, const QString&) { return chosenFolder; };
        fileAccess = std::make_unique<SandboxFileAccessManager>(defaults, home.paths(), sandboxed, platform);
        fileAccess->setExportDirectory(exportFolder());
        temp = std::make_unique<TempCaptureManager>(preferences, *fileAccess, defaults, home.paths());
    }

    QString exportFolder() const { return home.path() + QStringLiteral("/Exports"); }

    ScreenCaptureViewModel::Dependencies dependencies(ScreenCaptureManager& manager, uint32_t activeDisplay)
    {
        ScreenCaptureViewModel::Dependencies d;
        d.captureManager = &manager;
        d.defaults = &defaults;
        d.fileAccessManager = fileAccess.get();
        d.tempCaptureManager = temp.get();
        d.selectionPresenter = presenter;
        d.isTestHost = true;
        d.activeDisplayID = [activeDisplay] { return activeDisplay; };
        d.frontmostContext = [] { return CaptureContext{QStringLiteral("Frontmost"), std::nullopt}; };
        d.contextForPID = [](std::optional<int32_t> pid, std::optional<QString> title) {
            return CaptureContext{pid ? std::optional<QString>(QStringLiteral("App%1").arg(*pid)) : std::nullopt, title};
        };
        d.isWindowOnScreen = [](uintptr_t) { return false; };
        d.grabMenuBarPopovers = [](bool) { return std::vector<ImmediateMenuBarPopoverCapture>{}; };
        d.handleCapturedFile = [this](const QString& file) { handledFiles.push_back(file); };
        d.playCaptureSound = [this] { ++sounds; };
        d.runInBackground = [](std::function<void()> work) { work(); };
        return d;
    }
};

// Waits for the view model's next published result.
inline std::optional<CaptureResult> awaitResult(const ScreenCaptureViewModel& model, int timeoutMs = 10000)
{
    QTest::qWaitFor([&] { return model.lastCaptureResult().has_value() && !model.isCapturing(); }, timeoutMs);
    return model.lastCaptureResult();
}
