#include "App/StatusMenuModel.h"

#include "Shared/Localization/L10n.h"

using namespace Qt::StringLiterals;

namespace {

struct KindAction {
    MenuBarItemKind kind;
    QStringView action;
    std::optional<MenuBarItemKind> overlayParent;  // overlay shortcut under this kind's global shortcut
};

constexpr KindAction kKindActions[] = {
    {MenuBarItemKind::captureArea, u"captureArea", std::nullopt},
    {MenuBarItemKind::scrollingCapture, u"captureScrolling", std::nullopt},
    {MenuBarItemKind::captureOCR, u"captureOCR", std::nullopt},
    {MenuBarItemKind::captureAreaAnnotate, u"captureAreaAnnotate", std::nullopt},
    {MenuBarItemKind::captureApplication, u"captureApplication", MenuBarItemKind::captureArea},
    {MenuBarItemKind::captureFullscreen, u"captureFullscreen", std::nullopt},
    {MenuBarItemKind::captureActiveWindow, u"captureActiveWindow", std::nullopt},
    {MenuBarItemKind::captureSmartElement, u"captureSmartElement", std::nullopt},
    {MenuBarItemKind::captureObjectCutout, u"captureObjectCutout", std::nullopt},
    {MenuBarItemKind::recordScreen, u"recordScreen", std::nullopt},
    {MenuBarItemKind::recordApplication, u"recordApplication", MenuBarItemKind::recordScreen},
    {MenuBarItemKind::openAnnotate, u"openAnnotate", std::nullopt},
    {MenuBarItemKind::combineImages, u"openCombineImages", std::nullopt},
    {MenuBarItemKind::editVideo, u"editVideo", std::nullopt},
    {MenuBarItemKind::cloudUploads, u"openCloudUploads", std::nullopt},
    {MenuBarItemKind::openHistory, u"openHistory", std::nullopt},
    {MenuBarItemKind::shortcutList, u"showShortcutList", std::nullopt},
    {MenuBarItemKind::checkForUpdates, u"checkForUpdates", std::nullopt},
};

const KindAction& kindAction(MenuBarItemKind kind)
{
    for (const auto& entry : kKindActions)
        if (entry.kind == kind)
            return entry;
    return kKindActions[0];
}

bool isEnabled(MenuBarItemKind kind, const StatusMenuState& state)
{
    const bool idle = state.recorderState == RecordingState::idle;
    switch (kind) {
    case MenuBarItemKind::scrollingCapture:
        return state.hasPermission && !state.scrollingCaptureActive;
    case MenuBarItemKind::recordScreen:
    case MenuBarItemKind::recordApplication:
        return state.hasPermission && idle;
    case MenuBarItemKind::openAnnotate:
    case MenuBarItemKind::combineImages:
    case MenuBarItemKind::editVideo:
    case MenuBarItemKind::openHistory:
    case MenuBarItemKind::shortcutList:
    case MenuBarItemKind::checkForUpdates:
        return true;
    case MenuBarItemKind::cloudUploads:
        return state.cloudConfigured;
    default:
        return state.hasPermission;
    }
}

StatusMenuEntry makeEntry(MenuBarItemKind kind, const StatusMenuState& state)
{
    const KindAction& info = kindAction(kind);
    StatusMenuEntry entry;
    entry.kind = kind;
    entry.action = info.action.toString();
    entry.title = settingsTitle(kind);
    entry.symbol = systemImage(kind).toString();
    entry.enabled = isEnabled(kind, state);
    if (info.overlayParent) {
        const auto overlay = state.overlayShortcut ? state.overlayShortcut(kind) : std::nullopt;
        if (!overlay)
            return entry;
        if (overlay->modifiers != 0) {
            entry.keyEquivalent = state.overlayKeySequence ? state.overlayKeySequence(*overlay) : QKeySequence();
            return entry;
        }
        const QKeySequence parent = state.globalKeyEquivalent ? state.globalKeyEquivalent(*info.overlayParent) : QKeySequence();
        if (!parent.isEmpty()) {
            entry.title += u' ' + (state.keyDisplayText ? state.keyDisplayText(overlay->keyCode) : QString());
            entry.keyEquivalent = parent;
        }
        return entry;
    }
    if (kind != MenuBarItemKind::combineImages && kind != MenuBarItemKind::checkForUpdates && state.globalKeyEquivalent)
        entry.keyEquivalent = state.globalKeyEquivalent(kind);
    return entry;
}

} // namespace

QString statusMenuActionName(MenuBarItemKind kind)
{
    return kindAction(kind).action.toString();
}

QList<StatusMenuEntry> buildStatusMenuEntries(const StatusMenuState& state)
{
    QList<StatusMenuEntry> entries;
    if (!state.hasViewModel)
        return entries;

    if (state.recorderState == RecordingState::recording || state.recorderState == RecordingState::paused) {
        entries.append({u"stopRecording"_s, L10n::Menu::stopRecording(state.formattedDuration), u"stop.fill"_s, {}, true, {}});
        const bool paused = state.recorderState == RecordingState::paused;
        entries.append({u"togglePauseRecording"_s,
                        paused ? L10n::RecordingToolbar::resumeRecording() : L10n::RecordingToolbar::pauseRecording(),
                        paused ? u"play.fill"_s : u"pause.fill"_s, {}, true, {}});
        entries.append(StatusMenuEntry::separator());
    }

    for (const auto& groupInfo : kMenuBarItemGroups) {
        const auto kinds = state.visibleItems ? state.visibleItems(groupInfo.group) : std::vector<MenuBarItemKind>{};
        for (const MenuBarItemKind kind : kinds)
            entries.append(makeEntry(kind, state));
        if (!kinds.empty())
            entries.append(StatusMenuEntry::separator());
    }

    if (!state.hasPermission) {
        entries.append({u"grantPermission"_s, L10n::Menu::grantPermission(), u"lock.shield"_s, {}, true, {}});
        entries.append(StatusMenuEntry::separator());
    }
    if (state.pendingCampaignTitle) {
        const QString title = state.pendingCampaignTitle->isEmpty() ? u"What's New"_s : *state.pendingCampaignTitle;
        entries.append({u"showPendingFeatureIntro"_s, title, u"sparkles"_s, {}, true, {}});
    }
    entries.append({u"openPreferences"_s, L10n::Menu::preferences(), u"gear"_s, QKeySequence(Qt::CTRL | Qt::Key_Comma), true, {}});
    entries.append(StatusMenuEntry::separator());
    entries.append({u"quit"_s, L10n::Menu::quitDidoRazozavoru(), u"power"_s, QKeySequence(Qt::CTRL | Qt::Key_Q), true, {}});
    return entries;
}
