#pragma once

#include "Platform/Core/Setting.h"

#include <span>

class UserDefaults;

// Every declared setting of the program, gathered from each area's declarations.
namespace SettingsCatalogue {
std::span<const AnySetting> all();
// Registers the default of every declaration that has one; stores nothing. GUI thread, at start-up.
void registerDefaults(UserDefaults& defaults);
}
