#include "Services/Capture/ScreenCaptureManager.h"

#include "Platform/ScreenGrabber.h"
#include "Platform/WindowList.h"
#include "Services/Capture/DisplayGeometry.h"
#include "Services/Capture/ImmediateQuickLookCapture.h"
#include "Services/Capture/TransparentWindowFringe.h"
#include "Services/Capture/WindowCaptureImagePath.h"
#include "Services/Capture/WindowCaptureResolution.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QColorSpace>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

QImage ScreenCaptureManager::imageByCompositingQuickLookWindows(const QImage& baseImage, const QRectF& screenFrame,
                                                                const std::vector<ImmediateQuickLookCapture>& captures)
{
    const int W = baseImage.width(), H = baseImage.height();
    if (captures.empty() || !(screenFrame.width() > 0 && screenFrame.height() > 0) || W <= 0 || H <= 0)
        return baseImage;
    QImage composed(W, H, QImage::Format_ARGB32_Premultiplied);
    if (composed.isNull())
        return baseImage;
    composed.setColorSpace(baseImage.colorSpace());
    composed.fill(Qt::transparent);
    QPainter painter(&composed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, W, H), baseImage);
    const double sx = W / screenFrame.width(), sy = H / screenFrame.height();
    const double screenMaxY = screenFrame.y() + screenFrame.height();
    for (const ImmediateQuickLookCapture& capture : captures) {
        const QRectF on = capture.frame.intersected(screenFrame);
        if (on.isEmpty())
            continue;
        // The point space counts up from the bottom edge, the image's rows down from the top.
        const QRectF pixels((on.x() - screenFrame.x()) * sx, (screenMaxY - (on.y() + on.height())) * sy, on.width() * sx,
                            on.height() * sy);
        const double left = std::floor(pixels.x()), top = std::floor(pixels.y());
        const double right = std::ceil(pixels.x() + pixels.width()), bottom = std::ceil(pixels.y() + pixels.height());
        const QRectF target = QRectF(left, top, right - left, bottom - top).intersected(QRectF(0, 0, W, H));
        if (target.isEmpty())
            continue;
        painter.drawImage(target, capture.image);
    }
    painter.end();
    if (baseImage.format() != composed.format() && !baseImage.hasAlphaChannel())
        return composed.convertToFormat(baseImage.format());
    return composed;
}

ImmediateWindowPainter ScreenCaptureManager::quickLookPainter(std::vector<ImmediateQuickLookCapture> captures)
{
    if (captures.empty())
        return {};
    return [captures = std::move(captures)](uint32_t displayID, const QImage& image, const QRectF& screenFrame) {
        std::vector<ImmediateQuickLookCapture> own;
        for (const ImmediateQuickLookCapture& capture : captures)
            if (capture.displayID == displayID)
                own.push_back(capture);
        return imageByCompositingQuickLookWindows(image, screenFrame, own);
    };
}

// --- Window capture

namespace {

QString sizeText(const QSizeF& size)
{
    return u"%1x%2"_s.arg(qint64(size.width())).arg(qint64(size.height()));
}

} // namespace

WindowSelectionQueryService& ScreenCaptureManager::windowQueries()
{
    if (!m_windowQueries)
        m_windowQueries = new WindowSelectionQueryService(*this, this);
    return *m_windowQueries;
}

void ScreenCaptureManager::runWindowWork(std::function<void()> work)
{
    if (m_options.runCaptureInBackground)
        m_options.runCaptureInBackground(std::move(work));
    else
        QThreadPool::globalInstance()->start(std::move(work));
}

void ScreenCaptureManager::captureWindow(const WindowCaptureTarget& target, const QString& saveDirectory,
                                         const std::optional<QString>& fileName, ImageFormat format, const CaptureSwitches& switches,
                                         ShareableContentTask prefetchedContentTask,
                                         std::optional<ImmediateMenuBarPopoverCapture> immediateMenuBarPopoverCapture,
                                         const CaptureContext& context, std::function<void(CaptureResult)> done)
{
    ensureCaptureAvailability([=, this](std::optional<CaptureError> error) {
        if (error) {
            done(CaptureResult::failure(*error));
            return;
        }
        setCapturing(true);
        const DiagnosticContext windowContext{{u"windowID"_s, QString::number(target.windowID)}};
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Window capture started"_s, windowContext);

        auto finish = [this, done](CaptureResult result) {
            setCapturing(false);
            done(std::move(result));
        };
        auto save = [this, saveDirectory, fileName, format, context, finish](const QImage& image, double scaleFactor) {
            saveImage(image, saveDirectory, fileName, format, scaleFactor, true, context,
                      [finish](std::expected<QString, CaptureError> saved) {
                          finish(saved ? CaptureResult::success(*saved) : CaptureResult::failure(saved.error()));
                      });
        };
        auto areaFallback = [this, target, saveDirectory, fileName, format, switches, prefetchedContentTask, context, finish] {
            captureArea(target.frame, saveDirectory, fileName, format, switches, prefetchedContentTask, context, finish);
        };

        windowQueries().resolveWindow(target.windowID, prefetchedContentTask, [=, this](std::optional<WindowInfo> window) {
            switch (WindowCaptureImagePaths::resolve(target.kind, window.has_value(), immediateMenuBarPopoverCapture.has_value())) {
            case WindowCaptureImagePath::shareableWindow:
                captureWindowImage(*window, target, switches.showCursor, [=, this](std::expected<WindowImage, CaptureError> image) {
                    if (image) {
                        save(image->image, image->scaleFactor);
                        return;
                    }
                    m_logger.logError(DiagnosticLogCategory::capture, image.error(), u"Exact window capture failed; falling back to rect capture"_s);
                    areaFallback();
                });
                return;
            case WindowCaptureImagePath::retainedMenuBarPopover:
                save(immediateMenuBarPopoverCapture->image, std::max(immediateMenuBarPopoverCapture->scaleFactor, 1.0));
                return;
            case WindowCaptureImagePath::liveMenuBarPopover:
                captureMenuBarPopoverImage(target, [=, this](std::optional<WindowImage> image) {
                    if (image) {
                        save(image->image, image->scaleFactor);
                        return;
                    }
                    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                                 u"Menu bar popover Core Graphics capture failed; falling back to area capture"_s, windowContext);
                    areaFallback();
                });
                return;
            case WindowCaptureImagePath::areaFallback:
                m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                             u"Window missing from shareable content; falling back to area capture"_s, windowContext);
                areaFallback();
                return;
            }
        });
    });
}

