#include "App/ActionTable.h"

#include "App/ProgramEnd.h"
#include "App/Wiring/RecordingWiring.h"
#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/CombineImagesCoordinator.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/FeatureIntro/FeatureIntroManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/Preferences/CloudUploadHistoryWindowController.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Features/Shortcuts/ShortcutOverlayManager.h"
#include "Features/VideoEditor/VideoEditorManager.h"
#include "Platform/Wayland/PortalHotKeyRegistrar.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Capture/SmartElement/SmartElementCaptureController.h"
#include "Services/Cloud/ManualCloudUploadService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Update/UpdaterManager.h"
#include "Shared/Localization/Texts/Actions.h"
#include "Shared/Localization/Texts/Combine.h"
#include "Shared/Localization/Texts/Menu.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

using K = GlobalShortcutKind;
using H = ShortcutAction;
using M = MenuBarItemKind;
using C = const ActionContext&;

// The combine-images picker as the editor's open panel for images.
class DialogCombineImagesPicker final : public CombineImagesPicking {
public:
    std::optional<QList<QUrl>> runModal(const CombineImagesPickerRequest& request) override
    {
        const QStringList paths = QtAnnotateWindowDialogs::shared().runOpenPanel(
            nullptr, {.title = request.title,
                      .directory = {},
                      .fileExtensions = AnnotateImageLoading::acceptedImageFileExtensions(),
                      .allowsMultipleSelection = request.allowsMultipleSelection,
                      .prompt = request.confirmButtonTitle,
                      .message = request.message});
        if (paths.isEmpty())
            return std::nullopt;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        return urls;
    }
};

RecordingShortcutCommands& recordingCommands()
{
    return RecordingCoordinator::shared().shortcutCommands();
}

QStringList localPaths(const QList<QUrl>& files)
{
    QStringList paths;
    for (const QUrl& url : files)
        paths << url.toLocalFile();
    return paths;
}

// A file the user named that the row's window does not open.
void showOpenFailure(const QString& message)
{
    AppToastManager::shared().show(message, AppToastStyle::error, AppToastPosition::bottomCenter, 3.0, AppToastVariant::regular,
                                   AppToastIconMode::symbol);
}

void activate(C c)
{
    if (c.activateApplication)
        c.activateApplication();
}

void presentCombineImagesPicker()
{
    static DialogCombineImagesPicker picker;
    CombineImagesCoordinator(picker, [](const QList<QUrl>& urls) {
        QStringList paths;
        for (const QUrl& url : urls)
            paths << url.toLocalFile();
        AnnotateManager::shared().openCombineImages(paths);
    }).presentPicker();
}

void toggleShortcutList()
{
    ShortcutOverlayManager& overlay = ShortcutOverlayManager::shared();
    if (overlay.isVisible())
        overlay.hide();
    else
        overlay.show();
}

