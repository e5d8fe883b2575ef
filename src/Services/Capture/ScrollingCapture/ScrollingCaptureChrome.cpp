#include "Services/Capture/ScrollingCapture/ScrollingCaptureChrome.h"

#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromeLayout.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromeViews.h"
#include "Services/Capture/ScrollingCapture/ScrollingCapturePreviewWindow.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Layout = ScrollingCaptureChromeLayout;

namespace {

int roundedAtLeastOne(double value)
{
    return std::max(1, int(std::lround(value)));
}

}  // namespace

ScrollingCaptureChrome::ScrollingCaptureChrome(const Dependencies& dependencies, ScrollingCaptureSessionModel& model, Actions actions)
    : d(dependencies), m_model(model), m_actions(std::move(actions))
{
    m_environment = d.environment ? d.environment() : ScrollingCaptureChromeEnvironment{};
    makePanels();
    m_preview = std::make_unique<ScrollingCapturePreviewWindow>();
    // Every published change leads to one layout pass.
    for (auto signal : {&ScrollingCaptureSessionModel::phaseChanged, &ScrollingCaptureSessionModel::messageChanged,
                        &ScrollingCaptureSessionModel::acceptedFrameCountChanged, &ScrollingCaptureSessionModel::isAutoScrollingChanged,
                        &ScrollingCaptureSessionModel::isAutoScrollStoppingChanged, &ScrollingCaptureSessionModel::isHelpVisibleChanged})
        QObject::connect(&m_model, signal, m_preview.get(), [this] { scheduleChromeLayout(); });
}

ScrollingCaptureChrome::~ScrollingCaptureChrome()
{
    close();
}

void ScrollingCaptureChrome::makePanels()
{
    const auto make = [this](PanelKind kind, ScrollingCaptureChromeView* view, bool ignoresMouse) {
        auto panel = std::make_unique<ScrollingCaptureChromePanel>(view, ignoresMouse, m_environment);
        panel->onChromeSizeChange = [this] { scheduleChromeLayout(); };
        m_panels[size_t(kind)] = std::move(panel);
    };
    const auto run = [](const std::function<void()>& action) {
        return [action] {
            if (action)
                action();
        };
    };
    const auto complete = [this](ScrollingCaptureCompletionAction action) {
        return [this, action] {
            if (m_actions.complete)
                m_actions.complete(action);
        };
    };
    make(PanelKind::start, new ScrollingCaptureStartButton(run(m_actions.start)), false);
    make(PanelKind::help, new ScrollingCaptureHelpButton(m_model), false);
    make(PanelKind::helpCard, new ScrollingCaptureHelpCard(), true);
    make(PanelKind::pill, new ScrollingCaptureAutoscrollPill(m_model, run(m_actions.toggleAutoScroll)), false);
    make(PanelKind::resultBar,
         new ScrollingCaptureResultBar(m_model, complete(ScrollingCaptureCompletionAction::edit),
                                       complete(ScrollingCaptureCompletionAction::download),
                                       complete(ScrollingCaptureCompletionAction::uploadToCloud), run(m_actions.cancel),
                                       complete(ScrollingCaptureCompletionAction::copyToClipboard)),
         false);
    make(PanelKind::message, new ScrollingCaptureMessageBubble(m_model), true);
}

void ScrollingCaptureChrome::close()
{
    if (m_closed)
        return;
    m_closed = true;
    *m_alive = false;
    m_isLayoutScheduled = false;
    if (m_messageDismissTask)
        m_messageDismissTask.cancel();
    m_messageDismissTask = {};
    for (auto& frame : m_regionFrames)
        frame->close();
    m_regionFrames.clear();
    for (auto& panel : m_panels)
        if (panel)
            panel->close();
    if (m_preview)
        m_preview->close();
}

// --- Selection frame

void ScrollingCaptureChrome::showRegionOverlay(const QRectF& rect)
{
    for (auto& frame : m_regionFrames)
        frame->close();
    m_regionFrames.clear();
    if (!d.makeRegionFrame || m_closed)
        return;
    const ScreenTopology topology = d.topology ? d.topology() : ScreenTopology();
    const ScrollingCaptureRegionFrameEvents events{
        .didMove = [this](const QRectF& r) { if (m_actions.regionDidMove) m_actions.regionDidMove(r); },
        .didResize = [this](const QRectF& r) { if (m_actions.regionDidResize) m_actions.regionDidResize(r); },
        .didReselect = [this](const QRectF& r) { if (m_actions.regionDidReselect) m_actions.regionDidReselect(r); },
        .didFinishGesture = [this] { if (m_actions.regionDidFinishGesture) m_actions.regionDidFinishGesture(); },
    };
    for (const DisplayInfo& display : topology.displays()) {
        auto frame = d.makeRegionFrame(display.name, rect, events);
        if (!frame)
            continue;
        frame->setInteractionEnabled(true);
        frame->orderFront();
        m_regionFrames.push_back(std::move(frame));
    }
}

