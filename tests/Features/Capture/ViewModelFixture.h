#pragma once

#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Platform/InlineSessionPlatform.h"
#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/Annotate/Services/DadevovizaPresetAutoApplier.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/Preferences/CloudUploadHistoryWindowController.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Services/Preferences/PreferencesProviding.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Platform/Core/Clock.h"
#include "Platform/Media/MovieWriter.h"
#include "Services/Sound/SoundManager.h"
#include "Features/PostCapture/PostCaptureActionHandler.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "support/ScrollingCaptureRig.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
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
    // The last backdrop installed per display.
    std::map<uint32_t, AreaSelectionBackdrop> backdrops;
    // Work run with a display's overlay hidden until it finishes; held back (for the test to run
    // later with runHeldHiddenWork) while `holdHiddenWork` is set.
    std::vector<uint32_t> overlaysHiddenAsync;
    int overlaysShownAgain = 0;
    bool holdHiddenWork = false;
    std::vector<std::function<void()>> heldHiddenWork;
    // Runs just before such work (a test moves its clock here).
    std::function<void(uint32_t displayID)> beforeHiddenWork;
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
    void applyBackdrop(const AreaSelectionBackdrop& backdrop, uint32_t displayID, bool) override
    {
        appliedBackdrops.push_back(displayID);
        backdrops.insert_or_assign(displayID, backdrop);
    }
    void enableLiveFallbackSelection(uint32_t displayID) override { liveFallbacks.push_back(displayID); }
    void withDisplayOverlayHidden(uint32_t displayID, const std::function<void()>& perform) override
    {
        overlaysHidden.push_back(displayID);
        perform();
    }
    void withDisplayOverlayHiddenAsync(uint32_t displayID, std::function<void(std::function<void()> finished)> perform) override
    {
        overlaysHiddenAsync.push_back(displayID);
        auto run = [this, displayID, perform = std::move(perform)] {
            if (beforeHiddenWork)
                beforeHiddenWork(displayID);
            perform([this] { ++overlaysShownAgain; });
        };
        if (holdHiddenWork)
            heldHiddenWork.push_back(std::move(run));
        else
            run();
    }
    void runHeldHiddenWork()
    {
        for (auto& work : std::exchange(heldHiddenWork, {}))
            work();
    }

    // Completes the open session once, as the overlay does.
    void complete(const AreaSelectionOutcome& outcome)
    {
        if (auto c = std::exchange(completion, {}))
            c(outcome);
    }
};

// Takes every selection and never finishes it, so a selection stays open; the overlay of the
// commands that open none.
class HeldSelectionPresenter final : public AreaSelectionPresenter {
public:
    std::vector<AreaSelectionSessionOptions> started;

    void startSelection(AreaSelectionSessionOptions options, std::function<void(const AreaSelectionOutcome&)>) override
    {
        started.push_back(std::move(options));
    }
    void cancelSelection() override {}
    void applyBackdrop(const AreaSelectionBackdrop&, uint32_t, bool) override {}
    void enableLiveFallbackSelection(uint32_t) override {}
    void withDisplayOverlayHidden(uint32_t, const std::function<void()>& perform) override { perform(); }
};

// What the view model hands the recording, scrolling, text recognition, cutout, cloud uploads and
// in-place annotation commands to: recording says it is not available, scrolling capture runs over
// a synthetic page, and toasts go nowhere.
struct ViewModelStandIns {
    FeatureAvailability availability;
    ScreenRecordingManager recorder;
    UserDefaults recordingDefaults{QString()};
    SoundManager recordingSounds{recordingDefaults, nullptr};
    // Without its windows the coordinator says recording is not available.
    RecordingCoordinator recording;
    ScrollingCaptureRig scrollingRig;
    ScrollingCaptureCoordinator scrolling;
    CloudUploadHistoryWindowController cloudUploads;
    // In-place sessions over the view model's settings, with a platform that grabs nothing.
    UserDefaults* inlineDefaults = nullptr;
    DiagnosticLogger& inlineLogger;
    InlineAreaAnnotateCoordinator inlineAnnotate{[this] {
        return InlineAreaSessionEnvironment{*inlineDefaults, inlineLogger, std::shared_ptr<InlineSessionPlatform>(InlineSessionPlatform::create())};
    }};

    explicit ViewModelStandIns(DiagnosticLogger& logger)
        : availability(logger, [](const QString&) {}),
          recording(RecordingCoordinator::Dependencies{.recorder = recorder,
                                                       .defaults = recordingDefaults,
                                                       .logger = logger,
                                                       .availability = availability,
                                                       .sounds = recordingSounds,
                                                       .movieProbe = ffmpegMovieFileProbe(),
                                                       .windows = {}}),
          scrollingRig(logger),
          scrolling(scrollingRig.dependencies()),
          inlineLogger(logger)
    {
    }

    void install(ScreenCaptureViewModel::Dependencies& d)
    {
        inlineDefaults = d.defaults;
        d.inlineAnnotate = &inlineAnnotate;
        d.shortcutServices.recording = &recording;
        d.shortcutServices.scrolling = &scrolling;
        d.shortcutServices.cloudUploads = &cloudUploads;
        d.shortcutServices.availability = &availability;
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
    // What the view model and its flows log, and only that.
    TestLogger log;
    ViewModelStandIns standIns{log};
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
        platform.chooseDirectory = [this](const FolderChooserRequest&) { return chosenFolder; };
        fileAccess = std::make_unique<SandboxFileAccessManager>(defaults, home.paths(), sandboxed, log, platform);
        fileAccess->setExportDirectory(exportFolder());
        temp = std::make_unique<TempCaptureManager>(preferences, *fileAccess, defaults, home.paths(), log);
    }

    QString exportFolder() const { return home.path() + QStringLiteral("/Exports"); }

