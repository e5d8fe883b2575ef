#include "Services/Capture/PreparedAreaCaptureContext.h"

#include "Platform/ScreenGrabber.h"
#include "Services/Capture/DisplayGeometry.h"
#include "Services/Capture/ScalePromotion.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

double rounded(double value)
{
    return std::round(value);  // halves away from zero
}

QString sizeText(double width, double height)
{
    return u"%1x%2"_s.arg(qint64(width)).arg(qint64(height));
}

QString cropText(const QRectF& r)
{
    return u"%1x%2+%3x%4"_s.arg(qint64(r.x())).arg(qint64(r.y())).arg(qint64(r.width())).arg(qint64(r.height()));
}

QString scaleText(double scale)
{
    return QString::asprintf("%.3f", scale);
}

CaptureError outsideDisplayBoundsError()
{
    return CaptureError::captureFailed(L10n::ScreenCapture::selectionOutsideDisplayBounds());
}

} // namespace

std::expected<PreparedAreaCaptureContext, CaptureError> makePreparedAreaCaptureContext(
    const QRectF& rect, const CaptureSwitches& switches, double minimumOutputScaleFactor, const AreaPreparationInputs& inputs,
    DiagnosticLogger& logger)
{
    const std::vector<DisplayInfo>& screens = inputs.screens.displays();
    const DisplayInfo* mainScreen = inputs.screens.mainDisplay();
    const uint32_t mainDisplayID = mainScreen ? mainScreen->id
                                   : inputs.content.topology.mainDisplay() ? inputs.content.topology.mainDisplay()->id
                                                                           : 0;

    // The screen holding the largest part of the area; none when the area overlaps no screen.
    const DisplayInfo* screen = nullptr;
    uint32_t displayID = mainDisplayID;
    std::vector<QRectF> frames;
    for (const DisplayInfo& s : screens)
        frames.push_back(s.frame);
    if (const auto index = indexOfLargestIntersectingFrame(frames, rect)) {
        screen = &screens[size_t(*index)];
        displayID = screen->id != 0 ? screen->id : mainDisplayID;
    }

    const DisplayInfo* display = inputs.content.topology.display(displayID);
    if (!display && !inputs.content.displays().empty())
        display = &inputs.content.displays().front();
    if (!display)
        return std::unexpected(CaptureError::noDisplayFound());

    DisplayCaptureFilter filter = buildFilter(*display, inputs.ownProcessId, switches.excludeDesktopIcons,
                                              switches.excludeDesktopWidgets, switches.excludeOwnApplication);
    if (!screen) {
        for (const DisplayInfo& s : screens)
            if (s.id == display->id) {
                screen = &s;
                break;
            }
        if (!screen)
            return std::unexpected(CaptureError::noDisplayFound());
    }

    const QRectF screenFrame = screen->frame;
    const double scale = displaySnapshotScaleFactor(screen, *display, &filter);
    const double outputScale = std::isnan(minimumOutputScaleFactor) ? scale : std::max(minimumOutputScaleFactor, scale);

    const QRectF bounds(0, 0, screenFrame.width(), screenFrame.height());
    const QRectF local = rect.normalized().translated(-screenFrame.topLeft()).intersected(bounds);
    if (local.isEmpty())
        return std::unexpected(outsideDisplayBoundsError());
    const QRectF aligned = pixelAlignedRect(local, scale, bounds);
    if (aligned.isEmpty())
        return std::unexpected(outsideDisplayBoundsError());

    const int cropWidth = roundedPixelLength(scale * aligned.width());
    const int cropHeight = roundedPixelLength(scale * aligned.height());
    DisplaySnapshotConfiguration configuration = makeDisplaySnapshotConfiguration(
        *screen, scale, switches.showCursor, inputs.defaults, inputs.colorSpaceName ? inputs.colorSpaceName(*screen) : std::nullopt);
    const int fullWidth = configuration.width;
    const int fullHeight = configuration.height;

    // Image pixels run top-down, the display's points bottom-up.
    const double topY = screenFrame.height() - aligned.y() - aligned.height();
    const QRectF pixelCropRect =
        QRectF(rounded(scale * aligned.x()), rounded(scale * topY), cropWidth, cropHeight).intersected(QRectF(0, 0, fullWidth, fullHeight));

    logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Area prepared context"_s,
               {{u"displayID"_s, displayID},
                {u"screenFrame"_s, sizeText(screenFrame.width(), screenFrame.height())},
                {u"nativeScale"_s, scaleText(scale)},
                {u"scale"_s, scaleText(scale)},
                {u"outputScale"_s, scaleText(outputScale)},
                {u"assumedFull"_s, sizeText(fullWidth, fullHeight)},
                {u"assumedPixelCrop"_s, cropText(pixelCropRect)}});

    PreparedAreaCaptureContext context;
    context.contentFilter = std::move(filter);
    context.configuration = std::move(configuration);
    context.pixelCropRect = pixelCropRect;
    context.sourceRect = QRectF(aligned.x(), topY, aligned.width(), aligned.height());
    context.outputWidth = cropWidth;
    context.outputHeight = cropHeight;
    context.scaleFactor = scale;
    context.screenFrame = screenFrame;
    context.logicalCropSize = aligned.size();
    context.minimumOutputScaleFactor = outputScale;
    context.assumedFullPixelSize = QSizeF(fullWidth, fullHeight);
    context.displayID = displayID;
    context.quickLookCaptures = inputs.quickLookCaptures;
    return context;
}