void ScrollingCaptureChrome::updateRegionOverlays(const QRectF& rect)
{
    for (auto& frame : m_regionFrames)
        frame->updateHighlightRect(rect);
}

void ScrollingCaptureChrome::setRegionOverlayInteractionEnabled(bool enabled)
{
    for (auto& frame : m_regionFrames)
        frame->setInteractionEnabled(enabled);
    raiseShownPanels();
}

// --- Layout

void ScrollingCaptureChrome::scheduleChromeLayout()
{
    if (m_isLayoutScheduled || m_closed)
        return;
    m_isLayoutScheduled = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive = std::weak_ptr<bool>(m_alive)] {
            const auto held = alive.lock();
            if (!held || !*held || !m_isLayoutScheduled)
                return;
            m_isLayoutScheduled = false;
            layoutChrome();
        },
        Qt::QueuedConnection);
}

void ScrollingCaptureChrome::layoutChrome()
{
    if (m_closed)
        return;
    const QRectF S = m_model.selectedRect();
    const ScreenTopology topology = d.topology ? d.topology() : ScreenTopology();
    const QRectF V = visibleFrame(topology, S);
    auto* start = panel(PanelKind::start);
    auto* help = panel(PanelKind::help);
    auto* helpCard = panel(PanelKind::helpCard);
    auto* pill = panel(PanelKind::pill);
    auto* resultBar = panel(PanelKind::resultBar);
    auto* message = panel(PanelKind::message);

    if (m_model.phase() == ScrollingCapturePhase::ready) {
        pill->hide();
        resultBar->hide();
        message->hide();
        m_preview->orderOut();
        m_previewFrameShown.reset();
        const bool newlyShown = !start->isVisible() || !help->isVisible() || (m_model.isHelpVisible() && !helpCard->isVisible());
        const QSizeF startSize = start->chromeSize();
        const QSizeF helpSize = help->chromeSize();
        const auto origins = Layout::startBarOrigins(startSize, helpSize, S, V);
        start->place(origins.start, startSize);
        help->place(origins.help, helpSize);
        if (m_model.isHelpVisible()) {
            const QSizeF cardSize = helpCard->chromeSize();
            helpCard->place(Layout::helpCardOrigin(cardSize, QRectF(origins.help, helpSize), V), cardSize);
        } else {
            helpCard->hide();
        }
        if (newlyShown)
            raiseShownPanels();
        return;
    }

    start->hide();
    help->hide();
    helpCard->hide();
    // Panels shown now go over the selection frame, so they take their clicks.
    const bool newlyShown = !resultBar->isVisible() || (m_model.phase() == ScrollingCapturePhase::capturing && !pill->isVisible())
                            || (m_model.message() && !message->isVisible());
    const QSizeF barSize = resultBar->chromeSize();
    const QPointF barOrigin = Layout::resultBarOrigin(barSize, resultBarLayoutHeight, S, V, ownWindowsLeftOut());
    resultBar->place(barOrigin, barSize);
    const QRectF barFrame(barOrigin, barSize);
    // Without a compositing manager the bubble and the pill keep clear of what is shown already.
    std::vector<QRectF> occupied{barFrame};
    if (m_previewFrameShown)
        occupied.push_back(*m_previewFrameShown);
    if (!m_model.message()) {
        message->hide();
    } else {
        const QSizeF size = message->chromeSize();
        const QPointF origin = Layout::messagePlacement(size, S, V, ownWindowsLeftOut(), barFrame, occupied);
        message->place(origin, size);
        occupied.emplace_back(origin, size);
    }
    if (m_model.phase() == ScrollingCapturePhase::capturing) {
        const QSizeF size = pill->chromeSize();
        pill->place(Layout::pillPlacement(size, S, V, ownWindowsLeftOut(), occupied).origin, size);
    } else {
        pill->hide();
    }
    if (newlyShown)
        raiseShownPanels();
}

void ScrollingCaptureChrome::raiseShownPanels()
{
    for (const auto& panel : m_panels)
        if (panel && panel->isVisible())
            panel->raise();
    if (m_preview && m_preview->isVisible())
        m_preview->raise();
}

void ScrollingCaptureChrome::updatePreviewGeometry(const QRectF& selection, double captureScaleFactor)
{
    const ScreenTopology topology = d.topology ? d.topology() : ScreenTopology();
    const DisplayInfo* display = screen(topology, selection);
    const double scale = display ? display->scaleFactor : captureScaleFactor;
    m_previewPixelWidth = roundedAtLeastOne(scale * Layout::previewWidth(selection.width()));
    m_previewMaxPixelHeight = roundedAtLeastOne(scale * Layout::previewMaxHeight(selection, visibleFrame(topology, selection)));
}

