#include "Services/Capture/OneShotCapture.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Capture/DesktopIconManager.h"
#include "Services/Capture/DisplayGeometry.h"

#include <QColorSpace>

#include <algorithm>

using namespace Qt::StringLiterals;

bool includeWindowShadow(const UserDefaults& defaults)
{
    return defaults.get(CaptureSettingKeys::includeWindowShadow);
}

DisplayCaptureFilter buildFilter(const DisplayInfo& display, std::optional<int32_t> ownProcessId, bool excludeDesktopIcons,
                                 bool excludeDesktopWidgets, bool excludeOwnApplication)
{
    DisplayCaptureFilter filter;
    filter.display = display;
    filter.excludesDesktopIcons = excludeDesktopIcons;
    filter.excludesDesktopWidgets = excludeDesktopWidgets;
    filter.pointPixelScale = display.scaleFactor;
    if (excludeOwnApplication)
        filter.excludedApplication = ownProcessId;
    return filter;
}

DisplaySnapshotConfiguration makeDisplaySnapshotConfiguration(const DisplayInfo& screen, double scaleFactor, bool showsCursor,
                                                              const UserDefaults& defaults, std::optional<QString> colorSpaceName)
{
    DisplaySnapshotConfiguration c;
    c.ignoreShadowsSingleWindow = WindowShadowPreference::ignoreShadowsSingleWindow(includeWindowShadow(defaults));
    c.width = roundedPixelLength(scaleFactor * screen.frame.width());
    c.height = roundedPixelLength(scaleFactor * screen.frame.height());
    c.showsCursor = showsCursor;
    c.colorSpaceName = std::move(colorSpaceName);
    return c;
}

std::expected<std::vector<QImage>, ScreenGrabError> captureImages(ScreenGrabber& grabber,
                                                                  const std::vector<DisplayCaptureRequest>& requests)
{
    if (requests.empty())
        return std::vector<QImage>{};
    std::vector<uint32_t> ids;
    GrabOptions options;
    bool keepsAll = false;
    bool icons = false, widgets = false;
    QRect kept;  // root pixels
    for (const DisplayCaptureRequest& r : requests) {
        ids.push_back(r.filter.display.id);
        icons = icons || r.filter.excludesDesktopIcons;
        widgets = widgets || r.filter.excludesDesktopWidgets;
        options.showCursor = options.showCursor || r.configuration.showsCursor;
        if (r.filter.excludedApplication)
            options.hiddenProcess = r.filter.excludedApplication;
        if (!r.keptPixels) {
            keepsAll = true;
            continue;
        }
        // From the configured image's pixels to the display's root pixels, grown to whole ones.
        const QRect display = r.filter.display.pixelGeometry;
        const double sx = double(display.width()) / std::max(r.configuration.width, 1);
        const double sy = double(display.height()) / std::max(r.configuration.height, 1);
        const QRectF& p = *r.keptPixels;
        kept |= QRectF(display.x() + p.x() * sx, display.y() + p.y() * sy, p.width() * sx, p.height() * sy).toAlignedRect();
    }
    if (!keepsAll)
        options.hiddenProcessArea = kept;
    if (icons || widgets)
        options.leavesOut = [icons, widgets](const WindowInfo& w) {
            return (icons && DesktopIconManager::isDesktopIconWindow(w)) || (widgets && DesktopIconManager::isWidgetWindow(w));
        };
    auto grabbed = grabber.grabDisplays(ids, options);
    if (!grabbed)
        return std::unexpected(grabbed.error());
    if (grabbed->size() != requests.size())
        return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"the grab answered %1 images for %2 displays"_s
                                                                                     .arg(grabbed->size())
                                                                                     .arg(requests.size())});
    std::vector<QImage> images;
    images.reserve(requests.size());
    for (size_t i = 0; i < requests.size(); ++i) {
        const DisplaySnapshotConfiguration& c = requests[i].configuration;
        QImage image = std::move((*grabbed)[i].image);
        if (image.isNull())
            return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"an empty image of display %1"_s.arg(ids[i])});
        if (image.size() != QSize(c.width, c.height))
            image = image.scaled(c.width, c.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (auto space = captureColorSpace(c.colorSpaceName))
            image.setColorSpace(*space);
        images.push_back(std::move(image));
    }
    return images;
}

std::expected<QImage, ScreenGrabError> captureImage(ScreenGrabber& grabber, const DisplayCaptureFilter& filter,
                                                    const DisplaySnapshotConfiguration& configuration,
                                                    std::optional<QRectF> keptPixels)
{
    auto images = captureImages(grabber, {{filter, configuration, keptPixels}});
    if (!images)
        return std::unexpected(images.error());
    return std::move(images->front());
}
