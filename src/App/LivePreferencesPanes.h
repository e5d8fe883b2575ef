#pragma once

#include <QWidget>

#include <memory>

enum class PreferencesTab : int;

// The program's settings panes over the process's services, and the update card under the
// sidebar: what App gives the preferences window at start-up.
namespace LivePreferencesPanes {

std::unique_ptr<QWidget> make(PreferencesTab tab);
QWidget* sidebarFooter();
// Hands both to the process's preferences window.
void install();

} // namespace LivePreferencesPanes
