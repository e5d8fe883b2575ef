#include "Features/Recording/RecordingToolbarWindow.h"

#include "Features/Recording/Components/OvetRecordPanelView.h"
#include "Features/Recording/Components/OvetRecordingBarView.h"
#include "Features/Recording/RecordingToolbarPlacement.h"
#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/QtScreenTopology.h"
#include "Platform/WindowLevel.h"
#include "Platform/X11/InputFocusHandOff.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/WindowInputShape.h"
#include "Services/ScreenRecording/RecordingAudioLevelMeter.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Services/Recording/RecordingToolbarPreferences.h"
#include "Shared/Components/WindowBackgroundDrag.h"
#include "Shared/Localization/Texts/RecordingToolbar.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <utility>

namespace Placement = RecordingToolbarPlacement;

namespace {

constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                         | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint;
// The chrome of both hosted views.
constexpr double kChromeCornerRadius = 8;
constexpr int kOriginSaveDelayMs = 200;

// Stands in for the record panel until one is given: the chrome and a record button.
class PlaceholderRecordPanel final : public QWidget {
public:
    PlaceholderRecordPanel(ColorScheme scheme, std::function<void()> onRecord) : m_scheme(scheme)
    {
        auto* stack = new QVBoxLayout(this);
        stack->setContentsMargins(16, 16, 16, 12);
        auto* record = new QPushButton(L10n::RecordingToolbar::record(), this);
        record->setToolTip(L10n::RecordingToolbar::startRecordingHint());
        record->setFocusPolicy(Qt::NoFocus);
        record->setMinimumHeight(36);
        connect(record, &QPushButton::clicked, this, [onRecord = std::move(onRecord)] {
            if (onRecord)
                onRecord();
        });
        stack->addWidget(record);
        setFixedWidth(300);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        OvetDadevovizaTheme::ovetPanelChrome(kChromeCornerRadius, m_scheme, false).paint(painter, rect());
    }

private:
    ColorScheme m_scheme;
};

QPainterPath chromePath(const QRectF& chrome)
{
    QPainterPath path;
    path.addRoundedRect(chrome, kChromeCornerRadius, kChromeCornerRadius);
    return path;
}

}  // namespace

RecordingToolbarWindow::Dependencies RecordingToolbarWindow::qtDependencies(UserDefaults& defaults,
                                                                            RecordingAnnotationState::Dependencies annotation,
                                                                            std::function<bool()> isCompositing,
                                                                            std::function<ColorScheme()> colorScheme,
                                                                            RecordPanelFactory makeRecordPanel)
{
    return Dependencies{
        .defaults = defaults,
        .annotation = annotation,
        .screens = &qtScreenTopology,
        .pointer =
            [] {
                return pointerInBottomLeftPoints();
            },
        .isCompositing = std::move(isCompositing),
        .colorScheme = std::move(colorScheme),
        .makeRecordPanel = std::move(makeRecordPanel),
    };
}

RecordingToolbarWindow::RecordPanelFactory RecordingToolbarWindow::recordPanelFactory(OvetRecordPanelDependencies dependencies)
{
    return [dependencies](RecordingToolbarState& state, std::function<void()> onRecord, ColorScheme scheme) -> QWidget* {
        OvetRecordPanelDependencies panel = dependencies;
        panel.colorScheme = scheme;
        panel.compositing = false;
        return new OvetRecordPanelView(state, std::move(onRecord), panel);
    };
}

RecordingToolbarWindow::RecordingToolbarWindow(Dependencies dependencies, const QRectF& anchorRect,
                                               std::unique_ptr<RecordingToolbarState> state)
    : QWidget(nullptr, kWindowFlags), m_d(std::move(dependencies)), m_anchorRect(anchorRect), m_state(std::move(state))
{
    if (!m_state)
        m_state = std::make_unique<RecordingToolbarState>(m_d.defaults);
    WindowLevel::set(*this, WindowLevel::popUpMenu);
    m_annotationState = std::make_unique<RecordingAnnotationState>(m_d.annotation);
    configureWindow();
    showRecordPanel();
}

