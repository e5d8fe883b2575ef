#include "Shared/Extensions/ScreenUtility.h"

#include "Platform/PointerPosition.h"
#include "Platform/ScreenIdentity.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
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
    const QPoint pointer = QCursor::pos();
    if (const std::optional<QString> focused = focusedOutputName())
        for (const QScreen* s : QGuiApplication::screens())
            if (s->name() == *focused && !s->geometry().contains(pointer))
                return s->geometry().center();
    return pointer;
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

QImage picture(const QRect& area)
{
    if (area.isEmpty())
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect part = area.intersected(s->geometry());
        if (part.isEmpty())
            continue;
        // Coordinates relative to the screen; the pixmap has its device pixels.
        const QRect local = part.translated(-s->geometry().topLeft());
        const QPixmap pixels = s->grabWindow(0, local.x(), local.y(), local.width(), local.height());
        if (!pixels.isNull())
            painter.drawPixmap(QRect(part.topLeft() - area.topLeft(), part.size()), pixels);
    }
    return image;
}

}  // namespace ScreenUtility
