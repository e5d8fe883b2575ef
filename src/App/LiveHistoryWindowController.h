#pragma once

class HistoryFloatingManager;
class HistoryWindowController;
class QWidget;
struct HistoryWindowControllerDependencies;

// The history's record actions over the program's own parts: the history panel, quick access,
// the editors, the clipboard, the Trash, the history store, its thumbnails and the annotation
// sessions.
HistoryWindowControllerDependencies liveHistoryWindowControllerDependencies();
// The process's record actions, built on first use. GUI thread.
HistoryWindowController& liveHistoryWindowController();

// The history panel's content over the process's parts: the root view with the strip's and the
// grid's cards, their context menus and the browser's empty state.
QWidget* makeLiveHistoryPanelContent(HistoryFloatingManager& manager, QWidget* parent);