RecordingToolbarWindow::~RecordingToolbarWindow()
{
    // The hosted views (one replaced a moment ago among them) observe the states: they go first.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void RecordingToolbarWindow::configureWindow()
{
    // Without a compositing manager an alpha channel shows as black: the window stays opaque and
    // is cut to the chrome instead.
    setAttribute(Qt::WA_TranslucentBackground, m_d.isCompositing && m_d.isCompositing());
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Never the active window, so Qt would show no tool tips in it.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::NoFocus);
    resize(1, 1);
    // The window exists from here on, so its desktop state is in place before it maps.
    winId();
    if (QWindow* window = windowHandle()) {
        OverlayWindowState::applyAllDesktopsAboveState(*window);
        window->installEventFilter(this);
    }
    connect(&m_d.defaults, &UserDefaults::changed, this, &RecordingToolbarWindow::hoverBarVisibilityPreferenceChanged);
    // A press that no control took moves the bar while the button is held.
    auto* drag = new WindowBackgroundDrag(*this);
    drag->enabled = [this] { return m_movableByBackground; };
    drag->onMoveStarted = [this] { m_dragging = true; };
}

uint32_t RecordingToolbarWindow::windowNumber() const
{
    return static_cast<uint32_t>(winId());
}

QRectF RecordingToolbarWindow::frame() const
{
    return m_d.screens().bottomLeftFromQt(QRectF(geometry()));
}

QRectF RecordingToolbarWindow::chromeFrame() const
{
    const double m = Placement::windowMargin;
    return frame().adjusted(m, m, -m, -m);
}

std::optional<QSizeF> RecordingToolbarWindow::chromeSize() const
{
    if (!m_cachedContentSize)
        return std::nullopt;
    const double m = 2 * Placement::windowMargin;
    return QSizeF(m_cachedContentSize->width() - m, m_cachedContentSize->height() - m);
}

