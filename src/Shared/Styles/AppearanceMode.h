#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The user's appearance choice for the program's own windows, stored by its raw value.
enum class AppearanceMode { system, light, dark };

// Every mode, in the order the picker lists them.
inline constexpr std::array<AppearanceMode, 3> kAppearanceModes = {AppearanceMode::system, AppearanceMode::light, AppearanceMode::dark};

// "System", "Light", "Dark"; also the mode's id.
QStringView toRaw(AppearanceMode mode);
// The mode of a raw value; case-sensitive, none for any other text.
std::optional<AppearanceMode> appearanceModeFromRaw(QStringView raw);
// The catalogue's name of the mode.
QString displayName(AppearanceMode mode);
