#include "Services/Capture/AreaSelection/AreaSelectionTarget.h"

QRectF AreaSelectionTarget::rect() const
{
    if (const auto* window = std::get_if<WindowCaptureTarget>(&m_value))
        return window->frame;
    return std::get<QRectF>(m_value);
}

std::optional<WindowCaptureTarget> AreaSelectionTarget::window() const
{
    if (const auto* window = std::get_if<WindowCaptureTarget>(&m_value))
        return *window;
    return std::nullopt;
}