void RecordingToolbarWindow::setContent(QWidget* view)
{
    if (m_content) {
        // It may be the view whose click is running now.
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = view;
    view->setParent(this);
    view->adjustSize();
    const int m = int(Placement::windowMargin);
    view->move(m, m);
    view->show();
    const QSize fitting = view->size() + QSize(2 * m, 2 * m);
    setFixedSize(fitting);
    m_cachedContentSize = QSizeF(fitting);
    applyShape();
}

void RecordingToolbarWindow::applyShape()
{
    m_translucent = testAttribute(Qt::WA_TranslucentBackground) && m_d.isCompositing && m_d.isCompositing();
    const double m = Placement::windowMargin;
    const QRectF chrome = QRectF(rect()).adjusted(m, m, -m, -m);
    const QRegion shape(chromePath(chrome).toFillPolygon().toPolygon());
    if (m_translucent) {
        clearMask();
        if (QWindow* window = windowHandle())
            WindowInputShape::setInputRegion(*window, shape);
    } else {
        setMask(shape);
    }
    update();
}

void RecordingToolbarWindow::paintEvent(QPaintEvent*)
{
    if (!m_translucent || !m_content)
        return;
    // The shadow in the margin; the hosted view paints the chrome itself.
    QPainter painter(this);
    const QRectF chrome = QRectF(m_content->geometry());
    QPainterPath outside;
    outside.addRect(QRectF(rect()));
    painter.setClipPath(outside.subtracted(chromePath(chrome)));
    OvetDadevovizaTheme::ovetPanelChrome(kChromeCornerRadius, m_d.colorScheme ? m_d.colorScheme() : ColorScheme::light, true)
        .paint(painter, chrome);
}

QRectF RecordingToolbarWindow::screenFrame(const QRectF& rect) const
{
    const ScreenTopology screens = m_d.screens();
    return Placement::screenFrame(rect, screens, m_d.pointer ? m_d.pointer() : QPointF()).value_or(QRectF());
}

void RecordingToolbarWindow::setFrameOrigin(const QPointF& origin)
{
    const QRectF qt = m_d.screens().qtFromBottomLeft(QRectF(origin, QSizeF(size())));
    move(int(std::lround(qt.x())), int(std::lround(qt.y())));
}

void RecordingToolbarWindow::positionPanel()
{
    const std::optional<QSizeF> chrome = chromeSize();
    if (!chrome)
        return;
    const QPointF origin = Placement::recordPanelOrigin(*chrome, m_anchorRect, screenFrame(m_anchorRect));
    setFrameOrigin(origin - QPointF(Placement::windowMargin, Placement::windowMargin));
}

void RecordingToolbarWindow::positionBar()
{
    const std::optional<QSizeF> chrome = chromeSize();
    if (!chrome)
        return;
    const QPointF origin = m_d.framesLeaveOutOwnWindows && !m_d.framesLeaveOutOwnWindows()
                               ? Placement::barOriginClearOf(*chrome, m_anchorRect, m_d.screens(), m_d.pointer ? m_d.pointer() : QPointF())
                               : Placement::frameOrigin(*chrome, m_anchorRect, screenFrame(m_anchorRect));
    setFrameOrigin(origin - QPointF(Placement::windowMargin, Placement::windowMargin));
}

void RecordingToolbarWindow::showRecordPanel()
{
    m_mode = RecordingToolbarMode::preRecord;
    m_movableByBackground = false;
    m_observesMoves = false;
    QPointer<RecordingToolbarWindow> self(this);
    auto record = [self] {
        if (self && self->onRecord)
            self->onRecord();
    };
    const ColorScheme scheme = m_d.colorScheme ? m_d.colorScheme() : ColorScheme::light;
    QWidget* panel = m_d.makeRecordPanel ? m_d.makeRecordPanel(*m_state, record, scheme) : nullptr;
    setContent(panel ? panel : new PlaceholderRecordPanel(scheme, record));
    positionPanel();
    orderFront();
}

void RecordingToolbarWindow::showRecordingBar(ScreenRecordingManager& recorder, bool visible)
{
    m_mode = RecordingToolbarMode::recording;
    m_recorder = &recorder;
    QPointer<RecordingToolbarWindow> self(this);
    OvetRecordingBarView::Callbacks callbacks{
        .onStop =
            [self] {
                if (self && self->onStop)
                    self->onStop();
            },
        .onAnnotateButtonLayout =
            [self](double offset) {
                if (!self)
                    return;
                self->m_annotateButtonCenterXOffset = offset;
                if (self->onAnnotateButtonOffsetChanged)
                    self->onAnnotateButtonOffsetChanged(offset);
            },
    };
    const ColorScheme scheme = m_d.colorScheme ? m_d.colorScheme() : ColorScheme::light;
    setContent(new OvetRecordingBarView(recorder, recorder.audioLevelMeter(), *m_annotationState, *m_state, std::move(callbacks), scheme));
    applyRecordingBarVisibility(visible);
}

void RecordingToolbarWindow::applyRecordingBarVisibility(bool visible)
{
    if (m_recorder)
        if (RecordingAudioLevelMeter* meter = m_recorder->audioLevelMeter())
            meter->setMonitoring(visible && m_state->recordsMicrophone());
    if (!visible) {
        m_observesMoves = false;
        hide();
        return;
    }
    m_movableByBackground = true;
    if (!isVisible()) {
        const std::optional<QPointF> remembered = persistedOrigin();
        if (!remembered || !m_cachedContentSize)
            positionBar();
        else
            setFrameOrigin(Placement::clampOriginToVisibleScreens(*remembered, *m_cachedContentSize, m_d.screens()));
        orderFront();
    }
    m_observesMoves = true;
}

void RecordingToolbarWindow::hoverBarVisibilityPreferenceChanged(const QString& key)
{
    if (key != RecordingSettingKeys::hoverBarVisible.name() || m_mode != RecordingToolbarMode::recording)
        return;
    applyRecordingBarVisibility(RecordingToolbarPreferences::hoverBarVisible(m_d.defaults));
}

void RecordingToolbarWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    emit frameMoved();
    // Only the user's drag is remembered: not our own placements, nor the window manager's.
    if (m_dragging)
        recordingToolbarDidMove();
}