constexpr std::array kActions{
    ActionInfo{Action::stopRecording, +[] { return L10n::Menu::stopRecording(QString()); }, u"stop.fill",
               {}, {}, {}, true, false, +[](C) { RecordingCoordinator::shared().stopFromStatusItem(); }},
    ActionInfo{Action::togglePauseRecording, &L10n::Actions::pauseResumeRecording, u"pause.fill",
               {}, {}, {}, true, false, +[](C) { ScreenRecordingManager::shared().togglePause(); }},
    ActionInfo{Action::captureArea, &L10n::Actions::captureArea, u"scissors",
               K::area, H::area, M::captureArea, true, true, +[](C c) { c.viewModel->captureArea(); },
               u"captureArea", {u"capture/area", u"capture-area", u"area", u"dadevoviza/area"}},
    ActionInfo{Action::captureAreaAnnotate, &L10n::Actions::captureAreaAnnotate, u"pencil.and.scribble",
               K::areaAnnotate, H::areaAnnotate, M::captureAreaAnnotate, true, true,
               +[](C c) { c.viewModel->captureAreaAnnotate(); },
               u"captureAreaAnnotate", {u"capture/area-annotate", u"capture-area-annotate", u"area-annotate", u"dadevoviza/area-annotate"}},
    ActionInfo{Action::captureApplication, +[] { return settingsTitle(MenuBarItemKind::captureApplication); }, u"macwindow",
               {}, H::applicationCapture, M::captureApplication, true, true, +[](C c) { c.viewModel->captureApplication(); },
               u"captureApplication", {u"capture/application", u"capture/window", u"application-capture", u"window-capture", u"dadevoviza/window"}},
    ActionInfo{Action::captureFullscreen, &L10n::Actions::captureFullscreen, u"rectangle.dashed",
               K::fullscreen, H::fullscreen, M::captureFullscreen, true, true, +[](C c) { c.viewModel->captureFullscreen(); },
               u"captureFullscreen", {u"capture/fullscreen", u"capture-screen", u"capture-fullscreen", u"fullscreen", u"dadevoviza/fullscreen"}},
    ActionInfo{Action::captureActiveWindow, &L10n::Actions::captureActiveWindow, u"macwindow.on.rectangle",
               K::activeWindow, H::activeWindow, M::captureActiveWindow, true, true,
               +[](C c) { c.viewModel->captureActiveWindow(); },
               u"captureActiveWindow", {u"capture/active-window", u"capture/focused-window", u"active-window-capture", u"active-window", u"dadevoviza/active-window"}},
    ActionInfo{Action::captureScrolling, &L10n::Actions::scrollingCapture, u"photo.badge.arrow.down",
               K::scrollingCapture, H::scrolling, M::scrollingCapture, true, true,
               +[](C c) { c.viewModel->captureScrolling(); },
               u"captureScrolling", {u"capture/scrolling", u"scrolling-capture", u"capture-scrolling", u"scrolling", u"dadevoviza/scrolling"}},
    ActionInfo{Action::captureOCR, &L10n::Actions::captureTextOCR, u"text.viewfinder",
               K::ocr, H::ocr, M::captureOCR, true, true, +[](C c) { c.viewModel->captureOCR(); },
               u"captureOCR", {u"capture/ocr", u"capture/text", u"capture-text", u"ocr", u"text"}},
    ActionInfo{Action::captureSmartElement, &L10n::Actions::captureSmartElement, u"dot.viewfinder",
               K::smartElement, H::smartElement, M::captureSmartElement, true, false,
               +[](C) { SmartElementCaptureController::shared().startCapture(); },
               u"captureSmartElement", {u"capture/smart-element", u"smart-element", u"capture-smart-element", u"smart"}},
    ActionInfo{Action::captureObjectCutout, &L10n::Actions::captureSubject, u"person.crop.rectangle",
               K::objectCutout, H::objectCutout, M::captureObjectCutout, true, true,
               +[](C c) { c.viewModel->captureObjectCutout(); },
               u"captureObjectCutout", {u"capture/object-cutout", u"object-cutout", u"capture-object-cutout", u"cutout"}},
    ActionInfo{Action::recordScreen, &L10n::Menu::recordScreen, u"record.circle",
               K::recording, {}, M::recordScreen, true, true,
               +[](C c) { recordingCommands().startRecordingFlow(AreaSelectionInteractionMode::manualRegion, c.viewModel->recordingEntryHost()); },
               u"recordScreen", {u"record/screen", u"record-screen", u"screen-recording", u"recording", u"record"}},
    ActionInfo{Action::recordApplication, +[] { return settingsTitle(MenuBarItemKind::recordApplication); }, u"square.on.square",
               {}, {}, M::recordApplication, true, true,
               +[](C c) {
                   recordingCommands().startRecordingFlow(AreaSelectionInteractionMode::applicationWindow, c.viewModel->recordingEntryHost());
               },
               u"recordApplication", {u"record/application", u"record/window", u"application-recording", u"window-recording", u"recording/window"}},
    ActionInfo{Action::openAnnotate, &L10n::Actions::openAnnotate, u"pencil.and.outline",
               K::annotate, H::annotate, M::openAnnotate, true, false, +[](C c) {
                   if (c.files.isEmpty())
                       AnnotateManager::shared().openEmptyAnnotation();
                   else
                       AnnotateManager::shared().openAnnotations(localPaths(c.files));
                   activate(c);
               },
               u"openAnnotate", {u"open/annotate", u"annotate", u"open-annotate"}, ActionLinkPayload::none, true},
    ActionInfo{Action::openCombineImages, &L10n::Combine::open, u"rectangle.3.group",
               {}, {}, M::combineImages, true, false,
               +[](C c) {
                   if (c.files.size() < 2)
                       presentCombineImagesPicker();
                   else
                       AnnotateManager::shared().openCombineImages(localPaths(c.files));
                   activate(c);
               },
               u"openCombine", {u"open/combine", u"combine", u"combine-images", u"open-combine"}, ActionLinkPayload::files, true},
    ActionInfo{Action::editVideo, &L10n::Menu::editVideo, u"film",
               K::videoEditor, H::videoEditor, M::editVideo, true, false, +[](C c) {
                   if (c.files.isEmpty())
                       VideoEditorManager::shared().openEmptyEditor();
                   for (const QString& path : localPaths(c.files))
                       if (const auto opened = VideoEditorManager::shared().openEditor(path, std::nullopt); !opened)
                           showOpenFailure(opened.error().description());
                   activate(c);
               },
               u"openVideoEditor", {u"open/video-editor", u"video-editor", u"edit-video", u"open-video-editor"},
               ActionLinkPayload::none, true},
    ActionInfo{Action::openCloudUploads, &L10n::Actions::cloudUploads, u"icloud.and.arrow.up",
               K::cloudUploads, {}, M::cloudUploads, true, false,
               +[](C c) {
                   const bool shown = CloudUploadHistoryWindowController::shared().toggleWindow();
                   DiagnosticLogger::shared().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::cloud,
                                                  u"Cloud uploads window toggled"_s, {{u"shown"_s, shown}});
                   if (shown)
                       activate(c);
               },
               u"openCloudUploads", {u"open/cloud-uploads", u"cloud-uploads", u"uploads", u"open-uploads"}},
    ActionInfo{Action::openHistory, &L10n::Actions::openHistory, u"clock.arrow.circlepath",
               K::history, H::history, M::openHistory, true, false, +[](C) { HistoryFloatingManager::shared().toggle(); },
               u"openHistory", {u"open/history", u"history", u"capture-history"}},
    ActionInfo{Action::showShortcutList, &L10n::Actions::showShortcutList, u"list.bullet.rectangle",
               K::shortcutList, H::shortcutList, M::shortcutList, true, false, +[](C) { toggleShortcutList(); },
               u"showShortcuts", {u"show/shortcuts", u"shortcuts", u"keyboard-shortcuts", u"show-shortcuts"}},
    ActionInfo{Action::grantPermission, &L10n::Menu::grantPermission, u"lock.shield",
               {}, {}, {}, true, true, +[](C c) { c.viewModel->requestPermission(); }},
    ActionInfo{Action::checkForUpdates, &L10n::Menu::checkForUpdates, u"arrow.triangle.2.circlepath",
               {}, {}, M::checkForUpdates, true, false, +[](C) { UpdaterManager::shared().checkForUpdates(); }},
    ActionInfo{Action::showPendingFeatureIntro, +[] { return u"What's New"_s; }, u"sparkles",
               {}, {}, {}, true, false,
               +[](C) {
                   if (const auto campaign = FeatureIntroManager::shared().getPendingCampaign())
                       FeatureIntroManager::shared().showCampaign(*campaign);
               }},
    ActionInfo{Action::openPreferences, &L10n::Menu::preferences, u"gear",
               {}, {}, {}, true, false,
               +[](C c) {
                   if (c.openPreferences)
                       c.openPreferences(c.preferencesTab);
               },
               u"openSettings", {u"settings", u"preferences", u"settings/", u"preferences/"}, ActionLinkPayload::preferencesTab},
    ActionInfo{Action::quit, &L10n::Menu::quitDidoRazozavoru, u"power",
               {}, {}, {}, true, false,
               +[](C) {
                   // Queued: the tray menu that chose it closes first.
                   QMetaObject::invokeMethod(qApp, [] { ProgramEnd::request(); }, Qt::QueuedConnection);
               }},

    // Hot keys that behave otherwise than the menu entry of the same name.
    ActionInfo{Action::captureRepeatArea, &L10n::Actions::captureRepeatArea, u"",
               K::repeatArea, H::repeatArea, {}, false, true, +[](C c) { c.viewModel->captureRepeatArea(); },
               u"captureRepeatArea", {u"capture/repeat-area", u"repeat-area", u"capture-repeat-area", u"dadevoviza/repeat-area"}},
    ActionInfo{Action::toggleRecording, &L10n::Actions::recordVideo, u"record.circle",
               K::recording, H::recording, {}, false, true,
               +[](C c) { recordingCommands().toggleRecording(AreaSelectionInteractionMode::manualRegion, c.viewModel->recordingEntryHost()); }},
    ActionInfo{Action::toggleApplicationRecording,
               +[] { return settingsTitle(MenuBarItemKind::recordApplication); }, u"square.on.square",
               {}, H::applicationRecording, {}, false, true,
               +[](C c) {
                   recordingCommands().toggleRecording(AreaSelectionInteractionMode::applicationWindow, c.viewModel->recordingEntryHost());
               }},
    ActionInfo{Action::pauseResumeRecording, &L10n::Actions::pauseResumeRecording, u"pause.fill",
               K::pauseResumeRecording, H::pauseResume, {}, false, true, +[](C) { recordingCommands().togglePause(); }},
    ActionInfo{Action::togglePenRecording, &L10n::Actions::togglePenRecording, u"",
               K::togglePenRecording, H::togglePen, {}, false, true,
               +[](C) { recordingCommands().togglePenRecording(); }},
    ActionInfo{Action::restartRecording, &L10n::Actions::restartRecording, u"",
               K::restartRecording, H::restart, {}, false, true, +[](C) { recordingCommands().restartRecording(); }},
    ActionInfo{Action::deleteRecording, &L10n::Actions::deleteRecording, u"",
               K::deleteRecording, H::delete_, {}, false, true, +[](C) { recordingCommands().deleteRecording(); }},
    ActionInfo{Action::toggleCloudUploads, &L10n::Actions::cloudUploads, u"icloud.and.arrow.up",
               K::cloudUploads, H::cloudUploads, {}, false, true,
               +[](C c) { c.viewModel->toggleCloudUploadsFromShortcut(); }},
    ActionInfo{Action::uploadClipboardToCloud, +[] { return displayName(GlobalShortcutKind::uploadClipboardToCloud); },
               u"", K::uploadClipboardToCloud, H::uploadClipboardToCloud, {}, false, false,
               +[](C) { ManualCloudUploadService::shared().uploadFromClipboard(); }},
};

