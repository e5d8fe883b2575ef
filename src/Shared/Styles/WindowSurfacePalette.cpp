#include "Shared/Styles/WindowSurfacePalette.h"

#include <QGuiApplication>
#include <QPalette>

namespace WindowSurfacePalette {

QColor lightBase()
{
    return QColor::fromRgbF(0.95f, 0.95f, 0.95f);
}

QColor darkBase()
{
    return QColor::fromRgbF(0.12f, 0.12f, 0.12f);
}

QColor backgroundColor(AppearanceMode mode)
{
    switch (mode) {
    case AppearanceMode::system:
        return QGuiApplication::palette().color(QPalette::Window);
    case AppearanceMode::light:
        return lightBase();
    case AppearanceMode::dark:
        return darkBase();
    }
    return lightBase();
}

QColor backgroundColor(std::optional<ColorScheme> scheme)
{
    return scheme == ColorScheme::dark ? darkBase() : lightBase();
}

} // namespace WindowSurfacePalette
