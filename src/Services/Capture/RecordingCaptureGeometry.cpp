#include "Services/Capture/RecordingCaptureGeometry.h"

#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/Recording.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString truncatedNumber(double value)
{
    return QString::number(static_cast<long long>(std::trunc(value)));
}

const DisplayInfo* screenWithID(const ScreenTopology& screens, uint32_t id)
{
    if (id == 0)
        return nullptr;
    for (const DisplayInfo& screen : screens.displays())
        if (screen.id == id)
            return &screen;
    return nullptr;
}

// The main display's number, as the system names it.
uint32_t mainDisplayID(const ScreenTopology& screens, const ShareableContent& content)
{
    if (const DisplayInfo* main = screens.mainDisplay())
        return main->id;
    if (const DisplayInfo* main = content.topology.mainDisplay())
        return main->id;
    return 0;
}

std::optional<DisplayInfo> contentDisplay(const ShareableContent& content, uint32_t id)
{
    const std::vector<DisplayInfo>& displays = content.displays();
    for (const DisplayInfo& display : displays)
        if (display.id == id)
            return display;
    if (displays.empty())
        return std::nullopt;
    return displays.front();
}

RecordingError selectionOutsideDisplay()
{
    return RecordingError::setupFailed(L10n::Recording::selectionOutsideDisplayBounds());
}

} // namespace

RecordingDisplayChoice chooseRecordingDisplay(const QRectF& requested, const ScreenTopology& screens, const ShareableContent& content,
                                              DiagnosticLogger& logger)
{
    const DisplayInfo* best = nullptr;
    double bestArea = 0;
    for (const DisplayInfo& screen : screens.displays()) {
        const QRectF overlap = screen.frame.intersected(requested);
        if (overlap.isEmpty())
            continue;
        const double area = overlap.width() * overlap.height();
        if (area > bestArea) {
            bestArea = area;
            best = &screen;
        }
    }
    RecordingDisplayChoice choice;
    choice.usedFallback = best == nullptr;
    choice.targetDisplayID = best && best->id != 0 ? best->id : mainDisplayID(screens, content);
    logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Recording display resolved"_s,
               {{u"targetDisplayID"_s, QString::number(choice.targetDisplayID)},
                {u"bestOverlap"_s, QString::asprintf("%.0f", bestArea)},
                {u"screenCount"_s, QString::number(screens.displays().size())},
                {u"requestedRect"_s, truncatedNumber(requested.x()) + u',' + truncatedNumber(requested.y()) + u' '
                                         + truncatedNumber(requested.width()) + u'x' + truncatedNumber(requested.height())},
                {u"usedFallback"_s, choice.usedFallback}});
    choice.display = contentDisplay(content, choice.targetDisplayID);
    if (best) {
        choice.scaleFactor = best->scaleFactor;
    } else if (const DisplayInfo* screen = choice.display ? screenWithID(screens, choice.display->id) : nullptr) {
        choice.scaleFactor = screen->scaleFactor;
    } else {
        choice.scaleFactor = 2.0;
    }
    return choice;
}

std::expected<CaptureGeometry, RecordingError> resolveCaptureGeometry(const DisplayInfo& display, const QRectF& rect, double s,
                                                                      const ScreenTopology& screens, DiagnosticLogger& logger)
{
    const DisplayInfo* screen = screenWithID(screens, display.id);
    if (!screen) {
        logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::recording, u"Recording geometry failed: no matching NSScreen"_s,
                   {{u"displayID"_s, QString::number(display.id)}, {u"screens"_s, QString::number(screens.displays().size())}});
        return std::unexpected(RecordingError::noDisplayFound());
    }
    const QRectF frame = screen->frame;
    const QRectF bounds(0, 0, frame.width(), frame.height());
    const QRectF relative(rect.x() - frame.x(), rect.y() - frame.y(), rect.width(), rect.height());
    const QRectF clipped = relative.intersected(bounds);
    if (clipped.isEmpty()) {
        logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::recording,
                   u"Recording geometry failed: selection outside display bounds"_s,
                   {{u"displayID"_s, QString::number(display.id)},
                    {u"relativeRect"_s, truncatedNumber(rect.width()) + u'x' + truncatedNumber(rect.height())},
                    {u"screenBounds"_s, truncatedNumber(frame.width()) + u'x' + truncatedNumber(frame.height())}});
        return std::unexpected(selectionOutsideDisplay());
    }
    const QRectF aligned = pixelAlignedRect(clipped, s, bounds);
    if (aligned.isEmpty()) {
        logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::recording, u"Recording geometry failed: pixel-aligned rect empty"_s,
                   {{u"displayID"_s, QString::number(display.id)}, {u"scaleFactor"_s, QString::asprintf("%.2f", s)}});
        return std::unexpected(selectionOutsideDisplay());
    }
    CaptureGeometry geometry;
    geometry.sourceRect = QRectF(aligned.x(), frame.height() - aligned.y() - aligned.height(), aligned.width(), aligned.height());
    geometry.globalRect = QRectF(frame.x() + aligned.x(), frame.y() + aligned.y(), aligned.width(), aligned.height());
    geometry.outputWidth = roundedPixelLength(s * aligned.width());
    geometry.outputHeight = roundedPixelLength(s * aligned.height());
    return geometry;
}

std::optional<DisplayInfo> currentDisplay(const ShareableContent& content, const QRectF& recordingRect, const ScreenTopology& screens)
{
    uint32_t target = mainDisplayID(screens, content);
    for (const DisplayInfo& screen : screens.displays())
        if (screen.frame.intersects(recordingRect)) {
            if (screen.id != 0)
                target = screen.id;
            break;
        }
    return contentDisplay(content, target);
}

QRect sourcePixelsOnDisplay(const DisplayInfo& display, const QRectF& sourceRect)
{
    const double s = display.scaleFactor > 0 ? display.scaleFactor : 1.0;
    const int x0 = int(std::floor(sourceRect.left() * s)), y0 = int(std::floor(sourceRect.top() * s));
    const int x1 = int(std::ceil(sourceRect.right() * s)), y1 = int(std::ceil(sourceRect.bottom() * s));
    const QRect local(x0, y0, x1 - x0, y1 - y0);
    return local.translated(display.pixelGeometry.topLeft()).intersected(display.pixelGeometry);
}
