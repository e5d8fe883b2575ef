#include "Services/Capture/DadevovizaLastAreaStore.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Shared/Extensions/VariantNumber.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

std::optional<double> storedNumber(const QVariantMap& map, const QString& name)
{
    const auto it = map.constFind(name);
    return it == map.constEnd() ? std::nullopt : numberFromVariant(*it);
}

// Rectangles intersect when their normalized forms share an area; an empty one meets nothing.
bool intersects(const QRectF& a, const QRectF& b)
{
    return a.normalized().intersects(b.normalized());
}

} // namespace

void DadevovizaLastAreaStore::save(const QRectF& rect, UserDefaults& defaults)
{
    const QRectF r = rect.normalized();
    defaults.set(CaptureSettingKeys::dadevovizaLastAreaRect.name(), QVariantMap{
                                               {u"x"_s, r.x()},
                                               {u"y"_s, r.y()},
                                               {u"width"_s, r.width()},
                                               {u"height"_s, r.height()},
                                           });
}

std::optional<QRectF> DadevovizaLastAreaStore::load(const QList<QRectF>& screenFrames, UserDefaults& defaults)
{
    return load(CaptureSettingKeys::dadevovizaLastAreaRect.name(), screenFrames, defaults);
}

std::optional<QRectF> DadevovizaLastAreaStore::load(const QString& storedKey, const QList<QRectF>& screenFrames,
                                                    const UserDefaults& defaults)
{
    const std::optional<QVariantMap> stored = defaults.map(storedKey);
    if (!stored)
        return std::nullopt;
    const std::optional<double> x = storedNumber(*stored, u"x"_s);
    const std::optional<double> y = storedNumber(*stored, u"y"_s);
    const std::optional<double> width = storedNumber(*stored, u"width"_s);
    const std::optional<double> height = storedNumber(*stored, u"height"_s);
    if (!x || !y || !width || !height)
        return std::nullopt;
    const QRectF rect(*x, *y, *width, *height);
    for (const QRectF& frame : screenFrames) {
        if (intersects(frame, rect))
            return rect;
    }
    return std::nullopt;
}

std::optional<QRectF> DadevovizaLastAreaStore::load(UserDefaults& defaults)
{
    return load(currentScreenFrames(), defaults);
}

QList<QRectF> DadevovizaLastAreaStore::currentScreenFrames()
{
    QList<QRectF> frames;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return frames;
    const QRect origin = primary->geometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        // Qt's rectangles are top-left and y down; flip about the primary screen's bottom edge.
        frames.append(QRectF(g.x() - origin.x(), (origin.y() + origin.height()) - (g.y() + g.height()), g.width(),
                             g.height()));
    }
    return frames;
}
