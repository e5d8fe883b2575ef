#include "Features/Recording/Session/RecordingCountdownWindow.h"

#include "Features/Recording/Session/RecordingRegionOverlayScreenSpace.h"
#include "Platform/CompositorStatus.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/PlatformServices.h"
#include "Shared/Extensions/ScreenUtility.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QFontDatabase>
#include <QPainter>
#include <QVariantAnimation>

#include <chrono>

namespace {

constexpr double kPanelSide = 140;
constexpr double kDiameter = 120;
constexpr int kPollsPerNumber = 10;
constexpr std::chrono::milliseconds kPollInterval{100};

constexpr Qt::WindowFlags kCountdownFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                            | Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus
                                            | Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint;

}  // namespace

// The disc and its number; a new number fades in while shrinking from 1.4 times its size, the old
// one fades out while growing, over 0.2 s, easing out.
class RecordingCountdownView : public QWidget {
public:
    RecordingCountdownView(const CountdownModel& model, double diameter, QWidget* parent)
        : QWidget(parent)
        , m_diameter(diameter)
        , m_value(model.value())
        , m_previous(model.value())
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QString::number(m_value));
        m_font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        m_font.setPixelSize(static_cast<int>(diameter * 0.5));
        m_font.setWeight(QFont::DemiBold);
        m_transition.setStartValue(0.0);
        m_transition.setEndValue(1.0);
        m_transition.setDuration(200);
        m_transition.setEasingCurve(QEasingCurve::OutCubic);
        connect(&m_transition, &QVariantAnimation::valueChanged, this, [this] { update(); });
        connect(&model, &CountdownModel::valueChanged, this, [this](int value) { show(value); });
    }

    // Painted beneath the disc where the window cannot be translucent.
    void setBackdrop(QImage backdrop)
    {
        m_backdrop = std::move(backdrop);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF disc((width() - m_diameter) / 2, (height() - m_diameter) / 2, m_diameter, m_diameter);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (!m_backdrop.isNull())
            painter.drawImage(QRectF(rect()), m_backdrop);
        else if (window()->testAttribute(Qt::WA_TranslucentBackground))
            painter.fillRect(rect(), Qt::transparent);
        else
            painter.fillRect(rect(), QColor(51, 51, 51));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 153));
        painter.drawEllipse(disc);

        const double progress = m_transition.state() == QAbstractAnimation::Running ? m_transition.currentValue().toDouble() : 1.0;
        if (progress < 1.0 && m_previous != m_value)
            drawNumber(painter, disc, m_previous, 1.0 - progress, 1.0 + 0.4 * progress);
        drawNumber(painter, disc, m_value, progress, 1.4 - 0.4 * progress);
    }

private:
    void show(int value)
    {
        if (value == m_value)
            return;
        m_previous = m_value;
        m_value = value;
        setAccessibleName(QString::number(value));
        m_transition.stop();
        m_transition.start();
        update();
    }

    void drawNumber(QPainter& painter, const QRectF& disc, int value, double opacity, double scale) const
    {
        painter.save();
        painter.setOpacity(opacity);
        painter.translate(disc.center());
        painter.scale(scale, scale);
        painter.setFont(m_font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(-disc.width() / 2, -disc.height() / 2, disc.width(), disc.height()), Qt::AlignCenter,
                         QString::number(value));
        painter.restore();
    }

    double m_diameter;
    int m_value;
    int m_previous;
    QFont m_font;
    QImage m_backdrop;
    QVariantAnimation m_transition;
};

RecordingCountdownEnvironment RecordingCountdownEnvironment::fromPlatform(const PlatformServices& platform)
{
    return {DelayScheduler::system(), [compositor = platform.compositor] { return compositor && compositor->isCompositing(); },
            [](const QRect& area) { return ScreenUtility::picture(area); }};
}

RecordingCountdownWindow::RecordingCountdownWindow(const QRectF& rect, RecordingCountdownEnvironment environment)
    : QWidget(nullptr, kCountdownFlags)
    , m_environment(std::move(environment))
{
    m_compositing = m_environment.isCompositing && m_environment.isCompositing();
    // Without a compositing manager an alpha channel shows as black: the window is opaque then.
    setAttribute(Qt::WA_TranslucentBackground, m_compositing);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Dezavovuru V countdown"));
    const QRect qt = RecordingOverlayScreenSpace::current().qtFromBottomLeft(frameCenteredIn(rect)).toRect();
    setFixedSize(qt.size());
    setGeometry(qt);
    m_view = new RecordingCountdownView(m_model, kDiameter, this);
    m_view->setGeometry(QRect(QPoint(0, 0), qt.size()));
    if (!m_compositing) {
        // Only the disc shows.
        const QRect disc(qRound((qt.width() - kDiameter) / 2), qRound((qt.height() - kDiameter) / 2), qRound(kDiameter), qRound(kDiameter));
        setMask(QRegion(disc, QRegion::Ellipse));
    }
    winId();
}

RecordingCountdownWindow::~RecordingCountdownWindow()
{
    if (m_pendingPoll)
        m_pendingPoll->cancel();
    // The caller waits for an answer: a countdown that goes away unfinished counts as cancelled.
    if (auto completion = std::exchange(m_completion, {}))
        QMetaObject::invokeMethod(QCoreApplication::instance(), [completion] { completion(false); }, Qt::QueuedConnection);
}

QRectF RecordingCountdownWindow::frameCenteredIn(const QRectF& rect)
{
    const QPointF centre(rect.x() + rect.width() / 2, rect.y() + rect.height() / 2);
    return {centre.x() - kPanelSide / 2, centre.y() - kPanelSide / 2, kPanelSide, kPanelSide};
}

uint32_t RecordingCountdownWindow::windowNumber() const
{
    return static_cast<uint32_t>(internalWinId());
}

void RecordingCountdownWindow::run(int from, std::function<void(bool)> completion)
{
    if (m_completion) {
        if (completion)
            completion(false);
        return;
    }
    m_completion = completion ? std::move(completion) : [](bool) {};
    orderFrontRegardless();
    showNumber(from);
}

void RecordingCountdownWindow::showNumber(int value)
{
    if (m_isCancelled || value < 1) {
        finish();
        return;
    }
    m_model.setValue(value);
    poll(value, 0);
}

void RecordingCountdownWindow::poll(int value, int sleeps)
{
    m_pendingPoll.reset();
    if (m_isCancelled || sleeps >= kPollsPerNumber) {
        showNumber(value - 1);
        return;
    }
    m_pendingPoll = m_environment.scheduler.after(kPollInterval, [this, value, sleeps] { poll(value, sleeps + 1); }, this);
}

void RecordingCountdownWindow::finish()
{
    orderOut();
    auto completion = std::exchange(m_completion, {});
    if (completion)
        completion(!m_isCancelled);
}

void RecordingCountdownWindow::orderFrontRegardless()
{
    if (!m_compositing && m_environment.screenPicture && !isVisible())
        m_view->setBackdrop(m_environment.screenPicture(geometry()));
    show();
    raise();
}

void RecordingCountdownWindow::orderOut()
{
    hide();
}

void RecordingCountdownWindow::close()
{
    hide();
}
