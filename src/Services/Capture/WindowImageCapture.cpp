#include "Services/Capture/WindowImageCapture.h"

#include "Platform/ScreenGrabber.h"
#include "Platform/WindowList.h"
#include "Services/Capture/DisplayGeometry.h"
#include "Services/Capture/TransparentWindowFringe.h"
#include "Services/Capture/WindowCaptureResolution.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString pixelSizeText(const QSizeF& size)
{
    return u"%1x%2"_s.arg(qint64(size.width())).arg(qint64(size.height()));
}

} // namespace

WindowImageCapture::WindowImageCapture(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
{
}

void WindowImageCapture::run(std::function<void()> work)
{
    if (m_deps.runInBackground)
        m_deps.runInBackground(std::move(work));
    else
        QThreadPool::globalInstance()->start(std::move(work));
}

void WindowImageCapture::captureWindow(const WindowInfo& window, const ScreenTopology& screens, const WindowCaptureTarget& fallbackTarget,
                                       bool showCursor, std::function<void(std::expected<WindowImage, CaptureError>)> done)
{
    // The window's own frame in points stands for the filter's content rectangle.
    const QRectF logical = screens.bottomLeftFromRootPixels(QRectF(window.frame));
    const double s = std::max(resolvedScaleFactor(screens, logical, fallbackTarget.displayID), 1.0);
    // A window pixmap never holds the compositor's shadow, so the shadow setting cannot add one.
    GrabOptions options;
    options.showCursor = showCursor;
    const uint32_t windowID = window.windowId;
    auto grabber = m_deps.grabber;
    DiagnosticLogger* logger = m_deps.logger;
    QPointer<WindowImageCapture> self(this);
    run([self, grabber, windowID, options, logical, s, logger, done] {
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
                             {u"expected"_s, pixelSizeText(WindowCaptureResolution::expectedPixelSize(logical.size(), s))},
                             {u"actual"_s, pixelSizeText(pixels)},
                             {u"requestedScale"_s, QString::asprintf("%.2f", s)},
                             {u"actualScale"_s, QString::asprintf("%.2f", actual.value_or(0))}});
                return std::unexpected(CaptureError::captureFailed(u"ScreenCaptureKit returned an undersized window image"_s));
            }
            FringeTrimResult trimmed = trimTransparentWindowFringe(*grabbed, 1);
            if (trimmed.didTrim)
                logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Trimmed transparent window capture fringe"_s,
                            {{u"input"_s, pixelSizeText(pixels)}, {u"output"_s, pixelSizeText(QSizeF(trimmed.image.size()))}});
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

void WindowImageCapture::captureMenuBarPopover(const WindowCaptureTarget& target, std::function<void(std::optional<WindowImage>)> done)
{
    auto grabber = m_deps.grabber;
    QPointer<WindowImageCapture> self(this);
    run([self, grabber, target, done] {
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

double WindowImageCapture::resolvedScaleFactor(const ScreenTopology& screens, const QRectF& windowFrame, uint32_t fallbackDisplayID)
{
    const DisplayInfo* screen = screenContainingWindow(screens, windowFrame, fallbackDisplayID);
    const DisplayInfo* main = screens.mainDisplay();
    // X11 has no content filter with a point-to-pixel scale of its own.
    return WindowCaptureResolution::scaleFactor(screen ? std::optional<double>(screen->scaleFactor) : std::nullopt, 0,
                                                main ? main->scaleFactor : 2.0);
}

const DisplayInfo* WindowImageCapture::screenContainingWindow(const ScreenTopology& screens, const QRectF& windowFrame,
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
