#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPlacement.h"
#include "Platform/ScreenTopology.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

double mainHeight()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry().height() : 0;
}

// A screen's frame or visible frame (Qt's top-left points) in bottom-left global points.
QRectF bottomLeft(const QRect& topLeft)
{
    return flippedRect(QRectF(topLeft), mainHeight());
}

QList<QWidget*> visibleOverlayPanels()
{
    QList<QWidget*> panels;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<InlineAreaAnnotatePanel*>(widget) && widget->isVisible())
            panels.append(widget);
    return panels;
}

}  // namespace

CaptureOutputPanelPresenter::Dependencies CaptureOutputPanelPresenter::defaultDependencies()
{
    return ProcessWiring<&CaptureOutputPanelPresenter::defaultDependencies>::make();
}

CaptureOutputPanelPresenter::CaptureOutputPanelPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

CaptureOutputPanelPresenter::~CaptureOutputPanelPresenter()
{
    removeOverlayCloseObserver();
    deleteWindows();
}

void CaptureOutputPanelPresenter::deleteWindows()
{
    if (!m_panel)
        return;
    disconnect(m_panel, nullptr, this, nullptr);
    m_panel->removeEventFilter(this);
    delete m_panel.data();
}

CaptureOutputPanelPresenter& CaptureOutputPanelPresenter::shared()
{
    return ProcessWiring<&CaptureOutputPanelPresenter::shared>::make();
}

std::optional<std::size_t> CaptureOutputPanelPresenter::screenIndex(const QRectF& rect, const std::vector<QRectF>& frames)
{
    if (frames.empty())
        return std::nullopt;
    const QPointF centre = rect.center();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const QRectF& f = frames[i];
        // Inclusive on every edge, as a point on a frame's border belongs to it.
        if (centre.x() >= f.left() && centre.x() <= f.right() && centre.y() >= f.top() && centre.y() <= f.bottom())
            return i;
    }
    std::size_t best = 0;
    double bestArea = -1;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const QRectF overlap = frames[i].intersected(rect);
        const double area = overlap.isValid() ? overlap.width() * overlap.height() : 0;
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

QScreen* CaptureOutputPanelPresenter::screen(const QRectF& rect)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return QGuiApplication::primaryScreen();
    std::vector<QRectF> frames;
    for (const QScreen* s : screens)
        frames.push_back(bottomLeft(s->geometry()));
    const std::optional<std::size_t> index = screenIndex(rect, frames);
    return index ? screens[int(*index)] : nullptr;
}

void CaptureOutputPanelPresenter::present(QWidget* content, QSizeF size, const QRectF& besideScreenRect, QScreen* screen,
                                          const QRectF& keepClear)
{
    dismiss();

    const QSize contentSize = size.toSize();
    auto* panel = new CaptureOutputPanel(contentSize, m_deps.isCompositing && m_deps.isCompositing());
    panel->setContent(content, contentSize);
    connect(panel, &CaptureOutputPanel::willClose, this, &CaptureOutputPanelPresenter::windowWillClose);
    panel->installEventFilter(this);

    QScreen* target = screen ? screen : CaptureOutputPanelPresenter::screen(besideScreenRect);
    const QRectF area = target ? bottomLeft(target->availableGeometry()) : besideScreenRect;
    const QRectF frame = CaptureOutputPanelPlacement::frame(size, besideScreenRect, area, keepClear);
    panel->setGeometry(flippedRect(frame, mainHeight()).toRect());

    m_panel = panel;
    observeOverlayClose();
    emit panelChanged();

    panel->winId();
    if (m_deps.applyAllDesktopsAboveState)
        m_deps.applyAllDesktopsAboveState(*panel);
    panel->show();
    panel->raise();
    panel->activateWindow();
    stackAboveOverlay();
}

void CaptureOutputPanelPresenter::dismiss()
{
    if (m_panel)
        m_panel->close();
}

void CaptureOutputPanelPresenter::stackAboveOverlay()
{
    CaptureOutputPanel* panel = m_panel;
    if (!panel || panel->level() <= InlineAreaAnnotatePanel::level || !panel->isVisible())
        return;
    const QList<QWidget*> overlays = visibleOverlayPanels();
    if (overlays.isEmpty())
        return;
    if (m_deps.restackBelow)
        for (QWidget* overlay : overlays)
            m_deps.restackBelow(*overlay, *panel);
    // Over the in-place capture the keyboard follows the X focus, which its panels hold.
    if (m_deps.takeInputFocus)
        m_deps.takeInputFocus(*panel);
}

bool CaptureOutputPanelPresenter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel) {
        // Once mapped (and framed by the window manager), and whenever the window manager raised
        // or focused it, the in-place panels go back under it.
        if (event->type() == QEvent::Expose || event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { stackAboveOverlay(); });
        return false;
    }
    if (event->type() == QEvent::Close && m_observingOverlayClose && qobject_cast<InlineAreaAnnotatePanel*>(watched)) {
        if (m_panel)
            m_panel->setLevel(CaptureOutputPanel::floatingLevel);
        removeOverlayCloseObserver();
    }
    return false;
}

void CaptureOutputPanelPresenter::windowWillClose(CaptureOutputPanel* closing)
{
    if (closing != m_panel)
        return;
    disconnect(closing, nullptr, this, nullptr);
    closing->removeEventFilter(this);
    m_panel = nullptr;
    removeOverlayCloseObserver();
    emit panelChanged();
    // Released on a later turn, after its close has finished.
    closing->hide();
    closing->deleteLater();
}

void CaptureOutputPanelPresenter::observeOverlayClose()
{
    if (m_observingOverlayClose)
        return;
    qApp->installEventFilter(this);
    m_observingOverlayClose = true;
}

void CaptureOutputPanelPresenter::removeOverlayCloseObserver()
{
    if (!m_observingOverlayClose)
        return;
    if (qApp)
        qApp->removeEventFilter(this);
    m_observingOverlayClose = false;
}
