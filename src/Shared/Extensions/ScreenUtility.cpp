#include "Shared/Extensions/ScreenUtility.h"

#include "Platform/ScreenIdentity.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace ScreenUtility {

std::optional<qsizetype> activeScreenIndex(const QList<ScreenGeometry>& screens, QPoint pointer)
{
    if (screens.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (screens[i].frame.contains(pointer))
            return i;
    }
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (screens[i].primary)
            return i;
    }
    return 0;
}

QList<ScreenGeometry> currentScreens()
{
    QList<ScreenGeometry> result;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* s : QGuiApplication::screens())
        result.append({s->geometry(), s->availableGeometry(), s == primary});
    return result;
}

QPoint pointerLocation()
{
    return QCursor::pos();
}

QScreen* activeScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const std::optional<qsizetype> index = activeScreenIndex(currentScreens(), pointerLocation());
    // The list can only change between the two calls from inside the event loop.
    return index && *index < screens.size() ? screens[*index] : nullptr;
}

DisplayID displayID(const QScreen* screen)
{
    if (screen) {
        const QString id = stableScreenID(*screen);
        if (!id.isEmpty())
            return id;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? stableScreenID(*primary) : DisplayID();
}

QScreen* screen(const DisplayID& id)
{
    for (QScreen* s : QGuiApplication::screens()) {
        if (displayID(s) == id)
            return s;
    }
    return nullptr;
}

}  // namespace ScreenUtility
