#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowBase.h"

#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowState.h"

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