void ScrollingCaptureChrome::layoutPreview(const QRectF& selection, const QImage& image)
{
    if (!m_preview || m_closed)
        return;
    if (m_model.phase() == ScrollingCapturePhase::ready || image.isNull() || image.width() <= 0) {
        m_preview->orderOut();
        m_previewFrameShown.reset();
        return;
    }
    const ScreenTopology topology = d.topology ? d.topology() : ScreenTopology();
    const double contentHeight = Layout::previewWidth(selection.width()) * image.height() / image.width();
    const auto placement = Layout::previewPlacement(selection, visibleFrame(topology, selection), contentHeight, ownWindowsLeftOut());
    if (placement.hidden) {
        m_preview->orderOut();
        m_previewFrameShown.reset();
        return;
    }
    const bool moved = m_previewFrameShown != placement.frame;
    m_preview->show(image, placement.frame);
    m_previewFrameShown = placement.frame;
    // The pill and the bubble keep clear of the preview where they must stay outside the region.
    if (moved && !ownWindowsLeftOut())
        scheduleChromeLayout();
}

// --- Messages

void ScrollingCaptureChrome::showMessage(std::optional<ScrollingCaptureMessage> message, bool transient)
{
    if (m_messageDismissTask)
        m_messageDismissTask.cancel();
    m_messageDismissTask = {};
    m_model.setMessage(message);
    if (!transient || !message || m_closed)
        return;
    m_messageDismissTask = m_tasks.start([](ScrollingCaptureChrome& self, ScrollingCaptureMessage shown) -> MainTask<void> {
        co_await mainTaskSleep(self.d.clock, transientMessageSeconds);
        if (mainTaskIsCancelled() || self.m_model.message() != shown)
            co_return;
        self.m_model.setMessage(self.restingMessage());
    }(*this, *message));
}

std::optional<ScrollingCaptureMessage> ScrollingCaptureChrome::restingMessage() const
{
    if (ScrollingCaptureConfiguration::showHints(d.defaults) && m_model.phase() == ScrollingCapturePhase::capturing
        && m_model.acceptedFrameCount() <= 1 && !m_model.isAutoScrolling())
        return ScrollingCaptureMessage::scrollOrAutoscrollHint;
    return std::nullopt;
}

// --- For the other parts

std::vector<uint32_t> ScrollingCaptureChrome::windowIds() const
{
    std::vector<uint32_t> ids;
    for (const auto& panel : m_panels)
        if (panel)
            ids.push_back(panel->windowNumber());
    if (m_preview)
        ids.push_back(m_preview->windowID());
    for (const auto& frame : m_regionFrames)
        ids.push_back(frame->windowNumber());
    std::erase(ids, 0u);
    return ids;
}

std::vector<QRectF> ScrollingCaptureChrome::autoScrollAvoidFrames() const
{
    std::vector<QRectF> frames;
    for (PanelKind kind : {PanelKind::pill, PanelKind::resultBar})
        if (const auto* p = panel(kind); p && p->isVisible())
            frames.push_back(p->chromeFrame());
    return frames;
}

bool ScrollingCaptureChrome::ownWindowsMeetRegion() const
{
    if (ownWindowsLeftOut() || m_closed)
        return false;
    const QRectF S = m_model.selectedRect();
    for (const auto& p : m_panels)
        if (p && p->isVisible() && p->chromeFrame().intersects(S))
            return true;
    return m_previewFrameShown && m_previewFrameShown->intersects(S);
}

// --- Screens

const DisplayInfo* ScrollingCaptureChrome::screen(const ScreenTopology& topology, const QRectF& rect)
{
    const QPointF centre = rect.center();
    for (const DisplayInfo& display : topology.displays())
        if (display.frame.contains(centre))
            return &display;
    for (const DisplayInfo& display : topology.displays())
        if (display.frame.intersects(rect))
            return &display;
    return topology.mainDisplay();
}

QRectF ScrollingCaptureChrome::visibleFrame(const ScreenTopology& topology, const QRectF& rect)
{
    if (const DisplayInfo* display = screen(topology, rect))
        return display->visibleFrame;
    return rect.adjusted(-400, -400, 400, 400);
}

double ScrollingCaptureChrome::scaleFactor(const ScreenTopology& topology, const QRectF& rect)
{
    const DisplayInfo* display = screen(topology, rect);
    return std::max(1.0, display ? display->scaleFactor : 1.0);
}
