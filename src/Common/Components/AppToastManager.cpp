#include "Common/Components/AppToastManager.h"

#include "Common/Components/AppToastLayout.h"
#include "Common/Components/AppToastView.h"
#include "Common/Components/AppToastViewModel.h"
#include "Platform/CompositorStatus.h"
#include "Platform/X11/WindowOpacity.h"

#include <QPushButton>
#include <QToolButton>
#include <QCoreApplication>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kMinimumDuration = 0.8;

QRect placedFrame(const QRectF& frame)
{
    // The size is whole points already; the centred origin may fall on a half point.
    return {QPoint(static_cast<int>(std::lround(frame.x())), static_cast<int>(std::lround(frame.y()))), frame.size().toSize()};
}

}  // namespace

struct AppToastManager::Waiting {
    QUuid id;
    AppToastPresentation presentation;
    AppToastPosition position;
    std::optional<double> duration;
    std::function<void()> action;
};

AppToastManager::AppToastManager(Environment environment, Timing timing, QObject* parent)
    : QObject(parent)
    , m_environment(std::move(environment))
    , m_timing(timing)
    , m_dismissTimer(new QTimer(this))
    , m_activePresentationID(QUuid::createUuid())
{
    m_dismissTimer->setSingleShot(true);
    connect(m_dismissTimer, &QTimer::timeout, this, [this] { dismissIfNeeded(m_dismissTarget); });
}

AppToastManager::~AppToastManager() = default;

AppToastManager& AppToastManager::shared()
{
    // Never destroyed: as a child of the application its panel would be deleted after the
    // application's widget state is gone, which crashes at exit.
    static AppToastManager* manager = new AppToastManager({
        .screens = [] { return ScreenUtility::currentScreens(); },
        .pointer = [] { return ScreenUtility::pointerLocation(); },
        .compositing = [] { return CompositorStatus::shared().isCompositing(); },
    }, {}, nullptr);
    return *manager;
}

QWidget* AppToastManager::panel() const
{
    return m_panel.get();
}

std::optional<int> AppToastManager::pendingDismissMilliseconds() const
{
    if (!m_dismissTimer->isActive())
        return std::nullopt;
    return m_dismissTimer->interval();
}

int AppToastManager::waitingCount() const
{
    return int(m_waiting.size());
}

bool AppToastManager::activeToastHolds() const
{
    if (!m_panel || !m_panel->isVisible() || m_activeIsFading)
        return false;
    return m_dismissTimer->isActive() || m_activeIsClosable;
}

bool AppToastManager::presentNextWaiting()
{
    while (!m_waiting.empty()) {
        Waiting next = std::move(m_waiting.front());
        m_waiting.erase(m_waiting.begin());
        // Placed now, on the screen that holds the pointer now.
        if (const std::optional<QRect> frame = frameForToast(next.presentation, next.position)) {
            present(next.presentation, next.position, next.duration, std::move(next.action), next.id, *frame);
            return true;
        }
    }
    return false;
}

std::optional<AppToastHandle> AppToastManager::show(const QString& message, AppToastStyle style, AppToastPosition position,
                                                    std::optional<double> duration, AppToastVariant variant, AppToastIconMode iconMode,
                                                    AppToastControls controls)
{
    const QUuid id = QUuid::createUuid();
    const QString trimmed = message.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const AppToastPresentation presentation{trimmed, style, variant, iconMode, controls.actionTitle, controls.closable};
    const std::optional<QRect> frame = frameForToast(presentation, position);
    if (!frame)
        return std::nullopt;
    const bool sameAsShown = m_viewModel && m_viewModel->presentation() == presentation;
    if (activeToastHolds() && !sameAsShown) {
        // The same toast waiting already waits once, as the newer one.
        std::erase_if(m_waiting, [&](const Waiting& waiting) { return waiting.presentation == presentation; });
        if (int(m_waiting.size()) >= maximumWaiting)
            m_waiting.erase(m_waiting.begin());
        m_waiting.push_back({id, presentation, position, duration, std::move(controls.action)});
        return AppToastHandle{id};
    }
    present(presentation, position, duration, std::move(controls.action), id, *frame);
    return AppToastHandle{id};
}

void AppToastManager::update(const AppToastHandle& handle, const QString& message, AppToastStyle style,
                             std::optional<AppToastPosition> position, std::optional<double> duration,
                             std::optional<AppToastVariant> variant, AppToastIconMode iconMode, AppToastControls controls)
{
    const auto waiting = std::ranges::find(m_waiting, handle.id, &Waiting::id);
    if (waiting != m_waiting.end()) {
        const QString trimmed = message.trimmed();
        if (trimmed.isEmpty())
            return;
        waiting->presentation = {trimmed, style, variant.value_or(waiting->presentation.variant), iconMode, controls.actionTitle,
                                 controls.closable};
        waiting->position = position.value_or(waiting->position);
        waiting->duration = duration;
        waiting->action = std::move(controls.action);
        return;
    }
    if (handle.id != m_activePresentationID)
        return;
    const AppToastPosition resolvedPosition = position.value_or(m_activePosition);
    const AppToastVariant resolvedVariant = variant.value_or(m_viewModel ? m_viewModel->presentation().variant : AppToastVariant::regular);
    const QString trimmed = message.trimmed();
    if (trimmed.isEmpty())
        return;
    const AppToastPresentation presentation{trimmed, style, resolvedVariant, iconMode, controls.actionTitle, controls.closable};
    const std::optional<QRect> frame = frameForToast(presentation, resolvedPosition);
    if (!frame)
        return;
    present(presentation, resolvedPosition, duration, std::move(controls.action), handle.id, *frame);
}

