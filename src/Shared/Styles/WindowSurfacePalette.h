#pragma once

#include "Shared/Styles/AppearanceMode.h"
#include "Shared/Styles/ColorScheme.h"

#include <QColor>

#include <optional>

// The plain backgrounds of editor and panel windows.
namespace WindowSurfacePalette {

// Grey of white level 0.95.
QColor lightBase();
// Grey of white level 0.12.
QColor darkBase();

// system: the application palette's window colour; light and dark: their base.
QColor backgroundColor(AppearanceMode mode);
// darkBase for dark, lightBase for light and for no scheme.
QColor backgroundColor(std::optional<ColorScheme> scheme);

} // namespace WindowSurfacePalette
