#include "Features/Recording/Result/RecordingResultWindow.h"

#include "Features/Recording/Session/RecordingRegionOverlayScreenSpace.h"
#include "Features/Recording/Result/RecordingResultView.h"
#include "Platform/CompositorStatus.h"
#include "Platform/X11/InputFocusHandOff.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/PlatformServices.h"
#include "Platform/WindowLevel.h"
#include "Shared/Extensions/ScreenUtility.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "Shared/Styles/ThemeManager.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr Qt::WindowFlags kResultFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint;

constexpr double kMinWidth = 480;
constexpr double kMaxWidth = 960;
constexpr double kLandscapeAspect = 0.5625;
constexpr double kScreenEdge = 10;

}  // namespace

RecordingResultWindow::Dependencies RecordingResultWindow::defaultDependencies()
{
    const PlatformServices& platform = PlatformServices::shared();
    return {.colorScheme = ThemeManager::shared().systemAppearance(),
            .compositing = platform.compositor && platform.compositor->isCompositing()};
}

QSizeF RecordingResultWindow::chromeSize(QSizeF anchorSize, const QRectF& screenFrame)
{
    const double w = anchorSize.width(), h = anchorSize.height();
    const double aspect = w > 0 && h > 0 ? h / w : kLandscapeAspect;
    const double available = screenFrame.width() - 40;
    const double largest = available >= kMaxWidth ? kMaxWidth : std::max(available, kMinWidth);
    // Not std::clamp: a NaN width would pass through it.
    double width = w >= kMinWidth ? std::min(w, largest) : kMinWidth;
    double videoHeight = aspect * width;
    const double cap = std::max(screenFrame.height() - 60 - controlsHeight, 160.0);
    if (videoHeight > cap) {
        videoHeight = cap;
        width = std::max(std::min(cap / aspect, width), kMinWidth);
    }
    return {std::round(width), std::round(videoHeight + controlsHeight)};
}

QPointF RecordingResultWindow::chromeOrigin(QSizeF size, const QRectF& anchorRect, const QRectF& screenFrame)
{
    double x = std::min(screenFrame.right() - size.width() - kScreenEdge, anchorRect.center().x() - size.width() / 2);
    if (x < screenFrame.left() + kScreenEdge)
        x = screenFrame.left() + kScreenEdge;
    // Bottom-left points: the frame's top() is its lowest y, bottom() its highest.
    double y = std::min(screenFrame.bottom() - size.height() - kScreenEdge, anchorRect.center().y() - size.height() / 2);
    if (y < screenFrame.top() + kScreenEdge)
        y = screenFrame.top() + kScreenEdge;
    return {x, y};
}

std::optional<QRectF> RecordingResultWindow::visibleFrameFor(const QRectF& anchorRect, const QList<Screen>& screens,
                                                             std::optional<qsizetype> activeScreen)
{
    for (const Screen& screen : screens)
        if (screen.frame.intersects(anchorRect))
            return screen.visibleFrame;
    if (activeScreen && *activeScreen >= 0 && *activeScreen < screens.size())
        return screens[*activeScreen].visibleFrame;
    return std::nullopt;
}

RecordingResultWindow::RecordingResultWindow(RecordingResultModel& model, const QRectF& anchorRect, RecordingResultActions actions,
                                             Dependencies dependencies)
    : QWidget(nullptr, kResultFlags), m_anchorRect(anchorRect), m_actions(actions), m_dependencies(dependencies)
{
    const RecordingOverlayScreenSpace space = RecordingOverlayScreenSpace::current();
    QList<Screen> screens;
    std::optional<qsizetype> active;
    const QScreen* activeScreen = ScreenUtility::activeScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen == activeScreen)
            active = screens.size();
        screens.append({space.frameOf(*screen), space.bottomLeftFromQt(QRectF(screen->availableGeometry()))});
    }
    const QRectF visibleFrame = visibleFrameFor(anchorRect, screens, active).value_or(QRectF());
    const QSizeF size = chromeSize(anchorRect.size(), visibleFrame);
    m_chromeFrame = QRectF(chromeOrigin(size, anchorRect, visibleFrame), size);

    WindowLevel::set(*this, WindowLevel::popUpMenu);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Without a compositing manager an alpha channel shows as black: the window is opaque and cut
    // to the card then.
    setAttribute(Qt::WA_TranslucentBackground, dependencies.compositing);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Dezavovuru V recording"));

    const QRect qt = space.qtFromBottomLeft(m_chromeFrame.adjusted(-margin, -margin, margin, margin)).toRect();
    setFixedSize(qt.size());
    setGeometry(qt);
    const QRect card(QPoint(qRound(margin), qRound(margin)), size.toSize());
    m_view = new RecordingResultView(model, std::move(actions), size.height() - controlsHeight, dependencies.colorScheme, this);
    m_view->setGeometry(card);
    if (!dependencies.compositing) {
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(card), RecordingResultView::cornerRadius, RecordingResultView::cornerRadius);
        setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    }
    winId();
    if (QWindow* window = windowHandle())
        OverlayWindowState::applyAllDesktopsAboveState(*window);
}

RecordingResultWindow::~RecordingResultWindow() = default;

uint32_t RecordingResultWindow::windowNumber() const
{
    return static_cast<uint32_t>(internalWinId());
}

void RecordingResultWindow::orderFrontRegardless()
{
    // The focus goes to a window the server shows: once it is exposed.
    if (QWindow* window = windowHandle(); window && !isVisible()) {
        m_takesFocusWhenExposed = true;
        window->installEventFilter(this);
    }
    show();
    raise();
}

void RecordingResultWindow::takeFocusBack()
{
    QWindow* window = windowHandle();
    if (!window || !isVisible())
        return;
    const QWindow* focused = QGuiApplication::focusWindow();
    // Qt learns of the closed panel's focus loss later than the server; a window of ours that is
    // still shown keeps the keys.
    if (focused == window || (focused && focused->isVisible()))
        return;
    // After the panel's unmapping in the same request stream, so the window manager's own choice
    // comes first and this one last.
    InputFocusHandOff::retakeFocus(*window);
}

bool RecordingResultWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_takesFocusWhenExposed && watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        m_takesFocusWhenExposed = false;
        InputFocusHandOff::takeFocus(*windowHandle());
    }
    return QWidget::eventFilter(watched, event);
}

void RecordingResultWindow::setVisible(bool visible)
{
    if (!visible && isVisible()) {
        m_takesFocusWhenExposed = false;
        if (QWindow* window = windowHandle(); window && InputFocusHandOff::hasFocus(*window))
            InputFocusHandOff::giveBack();
    }
    QWidget::setVisible(visible);
}

void RecordingResultWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_view->handleKey(*event))
        return;
    QWidget::keyPressEvent(event);
}

void RecordingResultWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_dependencies.compositing) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    const auto chrome = OvetDadevovizaTheme::ovetPanelChrome(RecordingResultView::cornerRadius, m_dependencies.colorScheme,
                                                             m_dependencies.compositing);
    chrome.paint(painter, QRectF(m_view->geometry()));
}

void RecordingResultWindow::closeEvent(QCloseEvent* event)
{
    // Only the controller closes the card; a close asked by the window manager goes through it,
    // so that it cleans up as for the close button.
    if (event->spontaneous()) {
        event->ignore();
        if (m_actions.onClose)
            m_actions.onClose();
        return;
    }
    QWidget::closeEvent(event);
}
