#pragma once

class HistoryWindowController;
struct HistoryWindowControllerDependencies;

// The history's record actions over the program's own parts: the history panel, quick access,
// the editors, the clipboard, the Trash, the history store, its thumbnails and the annotation
// sessions.
HistoryWindowControllerDependencies liveHistoryWindowControllerDependencies();
// The process's record actions, built on first use. GUI thread.
HistoryWindowController& liveHistoryWindowController();