// The table is indexed by the enumeration: each row must sit at its own action's place.
static_assert([] {
    for (std::size_t i = 0; i < kActions.size(); ++i)
        if (static_cast<std::size_t>(kActions[i].action) != i)
            return false;
    return true;
}());
static_assert(kActions.size() == static_cast<std::size_t>(Action::uploadClipboardToCloud) + 1);

template <typename Matches>
std::optional<Action> findAction(Matches matches)
{
    for (const ActionInfo& info : kActions)
        if (matches(info))
            return info.action;
    return std::nullopt;
}

} // namespace

std::span<const ActionInfo> actionTable()
{
    return kActions;
}

const ActionInfo& actionInfo(Action action)
{
    return kActions[static_cast<std::size_t>(action)];
}

QStringView toRaw(Action action)
{
    return actionInfo(action).raw();
}

std::optional<Action> actionFromRaw(QStringView raw)
{
    return findAction([raw](const ActionInfo& info) { return info.raw() == raw; });
}

std::optional<Action> requestedAction(QStringView raw)
{
    return actionFromRaw(raw);
}

std::optional<Action> actionForDesktopId(QStringView desktopId)
{
    if (desktopId.isEmpty())
        return std::nullopt;
    return findAction([desktopId](const ActionInfo& info) { return info.desktopId() == desktopId; });
}

