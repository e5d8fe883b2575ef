#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionModel.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollPolicy.h"
#include "Shared/Localization/Texts/ScrollingCaptureStatus.h"
#include "Shared/Localization/Texts/Scrollshot.h"

QString text(ScrollingCaptureMessage message)
{
    using M = ScrollingCaptureMessage;
    switch (message) {
    case M::scrollOrAutoscrollHint:
        return L10n::Scrollshot::scrollOrAutoscrollHint();
    case M::reachedBottom:
        return L10n::Scrollshot::reachedBottom();
    case M::scrollingTooFast:
        return L10n::Scrollshot::scrollingTooFast();
    case M::maximumSizeReached:
        return L10n::Scrollshot::maximumSizeReached();
    case M::scrollVertically:
        return L10n::Scrollshot::scrollVertically();
    case M::unableToRecognize:
        return L10n::Scrollshot::unableToRecognize();
    case M::unableToScrollshot:
        return L10n::Scrollshot::unableToScrollshot();
    case M::accessibilityRequired:
        return L10n::ScrollingCaptureStatus::autoScrollNeedsAccessibility();
    }
    return {};
}

bool ScrollingCaptureConfiguration::showHints(const UserDefaults& defaults)
{
    return defaults.get(CaptureSettingKeys::scrollingCaptureShowHints);
}

ScrollingCaptureSessionModel::ScrollingCaptureSessionModel(const QRectF& selectedRect, QObject* parent)
    : QObject(parent)
    , m_selectedRect(selectedRect)
{
}

template <class T> void ScrollingCaptureSessionModel::assign(T& field, const T& value, void (ScrollingCaptureSessionModel::*changed)())
{
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

void ScrollingCaptureSessionModel::setPhase(ScrollingCapturePhase phase)
{
    assign(m_phase, phase, &ScrollingCaptureSessionModel::phaseChanged);
}

void ScrollingCaptureSessionModel::setMessage(std::optional<ScrollingCaptureMessage> message)
{
    assign(m_message, message, &ScrollingCaptureSessionModel::messageChanged);
}

void ScrollingCaptureSessionModel::setAcceptedFrameCount(int count)
{
    assign(m_acceptedFrameCount, count, &ScrollingCaptureSessionModel::acceptedFrameCountChanged);
}

void ScrollingCaptureSessionModel::setAutoScrolling(bool autoScrolling)
{
    assign(m_isAutoScrolling, autoScrolling, &ScrollingCaptureSessionModel::isAutoScrollingChanged);
}

void ScrollingCaptureSessionModel::setAutoScrollStopping(bool stopping)
{
    assign(m_isAutoScrollStopping, stopping, &ScrollingCaptureSessionModel::isAutoScrollStoppingChanged);
}

void ScrollingCaptureSessionModel::setHelpVisible(bool visible)
{
    assign(m_isHelpVisible, visible, &ScrollingCaptureSessionModel::isHelpVisibleChanged);
}

bool ScrollingCaptureSessionModel::canStartCapture() const
{
    return m_phase == ScrollingCapturePhase::ready;
}

bool ScrollingCaptureSessionModel::canFinishCapture() const
{
    return m_phase == ScrollingCapturePhase::capturing || m_phase == ScrollingCapturePhase::stopped;
}

bool ScrollingCaptureSessionModel::isInteractionLocked() const
{
    return m_phase == ScrollingCapturePhase::finalizing || m_phase == ScrollingCapturePhase::saving;
}

bool ScrollingCaptureSessionModel::canCancelSession() const
{
    return !isInteractionLocked();
}

bool ScrollingCaptureSessionModel::canToggleAutoScroll() const
{
    if (m_isAutoScrollStopping)
        return false;
    return ScrollingCaptureAutoScrollPolicy::canToggle(m_phase, m_acceptedFrameCount, m_isAutoScrolling);
}
