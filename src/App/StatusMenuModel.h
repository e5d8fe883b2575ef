#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/ScreenRecording/RecordingState.h"
#include "Services/MenuBar/MenuBarItemGroup.h"
#include "Services/MenuBar/MenuBarItemKind.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One row of the status menu: an entry that runs a named action, or a separator.
struct StatusMenuEntry {
    QString action;       // the action's logged name ("captureArea"); empty for a separator
    QString title;
    QString symbol;       // symbol name of its icon
    QKeySequence keyEquivalent;
    bool enabled = true;
    std::optional<MenuBarItemKind> kind;

    bool isSeparator() const { return action.isEmpty(); }
    static StatusMenuEntry separator() { return {}; }
};

// What the menu is built from, read afresh at every opening.
struct StatusMenuState {
    bool hasViewModel = false;
    RecordingState recorderState = RecordingState::idle;
    QString formattedDuration;
    bool hasPermission = false;
    bool scrollingCaptureActive = false;
    bool cloudConfigured = false;
    // Set: a feature introduction is pending, with its menu title (may be empty).
    std::optional<QString> pendingCampaignTitle;
    std::function<std::vector<MenuBarItemKind>(MenuBarItemGroup)> visibleItems;
    // The update check's entry, which belongs to no group: shown unless the user hid it.
    bool showsCheckForUpdates = false;
    // The key equivalent of a kind's global shortcut (empty when disabled, cleared or keyless).
    std::function<QKeySequence(MenuBarItemKind)> globalKeyEquivalent;
    // Overlay shortcuts of captureApplication and recordApplication, with the display text of a key:
    // a single key pressed after the parent shortcut, or a shortcut of its own when it has modifiers.
    std::function<std::optional<AreaSelectionOverlayShortcut>(MenuBarItemKind)> overlayShortcut;
    std::function<QKeySequence(const AreaSelectionOverlayShortcut&)> overlayKeySequence;
    std::function<QString(uint32_t keyCode)> keyDisplayText;
};

// The status menu's rows from a state, in order.
QList<StatusMenuEntry> buildStatusMenuEntries(const StatusMenuState& state);

// The action name logged for a kind's entry ("captureScrolling" for scrollingCapture).
QString statusMenuActionName(MenuBarItemKind kind);
