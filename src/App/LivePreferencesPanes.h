#pragma once

#include <QWidget>

#include <memory>

enum class PreferencesTab : int;

// The program's settings panes over the process's services, and the update card under the
// sidebar: what App's wiring gives the process's preferences window.
namespace LivePreferencesPanes {

std::unique_ptr<QWidget> make(PreferencesTab tab);
QWidget* sidebarFooter();

} // namespace LivePreferencesPanes
