#include "Services/Capture/MultiDisplayCapture.h"

#include "Platform/ScreenGrabber.h"
#include "Services/Capture/DisplayGeometry.h"
#include "Services/Capture/ShareableContent.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

std::vector<DisplayCaptureTarget> makeDisplayCaptureTargets(const ScreenTopology& screens, const ShareableContent& content,
                                                            const std::optional<std::set<uint32_t>>& targetDisplayIDs)
{
    std::vector<DisplayCaptureTarget> targets;
    const std::vector<DisplayInfo>& list = screens.displays();
    for (size_t i = 0; i < list.size(); ++i) {
        const DisplayInfo& screen = list[i];
        if (screen.id == 0)
            continue;
        if (targetDisplayIDs && !targetDisplayIDs->contains(screen.id))
            continue;
        const DisplayInfo* display = content.topology.display(screen.id);
        if (!display)
            continue;
        targets.push_back({screen.id, int(i), screen, screen.frame, *display});
    }
    return targets;
}

DisplayCapturePlan makeDisplayCapturePlan(const DisplayCaptureTarget& target, const CaptureSwitches& switches,
                                          std::optional<int32_t> ownProcessId, const UserDefaults& defaults,
                                          std::optional<QString> colorSpaceName)
{
    const DisplayInfo& display = target.display ? *target.display : target.screen;
    DisplayCapturePlan plan;
    plan.displayID = target.displayID;
    plan.order = target.order;
    plan.screenFrame = target.screenFrame;
    plan.filter = buildFilter(display, ownProcessId, switches.excludeDesktopIcons, switches.excludeDesktopWidgets,
                              switches.excludeOwnApplication);
    plan.captureScale = displaySnapshotScaleFactor(&target.screen, display, &plan.filter);
    plan.configuration = makeDisplaySnapshotConfiguration(target.screen, plan.captureScale, switches.showCursor, defaults,
                                                          std::move(colorSpaceName));
    plan.outputScale = std::max(plan.captureScale, 1.0);
    return plan;
}

DisplayPayloadResult captureDisplayPayload(ScreenGrabber& grabber, const DisplayCapturePlan& plan,
                                           const ImmediateWindowPainter& quickLookCaptures)
{
    auto captured = captureImage(grabber, plan.filter, plan.configuration);
    if (!captured)
        return {plan.displayID, std::unexpected(CaptureError::captureFailed(captured.error().description()))};
    QImage image = *std::move(captured);
    if (quickLookCaptures) {
        QImage painted = quickLookCaptures(plan.displayID, image, plan.screenFrame);
        if (!painted.isNull())
            image = std::move(painted);
    }
    const double measured = imageScaleFactor(image, plan.screenFrame, plan.captureScale);
    PromotedImage promoted = promoteDadevovizaImageIfNeeded(image, plan.screenFrame.size(), measured, plan.outputScale,
                                                            plan.configuration.colorSpaceName);
    return {plan.displayID, DisplayCapturePayload{plan.displayID, plan.order, std::move(promoted.image), promoted.scaleFactor}};
}

bool displayPayloadResultOrder(const DisplayPayloadResult& lhs, const DisplayPayloadResult& rhs)
{
    auto key = [](const DisplayPayloadResult& r) { return r.payload ? r.payload->order : std::numeric_limits<int>::max(); };
    return key(lhs) < key(rhs);
}

PromotedImage promoteDadevovizaImageIfNeeded(const QImage& image, QSizeF logicalSize, double sourceScaleFactor,
                                             double minimumOutputScaleFactor, const std::optional<QString>& colorSpaceName)
{
    return imageByPromotingScaleIfNeeded(image, logicalSize, sourceScaleFactor, std::max(minimumOutputScaleFactor, 1.0), colorSpaceName);
}

QString displayFileName(const QString& baseName, int order, bool several)
{
    return several ? u"%1_Display-%2"_s.arg(baseName).arg(order + 1) : baseName;
}