ReconciledPixelCrop reconciledPixelCrop(int W, int H, const QRectF& screenFrame, const QRectF& logicalSourceRect,
                                        const QSizeF& logicalCropSize, double fallbackScale)
{
    const double s = dimensionScale(W, H, screenFrame).value_or(std::max(fallbackScale, 1.0));
    const QRectF crop(rounded(logicalSourceRect.x() * s), rounded(logicalSourceRect.y() * s),
                      std::max(1.0, rounded(logicalCropSize.width() * s)), std::max(1.0, rounded(logicalCropSize.height() * s)));
    return {crop.intersected(QRectF(0, 0, W, H)), s};
}

std::expected<std::optional<PreparedAreaCaptureResult>, ScreenGrabError> capturePreparedArea(
    ScreenGrabber& grabber, const PreparedAreaCaptureContext& context, DiagnosticLogger& logger)
{
    // Only the area is kept: our windows around it (a scrolling capture's chrome) stay shown.
    auto captured = captureImage(grabber, context.contentFilter, context.configuration, context.pixelCropRect);
    if (!captured)
        return std::unexpected(captured.error());
    QImage image = *std::move(captured);
    if (context.quickLookCaptures) {
        QImage painted = context.quickLookCaptures(context.displayID, image, context.screenFrame);
        if (!painted.isNull())
            image = std::move(painted);
    }

    // The crop always comes from the pixels as they arrived: the display may have changed since.
    const auto [crop, actualScale] = reconciledPixelCrop(image.width(), image.height(), context.screenFrame, context.sourceRect,
                                                         context.logicalCropSize, context.scaleFactor);
    const double assumedWidth = rounded(context.assumedFullPixelSize.width());
    const double assumedHeight = rounded(context.assumedFullPixelSize.height());
    const bool mismatch = std::abs(image.width() - assumedWidth) >= 2 || std::abs(image.height() - assumedHeight) >= 2;
    const QString actualFull = sizeText(image.width(), image.height());
    const QString assumedFull = sizeText(assumedWidth, assumedHeight);
    logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Area captured image"_s,
               {{u"displayID"_s, context.displayID},
                {u"actualFull"_s, actualFull},
                {u"assumedFull"_s, assumedFull},
                {u"actualScale"_s, scaleText(actualScale)},
                {u"assumedScale"_s, scaleText(context.scaleFactor)},
                {u"rebuiltCrop"_s, cropText(crop)}});
    if (mismatch)
        logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                   u"#308 dimension mismatch (actual≠assumed) — rebuilt crop from actual pixels"_s,
                   {{u"displayID"_s, context.displayID},
                    {u"actualFull"_s, actualFull},
                    {u"assumedFull"_s, assumedFull},
                    {u"actualScale"_s, scaleText(actualScale)}});

    // The whole display needs no copy.
    const QRect integral = crop.toAlignedRect();
    if (integral != image.rect()) {
        if (crop.isEmpty() || integral.isEmpty())
            return std::nullopt;
        image = image.copy(integral);
        if (image.isNull())
            return std::nullopt;
    }

    PromotedImage promoted = imageByPromotingScaleIfNeeded(image, context.logicalCropSize, actualScale,
                                                           context.minimumOutputScaleFactor, context.configuration.colorSpaceName);
    if (promoted.scaleFactor > actualScale + 0.0001)
        promoted.image = sharpenPromotedImageIfUseful(promoted.image, context.configuration.colorSpaceName);
    return PreparedAreaCaptureResult{std::move(promoted.image), promoted.scaleFactor};
}

AreaStreamConfiguration makeAreaStreamConfiguration(const PreparedAreaCaptureContext& context, int maximumFrameRate,
                                                    bool showsCursor, const UserDefaults& defaults)
{
    AreaStreamConfiguration c;
    c.width = context.outputWidth;
    c.height = context.outputHeight;
    c.showsCursor = showsCursor;
    c.sourceRect = context.sourceRect;
    c.queueDepth = maximumFrameRate < 60 ? 2 : 3;
    c.minimumFrameInterval = 1.0 / std::max(1, maximumFrameRate);
    c.ignoreShadowsSingleWindow = WindowShadowPreference::ignoreShadowsSingleWindow(includeWindowShadow(defaults));
    c.colorSpaceName = context.configuration.colorSpaceName;
    return c;
}