void RecordingToolbarWindow::recordingToolbarDidMove()
{
    if (m_mode != RecordingToolbarMode::recording || !isVisible() || !m_observesMoves)
        return;
    if (m_pendingOriginSave) {
        m_pendingOriginSave->stop();
        m_pendingOriginSave->deleteLater();
    }
    // The save holds the point alone and outlives the window: it belongs to the settings store.
    const QString text = Placement::originText(frame().topLeft());
    UserDefaults* defaults = &m_d.defaults;
    auto* save = new QTimer(defaults);
    save->setSingleShot(true);
    connect(save, &QTimer::timeout, save, [save, defaults, text] {
        defaults->set(RecordingSettingKeys::hoverBarFrameOrigin, text);
        save->deleteLater();
    });
    save->start(kOriginSaveDelayMs);
    m_pendingOriginSave = save;
}

std::optional<QPointF> RecordingToolbarWindow::persistedOrigin() const
{
    const QString text = m_d.defaults.get(RecordingSettingKeys::hoverBarFrameOrigin);
    if (text.isEmpty())
        return std::nullopt;
    return Placement::originFromText(text);
}

void RecordingToolbarWindow::updateAnchorRect(const QRectF& rect)
{
    m_anchorRect = rect;
    if (m_mode == RecordingToolbarMode::recording)
        positionBar();
    else
        positionPanel();
}

void RecordingToolbarWindow::orderFront()
{
    // The record panel takes the keys (Return records, Escape ends the session) without making the
    // program active; the bar never does. Where the compositor decides as the window maps, it is
    // told before.
    if (QWindow* window = windowHandle())
        InputFocusHandOff::takeFocusWhenShown(*window, m_mode == RecordingToolbarMode::preRecord);
    if (!isVisible()) {
        // Shown again straight after it was hidden, the window manager may still hold it: a map
        // asked for then is lost and the window never shows.
        if (QWindow* window = windowHandle())
            OverlayWindowState::waitUntilWithdrawn(*window, 250);
        show();
        applyShape();  // the input shape needs the mapped window
    }
    raise();
    // Only a viewable window can take the keys: once exposed. The window manager may focus the
    // panel too, so that it gives the keys back to it after an alert.
    m_takesKeyboardWhenExposed = m_mode == RecordingToolbarMode::preRecord;
    if (QWindow* window = windowHandle(); window && m_takesKeyboardWhenExposed)
        InputFocusHandOff::letWindowManagerFocus(*window);
    if (QWindow* window = windowHandle(); window && window->isExposed())
        takeKeyboardIfPending();
}

void RecordingToolbarWindow::takeKeyboardIfPending()
{
    QWindow* window = windowHandle();
    if (!std::exchange(m_takesKeyboardWhenExposed, false) || !window || !isVisible() || m_mode != RecordingToolbarMode::preRecord)
        return;
    InputFocusHandOff::takeFocus(*window);
}

bool RecordingToolbarWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Hide)
        m_dragging = false;
    return QWidget::event(event);
}

bool RecordingToolbarWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed())
        takeKeyboardIfPending();
    return QWidget::eventFilter(watched, event);
}

void RecordingToolbarWindow::orderOut()
{
    m_takesKeyboardWhenExposed = false;
    giveKeyboardBack();
    hide();
}

void RecordingToolbarWindow::giveKeyboardBack()
{
    // Before the window unmaps, so that the window manager has no focus of ours to hand on.
    if (QWindow* window = windowHandle(); window && isVisible() && InputFocusHandOff::hasFocus(*window))
        InputFocusHandOff::giveBack();
}

void RecordingToolbarWindow::closeEvent(QCloseEvent* event)
{
    giveKeyboardBack();
    QWidget::closeEvent(event);
}