void AppToastManager::dismiss(const AppToastHandle& handle)
{
    if (std::erase_if(m_waiting, [&](const Waiting& waiting) { return waiting.id == handle.id; }) > 0)
        return;
    if (handle.id != m_activePresentationID)
        return;
    cancelDismiss();
    dismissIfNeeded(handle.id);
}

void AppToastManager::present(const AppToastPresentation& presentation, AppToastPosition position, std::optional<double> duration,
                              std::function<void()> action, const QUuid& presentationID, const QRect& frame)
{
    cancelDismiss();
    m_activePresentationID = presentationID;
    m_activePosition = position;
    m_action = std::move(action);
    m_activeIsClosable = presentation.closable;
    m_activeIsFading = false;
    ++m_presentationSerial;
    m_frame = frame;

    AppToastViewModel& viewModel = resolveViewModel(presentation);
    const bool wasVisible = m_panel && m_panel->isVisible();
    // A fade-out still running belongs to an earlier presentation: it must not hide this one.
    if (m_fade)
        m_fade->stop();

    if (!m_panel) {
        m_panel = std::make_unique<AppToastView>(viewModel, m_environment.compositing && m_environment.compositing(),
                                                 m_timing.contentChange);
        connect(m_panel->actionButton(), &QAbstractButton::clicked, this, &AppToastManager::runAction);
        connect(m_panel->closeButton(), &QAbstractButton::clicked, this, [this] { dismiss(AppToastHandle{m_activePresentationID}); });
    }
    if (wasVisible) {
        if (m_move)
            m_move->stop();
        auto* move = new QPropertyAnimation(m_panel.get(), "geometry", this);
        move->setDuration(m_timing.move);
        move->setEasingCurve(QEasingCurve::OutCubic);
        move->setEndValue(frame);
        move->start(QAbstractAnimation::DeleteWhenStopped);
        m_move = move;
        m_panel->raise();
    } else {
        if (m_move)
            m_move->stop();
        m_panel->setGeometry(frame);
        WindowOpacity::set(*m_panel, 0);
        m_panel->show();
        m_panel->raise();
    }
    viewModel.update(presentation, wasVisible);

    auto* fade = WindowOpacity::animation(m_panel.get(), this);
    fade->setDuration(m_timing.fade);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    m_fade = fade;

    if (duration) {
        const double seconds = std::isnan(*duration) ? kMinimumDuration : std::max(*duration, kMinimumDuration);
        // Longer than a timer can wait (about 24 days) means: until dismissed or replaced.
        if (seconds * 1000 < double(std::numeric_limits<int>::max())) {
            m_dismissTarget = presentationID;
            m_dismissTimer->start(static_cast<int>(std::lround(seconds * 1000)));
        }
    }
}

void AppToastManager::runAction()
{
    // Taken first: the action may show a toast of its own.
    std::function<void()> action = std::exchange(m_action, {});
    dismiss(AppToastHandle{m_activePresentationID});
    if (action)
        action();
}

AppToastViewModel& AppToastManager::resolveViewModel(const AppToastPresentation& presentation)
{
    if (!m_viewModel)
        m_viewModel = std::make_unique<AppToastViewModel>(presentation);
    return *m_viewModel;
}

void AppToastManager::dismissIfNeeded(const QUuid& presentationID)
{
    if (presentationID != m_activePresentationID || !m_panel)
        return;
    // Said: the next toast takes the panel in its place.
    if (presentNextWaiting())
        return;
    m_activeIsFading = true;
    if (m_fade)
        m_fade->stop();
    auto* fade = WindowOpacity::animation(m_panel.get(), this);
    fade->setDuration(m_timing.fade);
    fade->setEndValue(0.0);
    const quint64 serial = m_presentationSerial;
    connect(fade, &QAbstractAnimation::finished, this, [this, serial] {
        // Only when no toast was presented during the fade.
        if (serial == m_presentationSerial && m_panel)
            m_panel->hide();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    m_fade = fade;
}

void AppToastManager::cancelDismiss()
{
    m_dismissTimer->stop();
    m_dismissTarget = QUuid();
}

std::optional<ScreenGeometry> AppToastManager::targetScreen() const
{
    if (!m_environment.screens)
        return std::nullopt;
    const QList<ScreenGeometry> screens = m_environment.screens();
    const QPoint pointer = m_environment.pointer ? m_environment.pointer() : QPoint();
    const std::optional<qsizetype> index = ScreenUtility::activeScreenIndex(screens, pointer);
    if (!index)
        return std::nullopt;
    return screens[*index];
}

std::optional<QRect> AppToastManager::frameForToast(const AppToastPresentation& presentation, AppToastPosition position) const
{
    const std::optional<ScreenGeometry> screen = targetScreen();
    if (!screen)
        return std::nullopt;
    return placedFrame(toastFrame(presentation, position, screen->visibleFrame));
}
