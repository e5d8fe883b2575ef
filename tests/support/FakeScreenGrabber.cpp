#include "support/FakeScreenGrabber.h"

#include <QPainter>

using namespace Qt::StringLiterals;

std::expected<ScreenTopology, ScreenGrabError> FakeScreenGrabber::currentTopology()
{
    if (failure)
        return std::unexpected(*failure);
    return topology;
}

QImage FakeScreenGrabber::imageOf(const DisplayInfo& display) const
{
    QImage image = displayImages.value(display.id);
    if (image.isNull()) {
        image = QImage(display.pixelGeometry.size(), QImage::Format_RGB32);
        image.fill(fill);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

std::expected<QImage, ScreenGrabError> FakeScreenGrabber::grabArea(const QRect& rootPixels, const GrabOptions& options)
{
    calls.push_back({u"area"_s, rootPixels, {}, options});
    if (failure)
        return std::unexpected(*failure);
    if (rootPixels.isEmpty())
        return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"the area is empty"_s});
    QImage canvas(rootPixels.size(), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    for (const DisplayInfo& d : topology.displays())
        painter.drawImage(QRect(d.pixelGeometry.topLeft() - rootPixels.topLeft(), d.pixelGeometry.size()), imageOf(d));
    painter.end();
    return canvas;
}

std::expected<std::vector<DisplayImage>, ScreenGrabError> FakeScreenGrabber::grabDisplays(const std::vector<uint32_t>& displayIds,
                                                                                          const GrabOptions& options)
{
    calls.push_back({u"displays"_s, {}, displayIds, options});
    if (failure)
        return std::unexpected(*failure);
    std::vector<DisplayImage> out;
    if (displayIds.empty())
        for (const DisplayInfo& d : topology.displays())
            out.push_back({d, imageOf(d)});
    for (const uint32_t id : displayIds) {
        const DisplayInfo* d = topology.display(id);
        if (!d)
            return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::displayNotFound, u"no display %1"_s.arg(id)});
        out.push_back({*d, imageOf(*d)});
    }
    for (const DisplayImage& image : out)
        if (failingDisplays.contains(image.display.id))
            return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"display %1 failed"_s.arg(image.display.id)});
    return out;
}

std::expected<QImage, ScreenGrabError> FakeScreenGrabber::grabWindow(uint32_t windowId, const GrabOptions& options)
{
    calls.push_back({u"window"_s, {}, {windowId}, options});
    if (failure)
        return std::unexpected(*failure);
    if (!windowsAlone)
        return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::notAvailable, u"no compositing manager runs"_s});
    const QImage image = windowImages.value(windowId);
    if (image.isNull())
        return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::windowNotFound, u"no window %1"_s.arg(windowId)});
    return image;
}