std::optional<Action> actionForHotKey(ShortcutAction hotKey)
{
    return findAction([hotKey](const ActionInfo& info) { return info.hotKey == hotKey; });
}

std::optional<Action> actionForMenuItem(MenuBarItemKind kind)
{
    return findAction([kind](const ActionInfo& info) { return info.menuItem == kind; });
}

std::optional<Action> actionForShortcut(GlobalShortcutKind kind)
{
    // The row its hot key fires (a toggle where the menu entry only starts), else the menu's.
    if (const auto fired = findAction([kind](const ActionInfo& info) { return info.shortcut == kind && info.hotKey; }))
        return fired;
    return findAction([kind](const ActionInfo& info) { return info.shortcut == kind; });
}

QString launchCommandFor(GlobalShortcutKind kind)
{
    const auto action = actionForShortcut(kind);
    return action ? PortalHotKeyRegistrar::keyboardSettingsCommand(toRaw(*action)) : QString();
}

std::optional<Action> actionForLinkRoute(QStringView route)
{
    if (route.isEmpty())
        return std::nullopt;
    const auto names = [route](const ActionInfo& info) {
        return !info.linkName.isEmpty() && std::ranges::any_of(info.linkRoutes, [route](QStringView r) { return !r.isEmpty() && r == route; });
    };
    if (const auto action = findAction(names))
        return action;
    const auto contains = [route](const ActionInfo& info) {
        return !info.linkName.isEmpty() && std::ranges::any_of(info.linkRoutes, [route](QStringView r) {
                   return r.endsWith(u'/') && route.size() > r.size() && route.startsWith(r);
               });
    };
    return findAction(contains);
}

void runAction(Action action, const ActionContext& context)
{
    const ActionInfo& info = actionInfo(action);
    if (info.needsViewModel && !context.viewModel)
        return;
    info.run(context);
}

std::function<void(ShortcutAction)> hotKeyActionHandler(ActionContext context)
{
    return [context = std::move(context)](ShortcutAction hotKey) {
        const bool overlayShortcut = hotKey == ShortcutAction::applicationCapture || hotKey == ShortcutAction::applicationRecording;
        if (overlayShortcut && context.overlayTakesShortcut
            && context.overlayTakesShortcut(hotKey == ShortcutAction::applicationRecording))
            return;
        if (const auto action = actionForHotKey(hotKey))
            runAction(*action, context);
    };
}
