#include "App/Wiring/QuickAccessWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowBase.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowManager.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowFactory.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessCardFactory.h"
#include "Features/QuickAccess/QuickAccessCloudUpload.h"
#include "Features/QuickAccess/QuickAccessHoverShortcut.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/VideoEditor/VideoEditorManager.h"
#include "Features/QuickAccess/QuickAccessPanelController.h"
#include "Features/QuickAccess/QuickAccessSound.h"
#include "Features/QuickAccess/QuickAccessStackView.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"
#include "Features/QuickAccess/ThumbnailGenerator.h"
#include "Platform/CompositorStatus.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/HotKeyRegistrar.h"
#include "Platform/Desktop/MotionPreference.h"
#include "Platform/ClipboardReader.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Features/PostCapture/PostCaptureActionHandler.h"
#include "Services/Sound/SoundManager.h"
#include "Shared/Extensions/ApplicationEnd.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Extensions/ScreenUtility.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The desktop's wish for reduced motion, read anew at each use.
bool quickAccessReducesMotion()
{
    return MotionPreference::shared().reducesMotion();
}

QuickAccessManager& quickAccessManagerInstance()
{
    static QuickAccessManager* manager = [] {
        static QuickAccessManager* self = nullptr;
        static QuickAccessPinWindowManager pins({
            .fileAccess = SandboxFileAccessManager::shared(),
            .makeWindow =
                [](QuickAccessPinWindowState& state) -> std::unique_ptr<QuickAccessPinWindowBase> {
                    return makeQuickAccessPinWindow(
                        state,
                        {.input = *PlatformServices::shared().input,
                         .logger = DiagnosticLogger::shared(),
                         .compositing = CompositorStatus::shared().isCompositing(),
                         .reduceMotion = quickAccessReducesMotion},
                        {.tempCaptureDirectory = TempCaptureManager::shared().tempCaptureDirectory(),
                         .logger = DiagnosticLogger::shared(),
                         .fileAccess = SandboxFileAccessManager::shared()});
                },
            .activeScreen = [] { return ScreenUtility::activeScreen(); },
            .setWindowOpen =
                [](const QUuid& id, bool isOpen) {
                    if (self)
                        self->setWindowOpen(id, isOpen);
                },
        });
        static QuickAccessCloudUpload* upload = nullptr;
        const auto clock = std::make_shared<ContinuousQuickAccessCountdownTimerClock>();
        QuickAccessPanelEnvironment environment = QuickAccessPanelEnvironment::defaultEnvironment();
        // Made before the manager, so that it goes after it: the stack view reads the manager.
        auto* panel = new QuickAccessPanelController(
            {.logger = DiagnosticLogger::shared(),
             .environment = std::move(environment),
             .makeContent = [](QWidget* parent) -> QWidget* {
                 if (!self)
                     return nullptr;
                 auto cards = makeQuickAccessCardFactory({
                     .actions = QuickAccessActionConfigurationStore::shared(),
                     .shortcuts = QuickAccessActionShortcutStore::shared(),
                     .swipeActions = QuickAccessSwipeActionStore::shared(),
                     .swipeModes = QuickAccessTrackpadSwipeModeStore::shared(),
                     .logger = DiagnosticLogger::shared(),
                     .cloudUpload = upload,
                     .isCloudConfigured = [] { return CloudManager::shared().isConfigured(); },
                     .isTempFile = [](const QString& path) { return TempCaptureManager::shared().isTempFile(path); },
                     .playSound =
                         [](QuickAccessSound sound, bool reduceMotion) {
                             QuickAccessSounds::play(sound, reduceMotion, UserDefaults::shared(), SoundManager::shared());
                         },
                     .openAnnotation = [](const QuickAccessItem& item) { AnnotateManager::shared().openAnnotation(item); },
                     .openVideoEditor = [](const QuickAccessItem& item) { VideoEditorManager::shared().openEditor(item); },
                     .reduceMotion = quickAccessReducesMotion,
                 });
                 return new QuickAccessStackView(*self, std::move(cards), quickAccessReducesMotion, parent);
             }},
            qApp);
        QuickAccessManagerDependencies d;
        d.panel = panel;
        d.defaults = &UserDefaults::shared();
        d.logger = &DiagnosticLogger::shared();
        d.hotKeys = &HotKeyRegistrar::shared();
        d.clock = clock;
        d.hoverShortcuts = &QuickAccessHoverShortcutRegistry::shared();
        d.isCardActionEnabled = [](QuickAccessActionKind action) {
            return QuickAccessActionConfigurationStore::shared().isEnabled(action);
        };
        d.sounds = &SoundManager::shared();
        d.makeThumbnail = ThumbnailGenerator::shared().maker();
        d.drawingScale = [] {
            const QScreen* screen = QGuiApplication::primaryScreen();
            return screen ? screen->devicePixelRatio() : 1.0;
        };
        d.openAnnotation = [](const QuickAccessItem& item) { AnnotateManager::shared().openAnnotation(item); };
        d.openVideoEditor = [](const QuickAccessItem& item) { VideoEditorManager::shared().openEditor(item); };
        QuickAccessCardOperations::Dependencies cards{
            .logger = DiagnosticLogger::shared(),
            .tempCaptures = TempCaptureManager::shared(),
            .fileAccess = SandboxFileAccessManager::shared(),
            .clipboard = ClipboardHelper::shared(),
            .pinWindows = pins,
            .reveal = FileManagerReveal::shared(),
            .history = QuickAccessCardOperations::historyOver(
                []() -> CaptureHistoryStore& { return CaptureHistoryStore::shared(); }, UserDefaults::shared()),
            .sessions = {
                .deleteSession = [](const QString& path) { AnnotationSessionStore::shared().deleteSession(path); },
                .moveSession = [](const QString& from, const QString& to) {
                    return AnnotationSessionStore::shared().moveSession(from, to);
                },
                .shouldPersist = [](const QString& path) { return AnnotationSessionStore::shared().shouldPersist(path); },
                .persist = [](const QuickAccessCardOperations::Session& session, const QString& path) {
                    if (session)
                        AnnotationSessionStore::shared().persist(*session, path);
                },
                .cachedSession = [](const QUuid& id) -> QuickAccessCardOperations::Session {
                    return AnnotateManager::shared().getSessionData(id);
                },
                .clearCachedSession = [](const QUuid& id) { AnnotateManager::shared().clearSessionData(id); },
            },
            .copyEditedCaptureIfEnabled =
                [](CaptureType type, const QString& path) {
                    PostCaptureActionHandler::shared().copyEditedCaptureToClipboardIfEnabled(type, QUrl::fromLocalFile(path));
                },
            .deleteRecordingMetadata =
                [](const QString& path) {
                    // The record's file may be large: read and removed off the GUI thread.
                    (void)QtConcurrent::run([path] {
                        if (const auto deleted = RecordingMetadataStore::shared().deleteMetadata(path); !deleted)
                            DiagnosticLogger::shared().logError(DiagnosticLogCategory::recording, deleted.error(),
                                                                QStringLiteral("Failed to delete recording metadata"));
                    });
                },
            .makeThumbnail = {},
            .placeholderThumbnail = {},
            .showError =
                [](const QString& message) {
                    AppToastManager::shared().show(message, AppToastStyle::error, AppToastPosition::bottomCenter, 3.0,
                                                   AppToastVariant::regular, AppToastIconMode::symbol);
                },
        };
        self = new QuickAccessManager(std::move(d), std::move(cards), qApp);
        upload = new QuickAccessCloudUpload({.host = *self,
                                             .cloud = CloudManager::shared(),
                                             .fileAccess = SandboxFileAccessManager::shared(),
                                             .toasts = AppToastManager::shared(),
                                             .logger = DiagnosticLogger::shared(),
                                             .clipboard = *QGuiApplication::clipboard(),
                                             .clipboardReader = PlatformServices::shared().clipboard.get(),
                                             .clock = clock},
                                            self);
        // The pinned cards and the card panel outlive the application object with this manager;
        // their windows go while it still exists.
        ApplicationEnd::add([panel] {
            pins.closeAll();
            panel->deleteWindows();
        });
        return self;
    }();
    return *manager;
}

QuickAccessHoverShortcutRegistry& quickAccessHoverShortcutRegistry()
{
    // A registrar of its own: its grabs come and go with the hover, apart from the global hot keys.
    static HotKeyRegistrar* keys = PlatformServices::shared().makeHotKeyRegistrar().release();
    static auto* registry = [] {
        auto* made = new QuickAccessHoverShortcutRegistry(QuickAccessActionShortcutStore::shared(), *keys,
                                                          DiagnosticLogger::shared(), qApp);
        // A hovered card's shortcuts take their combinations from the global hot keys while it lasts.
        made->yieldGlobalHotKeys = [](const std::vector<ShortcutConfig>& shortcuts) {
            KeyboardShortcutManager::shared().setYieldedShortcuts(shortcuts);
        };
        return made;
    }();
    return *registry;
}

}  // namespace

void installQuickAccessWiring()
{
    ProcessWiring<&QuickAccessManager::shared>::install(&quickAccessManagerInstance);
    ProcessWiring<&QuickAccessHoverShortcutRegistry::shared>::install(&quickAccessHoverShortcutRegistry);
}
