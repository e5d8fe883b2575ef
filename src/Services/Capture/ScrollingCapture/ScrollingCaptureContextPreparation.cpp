#include "Services/Capture/ScrollingCapture/ScrollingCaptureContextPreparation.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

ScrollingCaptureContextPreparation::Dependencies ScrollingCaptureContextPreparation::from(ScreenCaptureManager& engine,
                                                                                          const UserDefaults& defaults,
                                                                                          DiagnosticLogger& logger)
{
    return Dependencies{
        .prepareAreaCapture =
            [&engine](const QRectF& rect, const CaptureSwitches& switches, ShareableContentTask task,
                      std::function<void(Prepared)> done) {
                engine.prepareAreaCapture(rect, switches, std::move(task), std::move(done));
            },
        .capturePreparedArea = [&engine](const PreparedAreaCaptureContext& context,
                                         std::function<void(Still)> done) { engine.capturePreparedArea(context, std::move(done)); },
        .hideDesktopIcons = [&defaults] { return defaults.get(CaptureSettingKeys::hideDesktopIcons); },
        .hideDesktopWidgets = [&defaults] { return defaults.get(CaptureSettingKeys::hideDesktopWidgets); },
        .logger = logger,
    };
}

ScrollingCaptureContextPreparation::ScrollingCaptureContextPreparation(Dependencies dependencies)
    : m_deps(std::move(dependencies))
{
}

void ScrollingCaptureContextPreparation::setPrefetchedContentTask(ShareableContentTask task)
{
    m_prefetchedContentTask = std::move(task);
}

void ScrollingCaptureContextPreparation::store(const PreparedAreaCaptureContext& context)
{
    m_prepared = context;
    m_scaleFactor = std::max(context.scaleFactor, context.minimumOutputScaleFactor);
}

MainTask<ScrollingCaptureContextPreparation::Prepared> ScrollingCaptureContextPreparation::prepare(QRectF rect)
{
    const CaptureSwitches switches{
        .showCursor = false,
        .excludeDesktopIcons = m_deps.hideDesktopIcons && m_deps.hideDesktopIcons(),
        .excludeDesktopWidgets = m_deps.hideDesktopWidgets && m_deps.hideDesktopWidgets(),
        .excludeOwnApplication = true,
    };
    ShareableContentTask content = m_prefetchedContentTask;
    co_return co_await mainTaskCallback<Prepared>([&](std::function<void(Prepared)> done) {
        m_deps.prepareAreaCapture(rect, switches, std::move(content), std::move(done));
    });
}

void ScrollingCaptureContextPreparation::prewarm(const QRectF& rect)
{
    if (m_prewarm)
        m_prewarm.cancel();
    m_prewarm = m_tasks.start(runPrewarm(rect));
}

MainTask<void> ScrollingCaptureContextPreparation::runPrewarm(QRectF rect)
{
    Prepared result = co_await prepare(rect);
    // The one check: a cancelled prewarm drops its setup and says nothing.
    if (mainTaskIsCancelled())
        co_return;
    if (result) {
        store(*result);
        co_return;
    }
    if (result.error().kind() == CaptureError::Kind::cancelled)
        co_return;
    m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture, u"Scrolling capture prewarm failed"_s,
                      {{u"error"_s, result.error().description()}});
}

MainTask<ScrollingCaptureContextPreparation::Prepared> ScrollingCaptureContextPreparation::ensurePrepared(
    std::optional<QRectF> selectedRect)
{
    if (m_prepared)
        co_return *m_prepared;
    if (m_prewarm) {
        const MainTaskHandle waited = m_prewarm;
        co_await waited.finished();
        // A prewarm started meanwhile (the region changed) is someone else's to wait for.
        if (m_prewarm == waited)
            m_prewarm = {};
        if (m_prepared)
            co_return *m_prepared;
    }
    if (!selectedRect)
        co_return std::unexpected(CaptureError::cancelled());
    const uint64_t epoch = m_epoch;
    Prepared result = co_await prepare(*selectedRect);
    // After a reset the region is another one: the setup is answered to this caller only.
    if (result && epoch == m_epoch)
        store(*result);
    co_return result;
}

MainTask<std::expected<std::optional<QImage>, CaptureError>> ScrollingCaptureContextPreparation::captureStill(
    std::optional<QRectF> selectedRect)
{
    // A setup that failed once is never used again.
    const auto discard = [this] {
        m_prepared.reset();
        if (m_prewarm)
            m_prewarm.cancel();
        m_prewarm = {};
    };
    Prepared setup = co_await ensurePrepared(selectedRect);
    if (!setup) {
        discard();
        co_return std::unexpected(setup.error());
    }
    const PreparedAreaCaptureContext& context = *setup;
    Still still = co_await mainTaskCallback<Still>(
        [&](std::function<void(Still)> done) { m_deps.capturePreparedArea(context, std::move(done)); });
    if (!still) {
        discard();
        co_return std::unexpected(still.error());
    }
    if (!*still)
        co_return std::optional<QImage>{};
    co_return std::optional<QImage>{(*still)->image};
}

void ScrollingCaptureContextPreparation::reset()
{
    ++m_epoch;
    m_prepared.reset();
    if (m_prewarm)
        m_prewarm.cancel();
    m_prewarm = {};
}
