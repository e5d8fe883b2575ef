#include "Features/Recording/RecordingToolbarPlacement.h"

#include "Platform/ScreenTopology.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace RecordingToolbarPlacement {

namespace {

double maxX(const QRectF& r) { return r.x() + r.width(); }
double maxY(const QRectF& r) { return r.y() + r.height(); }

// Kept `screenMargin` from the edges; the left and bottom margins win on a screen too small.
QPointF clampedWithMargins(const QPointF& desired, const QSizeF& size, const QRectF& screen)
{
    const double x = std::max(screen.x() + screenMargin, std::min(maxX(screen) - size.width() - screenMargin, desired.x()));
    const double y = std::max(screen.y() + screenMargin, std::min(maxY(screen) - size.height() - screenMargin, desired.y()));
    return {x, y};
}

// Left and bottom edges inclusive, right and top exclusive.
bool holds(const QRectF& frame, const QPointF& point)
{
    return point.x() >= frame.x() && point.x() < maxX(frame) && point.y() >= frame.y() && point.y() < maxY(frame);
}

}  // namespace

QPointF frameOrigin(const QSizeF& toolbarSize, const QRectF& anchorRect, const QRectF& screenFrame)
{
    const double desiredX = anchorRect.center().x() - toolbarSize.width() / 2;
    double desiredY = anchorRect.y() - toolbarSize.height() - gapBelowAnchor;
    if (desiredY < screenFrame.y() + screenMargin)
        desiredY = anchorRect.y() + insideBottomInset;
    return clampedWithMargins({desiredX, desiredY}, toolbarSize, screenFrame);
}

QPointF barOriginClearOf(const QSizeF& toolbarSize, const QRectF& recordedArea, const ScreenTopology& screens,
                         const QPointF& pointer)
{
    const QPointF usual = frameOrigin(toolbarSize, recordedArea, screenFrame(recordedArea, screens, pointer).value_or(QRectF()));
    if (!QRectF(usual, toolbarSize).intersects(recordedArea))
        return usual;
    const DisplayInfo* other = nullptr;
    for (const DisplayInfo& display : screens.displays()) {
        if (display.frame.intersects(recordedArea))
            continue;
        if (!other || holds(display.frame, pointer))
            other = &display;
        if (holds(display.frame, pointer))
            break;
    }
    if (!other) {
        // One display, or the area meets every display: above the area where there is room.
        const QRectF frame = screenFrame(recordedArea, screens, pointer).value_or(QRectF());
        const double aboveY = maxY(recordedArea) + gapBelowAnchor;
        if (frame.isNull() || aboveY + toolbarSize.height() > maxY(frame) - screenMargin)
            return usual;
        return clampedWithMargins({recordedArea.center().x() - toolbarSize.width() / 2, aboveY}, toolbarSize, frame);
    }
    const QRectF& frame = other->visibleFrame;
    return clampedWithMargins({frame.center().x() - toolbarSize.width() / 2, frame.y() + screenMargin}, toolbarSize, frame);
}

QPointF recordPanelOrigin(const QSizeF& panelSize, const QRectF& anchorRect, const QRectF& screenFrame)
{
    if (anchorRect.width() >= panelSize.width() + insideRoom && anchorRect.height() >= panelSize.height() + insideRoom) {
        const QPointF desired(anchorRect.center().x() - panelSize.width() / 2, anchorRect.center().y() - panelSize.height() / 2);
        return clampedWithMargins(desired, panelSize, screenFrame);
    }
    return frameOrigin(panelSize, anchorRect, screenFrame);
}

std::optional<QRectF> screenFrame(const QRectF& anchorRect, const ScreenTopology& screens, const QPointF& pointer)
{
    for (const DisplayInfo& display : screens.displays())
        if (display.frame.intersects(anchorRect))
            return display.visibleFrame;
    if (const DisplayInfo* active = screens.displayContaining(pointer))
        return active->visibleFrame;
    if (const DisplayInfo* main = screens.mainDisplay())
        return main->visibleFrame;
    return std::nullopt;
}

QPointF clampedOrigin(const QPointF& origin, const QSizeF& size, const QRectF& frame)
{
    if (frame.isNull())
        return origin;
    const double x = std::min(std::max(frame.x(), maxX(frame) - size.width()), std::max(origin.x(), frame.x()));
    const double y = std::min(std::max(frame.y(), maxY(frame) - size.height()), std::max(origin.y(), frame.y()));
    return {x, y};
}

double overlapArea(const QRectF& a, const QRectF& b)
{
    const QRectF shared = a.intersected(b);
    return shared.isEmpty() ? 0 : shared.width() * shared.height();
}

QPointF clampOriginToVisibleScreens(const QPointF& origin, const QSizeF& size, const ScreenTopology& screens)
{
    const auto& displays = screens.displays();
    if (displays.empty())
        return origin;
    const DisplayInfo* target = nullptr;
    for (const DisplayInfo& display : displays)
        if (holds(display.visibleFrame, origin)) {
            target = &display;
            break;
        }
    if (!target) {
        const QRectF window(origin, size);
        double best = -1;
        for (const DisplayInfo& display : displays)
            if (const double area = overlapArea(display.visibleFrame, window); area > best) {
                best = area;
                target = &display;
            }
    }
    return clampedOrigin(origin, size, target->visibleFrame);
}

QString originText(const QPointF& origin)
{
    const auto number = [](double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); };
    return QStringLiteral("{%1, %2}").arg(number(origin.x()), number(origin.y()));
}

std::optional<QPointF> originFromText(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(R"(^\s*\{\s*([^,{}\s]+)\s*,\s*([^,{}\s]+)\s*\}\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool xOk = false, yOk = false;
    const double x = match.captured(1).toDouble(&xOk);
    const double y = match.captured(2).toDouble(&yOk);
    if (!xOk || !yOk || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return QPointF(x, y);
}

}  // namespace RecordingToolbarPlacement
