#pragma once

class HistoryFloatingManager;
class QWidget;

// The warning alert "Delete Selected Captures?" for `count` records, with Delete and Cancel,
// run as an application-modal dialog inside the manager's modal interaction so that the history
// panel stays while the alert has the focus. True when the user chose Delete. GUI thread.
bool confirmHistoryDelete(HistoryFloatingManager& manager, int count, QWidget* parent = nullptr);
