#include "Platform/Desktop/SystemAppearance.h"

#include "Platform/PlatformServices.h"
#include "Platform/Wayland/PortalSystemAppearance.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

PaletteSystemAppearance::PaletteSystemAppearance(QObject* parent)
    : SystemAppearance(parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

SystemColorScheme PaletteSystemAppearance::colorScheme() const
{
    return schemeOfApplicationPalette();
}

SystemColorScheme PaletteSystemAppearance::schemeOfApplicationPalette()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return SystemColorScheme::light;
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness() ? SystemColorScheme::dark
                                                                                                         : SystemColorScheme::light;
}

bool PaletteSystemAppearance::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        emit colorSchemeChanged();
    return SystemAppearance::eventFilter(watched, event);
}

std::unique_ptr<SystemAppearance> SystemAppearance::makeForSession()
{
    return std::make_unique<PortalSystemAppearance>(std::make_unique<PaletteSystemAppearance>());
}

SystemAppearance& SystemAppearance::shared()
{
    return *PlatformServices::shared().appearance;
}
