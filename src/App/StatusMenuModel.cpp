#include "App/StatusMenuModel.h"

#include "App/ActionTable.h"

#include "Shared/Localization/Texts/Menu.h"
#include "Shared/Localization/Texts/RecordingToolbar.h"

using namespace Qt::StringLiterals;

namespace {

// The entries whose key is an overlay shortcut under another entry's global shortcut.
std::optional<MenuBarItemKind> overlayParent(MenuBarItemKind kind)
{
    if (kind == MenuBarItemKind::captureApplication)
        return MenuBarItemKind::captureArea;
    if (kind == MenuBarItemKind::recordApplication)
        return MenuBarItemKind::recordScreen;
    return std::nullopt;
}

// A row of the fixed entries.
StatusMenuEntry fixedEntry(Action action, const QString& title, QKeySequence key = {})
{
    const ActionInfo& info = actionInfo(action);
    return {info.raw().toString(), title, info.symbol.toString(), key, true, {}};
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
    StatusMenuEntry entry;
    entry.kind = kind;
    entry.action = statusMenuActionName(kind);
    entry.title = settingsTitle(kind);
    entry.symbol = systemImage(kind).toString();
    entry.enabled = isEnabled(kind, state);
    if (const std::optional<MenuBarItemKind> parent = overlayParent(kind)) {
        const auto overlay = state.overlayShortcut ? state.overlayShortcut(kind) : std::nullopt;
        if (!overlay)
            return entry;
        if (overlay->modifiers != 0) {
            entry.keyEquivalent = state.overlayKeySequence ? state.overlayKeySequence(*overlay) : QKeySequence();
            return entry;
        }
        const QKeySequence parentKey = state.globalKeyEquivalent ? state.globalKeyEquivalent(*parent) : QKeySequence();
        if (!parentKey.isEmpty()) {
            entry.title += u' ' + (state.keyDisplayText ? state.keyDisplayText(overlay->keyCode) : QString());
            entry.keyEquivalent = parentKey;
        }
        return entry;
    }
    const std::optional<Action> action = actionForMenuItem(kind);
    if (action && actionInfo(*action).shortcut && state.globalKeyEquivalent)
        entry.keyEquivalent = state.globalKeyEquivalent(kind);
    return entry;
}

} // namespace

QString statusMenuActionName(MenuBarItemKind kind)
{
    const std::optional<Action> action = actionForMenuItem(kind);
    return action ? toRaw(*action).toString() : QString();
}

QList<StatusMenuEntry> buildStatusMenuEntries(const StatusMenuState& state)
{
    QList<StatusMenuEntry> entries;
    if (!state.hasViewModel)
        return entries;

    if (state.recorderState == RecordingState::recording || state.recorderState == RecordingState::paused) {
        entries.append(fixedEntry(Action::stopRecording, L10n::Menu::stopRecording(state.formattedDuration)));
        const bool paused = state.recorderState == RecordingState::paused;
        StatusMenuEntry pause = fixedEntry(Action::togglePauseRecording,
                                           paused ? L10n::RecordingToolbar::resumeRecording() : L10n::RecordingToolbar::pauseRecording());
        if (paused)
            pause.symbol = u"play.fill"_s;
        entries.append(pause);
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
        entries.append(fixedEntry(Action::grantPermission, L10n::Menu::grantPermission()));
        entries.append(StatusMenuEntry::separator());
    }
    if (state.pendingCampaignTitle) {
        const QString title = state.pendingCampaignTitle->isEmpty() ? u"What's New"_s : *state.pendingCampaignTitle;
        entries.append(fixedEntry(Action::showPendingFeatureIntro, title));
    }
    if (state.showsCheckForUpdates)
        entries.append(makeEntry(MenuBarItemKind::checkForUpdates, state));
    entries.append(fixedEntry(Action::openPreferences, L10n::Menu::preferences(), QKeySequence(Qt::CTRL | Qt::Key_Comma)));
    entries.append(StatusMenuEntry::separator());
    entries.append(fixedEntry(Action::quit, L10n::Menu::quitDidoRazozavoru(), QKeySequence(Qt::CTRL | Qt::Key_Q)));
    return entries;
}
