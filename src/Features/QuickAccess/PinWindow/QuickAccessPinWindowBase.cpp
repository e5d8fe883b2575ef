#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowBase.h"

#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowState.h"

#include <QCloseEvent>

QuickAccessPinWindowBase::QuickAccessPinWindowBase(QuickAccessPinWindowState& state, bool compositing, QWidget* parent)
    : PinnedImageWindow(cornerRadius, compositing, parent)
    , m_state(state)
{
    setImage(state.image());
    connect(&state, &QuickAccessPinWindowState::changed, this, [this] {
        if (image().cacheKey() != m_state.image().cacheKey())
            setImage(m_state.image());
    });
}

void QuickAccessPinWindowBase::closeEvent(QCloseEvent* event)
{
    if (!redirectUserClose(*event))
        PinnedImageWindow::closeEvent(event);
}

bool QuickAccessPinWindowBase::redirectUserClose(QCloseEvent& event)
{
    if (!event.spontaneous() || !onCloseRequested)
        return false;
    event.ignore();
    onCloseRequested();
    return true;
}