void ScreenCaptureManager::captureWindowImage(const WindowInfo& window, const WindowCaptureTarget& fallbackTarget, bool showCursor,
                                              std::function<void(std::expected<WindowImage, CaptureError>)> done)
{
    const ScreenTopology screens = currentScreens();
    // The window's own frame in points stands for the filter's content rectangle.
    const QRectF logical = screens.bottomLeftFromRootPixels(QRectF(window.frame));
    const double s = std::max(resolvedWindowScaleFactor(screens, logical, fallbackTarget.displayID), 1.0);
    // A window pixmap never holds the compositor's shadow, so the shadow setting cannot add one.
    GrabOptions options;
    options.showCursor = showCursor;
    const uint32_t windowID = window.windowId;
    auto grabber = m_services.grabber;
    DiagnosticLogger* logger = &m_logger;
    QPointer<ScreenCaptureManager> self(this);
    runWindowWork([self, grabber, windowID, options, logical, s, logger, done] {
        std::expected<WindowImage, CaptureError> result = [&]() -> std::expected<WindowImage, CaptureError> {
            auto grabbed = grabber->grabWindow(windowID, options);
            if (!grabbed)
                return std::unexpected(CaptureError::captureFailed(grabbed.error().description()));
            const QSizeF pixels(grabbed->width(), grabbed->height());
            if (WindowCaptureResolution::isUndersized(pixels, logical.size(), s)) {
                const auto actual = WindowCaptureResolution::actualScaleFactor(pixels, logical.size());
                logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                            u"Window capture returned an undersized image; falling back to display crop"_s,
                            {{u"windowID"_s, QString::number(windowID)},
                             {u"expected"_s, sizeText(WindowCaptureResolution::expectedPixelSize(logical.size(), s))},
                             {u"actual"_s, sizeText(pixels)},
                             {u"requestedScale"_s, QString::asprintf("%.2f", s)},
                             {u"actualScale"_s, QString::asprintf("%.2f", actual.value_or(0))}});
                return std::unexpected(CaptureError::captureFailed(u"ScreenCaptureKit returned an undersized window image"_s));
            }
            FringeTrimResult trimmed = trimTransparentWindowFringe(*grabbed, 1);
            if (trimmed.didTrim)
                logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Trimmed transparent window capture fringe"_s,
                            {{u"input"_s, sizeText(pixels)}, {u"output"_s, sizeText(QSizeF(trimmed.image.size()))}});
            return WindowImage{std::move(trimmed.image), s};
        }();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, done, result = std::move(result)] {
                if (self)
                    done(result);
            },
            Qt::QueuedConnection);
    });
}

void ScreenCaptureManager::captureMenuBarPopoverImage(const WindowCaptureTarget& target,
                                                      std::function<void(std::optional<WindowImage>)> done)
{
    auto grabber = m_services.grabber;
    QPointer<ScreenCaptureManager> self(this);
    runWindowWork([self, grabber, target, done] {
        std::optional<WindowImage> result;
        if (auto grabbed = grabber->grabWindow(target.windowID, GrabOptions{}); grabbed && !grabbed->isNull()) {
            const double scale = dimensionScale(grabbed->width(), grabbed->height(), target.frame).value_or(1.0);
            result = WindowImage{*std::move(grabbed), std::max(scale, 1.0)};
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, done, result = std::move(result)] {
                if (self)
                    done(result);
            },
            Qt::QueuedConnection);
    });
}

double ScreenCaptureManager::resolvedWindowScaleFactor(const ScreenTopology& screens, const QRectF& windowFrame,
                                                       uint32_t fallbackDisplayID) const
{
    const DisplayInfo* screen = screenContainingWindow(screens, windowFrame, fallbackDisplayID);
    const DisplayInfo* main = screens.mainDisplay();
    // X11 has no content filter with a point-to-pixel scale of its own.
    return WindowCaptureResolution::scaleFactor(screen ? std::optional<double>(screen->scaleFactor) : std::nullopt, 0,
                                                main ? main->scaleFactor : 2.0);
}

const DisplayInfo* ScreenCaptureManager::screenContainingWindow(const ScreenTopology& screens, const QRectF& windowFrame,
                                                                uint32_t fallbackDisplayID)
{
    if (const DisplayInfo* containing = screens.displayContaining(windowFrame.center()))
        return containing;
    if (const DisplayInfo* fallback = screens.display(fallbackDisplayID))
        return fallback;
    const DisplayInfo* best = nullptr;
    double bestArea = -1;
    for (const DisplayInfo& d : screens.displays()) {
        const QRectF overlap = d.frame.intersected(windowFrame);
        const double area = overlap.isEmpty() ? 0 : overlap.width() * overlap.height();
        if (area > bestArea) {
            best = &d;
            bestArea = area;
        }
    }
    return best;
}
