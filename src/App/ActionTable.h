#pragma once

#include "App/ActionNames.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Services/MenuBar/MenuBarItemKind.h"
#include "Services/Shortcuts/GlobalShortcutKind.h"
#include "Services/Shortcuts/KeyboardShortcutDelegate.h"
#include "Services/Shortcuts/ShortcutAction.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>
#include <span>

class ScreenCaptureViewModel;

// What a row runs against. GUI thread.
struct ActionContext {
    ScreenCaptureViewModel* viewModel = nullptr;  // null before the status item is set up
    std::function<void(std::optional<PreferencesTab>)> openPreferences;
    // The tab openPreferences shows; none leaves the window on the tab it has.
    std::optional<PreferencesTab> preferencesTab = PreferencesTab::general;
    // The files a row that takes them opens in its window (takesLaunchFiles): the images
    // openCombineImages combines (with fewer than two it asks for them), the images openAnnotate
    // opens, the movies editVideo opens; none opens the row's empty window.
    QList<QUrl> files = {};
    // Called by the rows that open a window of their own once it is open (openCloudUploads only
    // when it showed its window); unset: nothing is brought to the front.
    std::function<void()> activateApplication = {};
    // Offered the application-capture and application-recording hot keys first (true: the
    // recording one): true when an open selection overlay took the press as its own shortcut, so
    // the row does not run. Unset: the rows always run.
    std::function<bool(bool isRecordingShortcut)> overlayTakesShortcut = {};
};

// What a row takes from a link beside its route.
enum class ActionLinkPayload { none, files, preferencesTab };

struct ActionInfo {
    Action action;
    QString (*title)();                           // in the language in force
    QStringView symbol;                           // symbol name of its icon
    std::optional<GlobalShortcutKind> shortcut;   // the user's global shortcut shown for it
    std::optional<ShortcutAction> hotKey;         // the hot key that fires it
    std::optional<MenuBarItemKind> menuItem;      // its customizable tray menu entry
    bool named;                                   // a tray menu action
    bool needsViewModel;                          // does nothing without a view model
    void (*run)(const ActionContext&);
    // Links: the name logged for the row ("openCombine"), empty when no link reaches it; the routes
    // that name it, lower-case, compared whole ("capture/fullscreen"); a route ending in "/" names
    // the row for every route below it, when no route names a row whole.
    QStringView linkName = {};
    std::array<QStringView, 5> linkRoutes = {};
    ActionLinkPayload linkPayload = ActionLinkPayload::none;
    // Opens the files a start gives with the action ("--action=NAME FILE…") in its own window, in
    // place of the editor files given alone open in.
    bool takesLaunchFiles = false;

    // Its names (ActionNames.h): the raw id, also the logged name, and the launcher's desktop
    // action id, empty for none.
    QStringView raw() const { return actionName(action).raw; }
    QStringView desktopId() const { return actionName(action).desktopId; }
};

// The table, in the order of the enumeration.
std::span<const ActionInfo> actionTable();
const ActionInfo& actionInfo(Action action);

// "captureFullscreen" …
QStringView toRaw(Action action);
// Any row; exact, case-sensitive.
std::optional<Action> actionFromRaw(QStringView raw);
// The row a request from outside names ("--action=NAME", ActivateAction, a notification's route,
// a tray menu entry): any row, by its raw id.
std::optional<Action> requestedAction(QStringView raw);
// The desktop action of that id ("capture"); exact, case-sensitive.
std::optional<Action> actionForDesktopId(QStringView desktopId);
std::optional<Action> actionForHotKey(ShortcutAction hotKey);
std::optional<Action> actionForMenuItem(MenuBarItemKind kind);
// The action a global shortcut fires (a launch names it with "--action=NAME").
std::optional<Action> actionForShortcut(GlobalShortcutKind kind);
// The command line that runs the action a global shortcut fires, to bind in the desktop's keyboard
// settings ("dezavovuru --action=captureArea"); empty for a kind without one.
QString launchCommandFor(GlobalShortcutKind kind);
// The row a link's route names ("capture/fullscreen", "settings/cloud"): first a route equal to
// one of a row's routes, in table order, then a row's route ending in "/" that begins it.
std::optional<Action> actionForLinkRoute(QStringView route);

// Runs the row; a row that needs the view model does nothing without one.
void runAction(Action action, const ActionContext& context);

// What a pressed hot key runs: its row, over `context`.
std::function<void(ShortcutAction)> hotKeyActionHandler(ActionContext context);

// The hot keys' receiver, set on the shortcut manager: each hot key runs its row of the table.
class HotKeyActions : public KeyboardShortcutDelegate {
public:
    explicit HotKeyActions(ActionContext context) : m_run(hotKeyActionHandler(std::move(context))) {}
    void shortcutTriggered(ShortcutAction action) override { m_run(action); }

private:
    std::function<void(ShortcutAction)> m_run;
};
