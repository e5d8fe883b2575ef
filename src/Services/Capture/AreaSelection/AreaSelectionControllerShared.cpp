// The process's controller over the real screens, overlay windows and capture services.

#include "Services/Capture/AreaSelection/AreaSelectionController.h"

#include "Platform/ScreenTopology.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Qt's screens in the system's order: ids as the capture engine gives them (from the output
// name), frames flipped about the primary screen's bottom edge into bottom-left global points.
std::vector<AreaSelectionScreen> qtScreens()
{
    std::vector<AreaSelectionScreen> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return screens;
    const double primaryBottom = primary->geometry().y() + primary->geometry().height();
    for (QScreen* screen : QGuiApplication::screens()) {
        AreaSelectionScreen entry;
        if (!screen->name().isEmpty())
            entry.displayID = displayIdForName(screen->name());
        const QRectF geometry = screen->geometry();
        entry.frame = QRectF(geometry.x(), primaryBottom - (geometry.y() + geometry.height()), geometry.width(), geometry.height());
        entry.scaleFactor = screen->devicePixelRatio();
        entry.qtScreen = screen;
        screens.push_back(entry);
    }
    return screens;
}

QPointF pointerInBottomLeftPoints()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QPoint pointer = QCursor::pos();
    if (!primary)
        return pointer;
    const double primaryBottom = primary->geometry().y() + primary->geometry().height();
    return QPointF(pointer.x(), primaryBottom - pointer.y());
}

}  // namespace

AreaSelectionController::Dependencies AreaSelectionController::defaultDependencies()
{
    Dependencies dependencies;
    dependencies.screens = qtScreens;
    dependencies.pointerLocation = pointerInBottomLeftPoints;
    dependencies.loadLastArea = [] { return DadevovizaLastAreaStore::load(); };
    dependencies.resetCursor = [] {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    };
    return dependencies;
}

AreaSelectionController& AreaSelectionController::shared()
{
    static auto* controller = new AreaSelectionController(defaultDependencies());
    return *controller;
}