    // Entries of the view model's log holding every one of the texts.
    int logCount(std::initializer_list<QString> texts)
    {
        int count = 0;
        for (const QString& line : log.lines())
            count += std::ranges::all_of(texts, [&](const QString& t) { return line.contains(t); }) ? 1 : 0;
        return count;
    }

    ScreenCaptureViewModel::Dependencies dependencies(ScreenCaptureManager& manager, uint32_t activeDisplay)
    {
        ScreenCaptureViewModel::Dependencies d;
        d.captureManager = &manager;
        d.defaults = &defaults;
        d.logger = &log.logger();
        d.fileAccessManager = fileAccess.get();
        d.tempCaptureManager = temp.get();
        standIns.install(d);
        d.selectionPresenter = presenter;
        d.checksPermissionAtStart = false;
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

// The real after-capture chain in a temporary home over settings of its own: files go to a
// temporary export folder, nothing to the clipboard or an editor; default-preset sessions go to a
// session store in the home.
struct AfterCaptureParts {
    TempHome home;
    QTemporaryDir exportDir;
    // What the view model, its flows and the after-capture chain log.
    TestLogger log;
    ViewModelStandIns standIns{log};
    UserDefaults defaults{QString()};
    PreferencesManager preferences{defaults, log};
    FeatureAvailability availability{log, [](const QString&) {}};
    RecordingPinWindows pins;
    RecordingReveal reveal;
    ClipboardTempFiles clipboardFiles{home.path() + QStringLiteral("/Clipboard"), {}};
    std::unique_ptr<ClipboardHelper> clipboard;
    std::unique_ptr<SandboxFileAccessManager> files;
    std::unique_ptr<TempCaptureManager> temp;
    std::unique_ptr<QuickAccessManager> quickAccess;
    AnnotateCanvasPresetStore presetStore{defaults};
    std::unique_ptr<DadevovizaPresetAutoApplier> presets;
    std::unique_ptr<AnnotationSessionStore> sessions;
    std::unique_ptr<PostCaptureActionHandler> afterCapture;
    int sounds = 0;

    AfterCaptureParts()
    {
        files = std::make_unique<SandboxFileAccessManager>(defaults, home.paths(), false, log);
        clipboard = std::make_unique<ClipboardHelper>(log, defaults, *files, clipboardFiles);
        files->setExportDirectory(exportDir.path());
        temp = std::make_unique<TempCaptureManager>(preferences, *files, defaults, home.paths(), log);
        quickAccess = std::make_unique<QuickAccessManager>(
            QuickAccessManagerDependencies{.defaults = &defaults, .logger = &log.logger()},
            QuickAccessCardOperations::Dependencies{.logger = log, .tempCaptures = *temp, .fileAccess = *files,
                                                    .clipboard = *clipboard, .pinWindows = pins, .reveal = reveal});
        presets = std::make_unique<DadevovizaPresetAutoApplier>(presetStore, *files, log.logger());
        sessions = std::make_unique<AnnotationSessionStore>(AnnotationSessionStore::Dependencies{
            .rootDirectory = home.path() + QStringLiteral("/AnnotationSessions"),
            .logger = log.logger(),
            .fileAccess = *files,
            .clock = Clock::system(),
        });
        PostCaptureActionHandler::Services services;
        services.isTempFile = [this](const QString& path) { return temp->isTempFile(path); };
        services.history = &CaptureHistoryStore::shared();
        services.clipboard = clipboard.get();
        services.logger = &log.logger();
        services.availability = &availability;
        services.applyDefaultPreset = [this](const QUrl& url) -> PostCaptureServices::Session {
            if (auto session = presets->applyDefaultPresetIfNeeded(url))
                return std::make_shared<const AnnotationSessionData>(std::move(*session));
            return nullptr;
        };
        services.persistSession = [this](PostCaptureServices::Session session, const QString& path) {
            return sessions->persist(*session, path);
        };
        afterCapture = std::make_unique<PostCaptureActionHandler>(preferences, *quickAccess, *files, services);
        preferences.setAction(AfterCaptureAction::copyFile, CaptureType::screenshot, false);
        preferences.setAction(AfterCaptureAction::openAnnotate, CaptureType::screenshot, false);
    }

    // A view model over `manager` and these parts, with an overlay that never selects and the
    // screenshot sound counted.
    ScreenCaptureViewModel::Dependencies dependencies(ScreenCaptureManager& manager)
    {
        ScreenCaptureViewModel::Dependencies d;
        d.captureManager = &manager;
        d.defaults = &defaults;
        d.logger = &log.logger();
        d.fileAccessManager = files.get();
        d.tempCaptureManager = temp.get();
        d.postCaptureHandler = afterCapture.get();
        standIns.install(d);
        d.selectionPresenter = std::make_shared<HeldSelectionPresenter>();
        d.playCaptureSound = [this] { ++sounds; };
        d.checksPermissionAtStart = false;
        return d;
    }
};

// Waits for the view model's next published result.
inline std::optional<CaptureResult> awaitResult(const ScreenCaptureViewModel& model, int timeoutMs = 10000)
{
    (void)QTest::qWaitFor([&] { return model.lastCaptureResult().has_value() && !model.isCapturing(); }, timeoutMs);
    return model.lastCaptureResult();
}

// Same size and the same RGB values (whatever colour space the file names).
inline ::testing::AssertionResult samePixels(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << " instead of "
                                             << expected.width() << "x" << expected.height();
    const QImage a = actual.convertToFormat(QImage::Format_RGB32), e = expected.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xffffff) != (e.pixel(x, y) & 0xffffff))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex << a.pixel(x, y)
                                                     << " instead of " << e.pixel(x, y);
    return ::testing::AssertionSuccess();
}
