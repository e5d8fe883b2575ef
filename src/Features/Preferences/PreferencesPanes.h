#pragma once

#include <QWidget>

#include <memory>

enum class PreferencesTab : int;

// The pane the program shows for a tab, over the process's settings and services. A tab whose
// pane is not built yet gets one that says so (and the log says so once a run).
std::unique_ptr<QWidget> makePreferencesPane(PreferencesTab tab);
