#pragma once

#include "Services/Capture/CaptureError.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"
#include "Services/Capture/ShareableContent.h"
#include "Shared/Extensions/MainTask.h"

#include <QImage>
#include <QRectF>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

class DiagnosticLogger;
class ScreenCaptureManager;
class UserDefaults;

// The capture setup of a scrolling capture's region, prepared once and reused for every frame:
// a prewarm started when the session opens (or the region changes), the awaited access every
// capture goes through, and stills of the region through the setup. Rectangles are bottom-left
// global points.
//
// Every preparation leaves out the pointer and our own windows, and reads the two settings that
// leave desktop icons and widgets out at the moment it starts.
//
// GUI thread only; the engine's callbacks must come on the GUI thread too.
class ScrollingCaptureContextPreparation {
public:
    using Prepared = std::expected<PreparedAreaCaptureContext, CaptureError>;
    using Still = std::expected<std::optional<PreparedAreaCaptureResult>, CaptureError>;

    struct Dependencies {
        // ScreenCaptureManager::prepareAreaCapture: the availability check, then the setup.
        std::function<void(const QRectF& rect, const CaptureSwitches& switches, ShareableContentTask prefetchedContentTask,
                           std::function<void(Prepared)> done)>
            prepareAreaCapture;
        // ScreenCaptureManager::capturePreparedArea: one frame of the region; none when no frame came.
        std::function<void(const PreparedAreaCaptureContext& context, std::function<void(Still)> done)> capturePreparedArea;
        // The two desktop settings, asked at each preparation.
        std::function<bool()> hideDesktopIcons;
        std::function<bool()> hideDesktopWidgets;
        DiagnosticLogger& logger;
    };

    // Over the engine, the settings and the logger, all of which must outlive the preparation.
    static Dependencies from(ScreenCaptureManager& engine, const UserDefaults& defaults, DiagnosticLogger& logger);

    explicit ScrollingCaptureContextPreparation(Dependencies dependencies);
    ScrollingCaptureContextPreparation(const ScrollingCaptureContextPreparation&) = delete;
    ScrollingCaptureContextPreparation& operator=(const ScrollingCaptureContextPreparation&) = delete;

    // The caller's prefetched shareable-content task, handed to every later preparation.
    void setPrefetchedContentTask(ShareableContentTask task);

    // Starts preparing for `rect` in the background and returns at once; a prewarm still running
    // is cancelled and its result dropped. A failure other than a cancellation is logged as a
    // warning ("Scrolling capture prewarm failed") and leaves nothing prepared.
    void prewarm(const QRectF& rect);

    // The setup: the one kept, else the prewarm's once it has finished, else one prepared now for
    // `selectedRect`. Without a selection: CaptureError::cancelled. A preparation's error is
    // answered unchanged.
    MainTask<Prepared> ensurePrepared(std::optional<QRectF> selectedRect);

    // One still of the region through the setup; none when the engine gave no frame (the setup is
    // kept). On any error the setup and the prewarm are discarded, so the next capture prepares
    // afresh, and the error is answered.
    MainTask<std::expected<std::optional<QImage>, CaptureError>> captureStill(std::optional<QRectF> selectedRect);

    // Forgets the setup and cancels the prewarm (the region changed, or the session ended).
    void reset();

    const std::optional<PreparedAreaCaptureContext>& prepared() const { return m_prepared; }
    // max(scaleFactor, minimumOutputScaleFactor) of the last successful preparation; none before.
    std::optional<double> preparedScaleFactor() const { return m_scaleFactor; }
    // Whether a prewarm was started since the last reset and not yet waited for.
    bool hasPrewarm() const { return bool(m_prewarm); }

private:
    void store(const PreparedAreaCaptureContext& context);
    MainTask<Prepared> prepare(QRectF rect);
    MainTask<void> runPrewarm(QRectF rect);

    Dependencies m_deps;
    ShareableContentTask m_prefetchedContentTask;
    std::optional<PreparedAreaCaptureContext> m_prepared;
    std::optional<double> m_scaleFactor;
    MainTaskHandle m_prewarm;
    // Goes up on every reset: a preparation that finishes after one is answered, never kept.
    uint64_t m_epoch = 0;
    MainTaskScope m_tasks;  // last: its tasks use everything above
};
