#include "Platform/X11/ScrollValuatorConversion.h"

#include <algorithm>

std::optional<QPointF> wheelButtonClicks(uint32_t button, bool pointerEmulated)
{
    if (pointerEmulated)
        return std::nullopt;
    switch (button) {
    case 4: return QPointF(0, 1);
    case 5: return QPointF(0, -1);
    case 6: return QPointF(1, 0);
    case 7: return QPointF(-1, 0);
    default: return std::nullopt;
    }
}

std::optional<QPointF> ScrollValuatorReader::clicks(int device, std::span<const ScrollValuatorClass> classes,
                                                    std::span<const ScrollValuatorValue> values, bool pointerEmulated)
{
    QPointF total;
    bool scrolled = false;
    for (const ScrollValuatorValue& v : values) {
        const auto scroll = std::ranges::find(classes, v.number, &ScrollValuatorClass::number);
        if (scroll == classes.end() || scroll->increment == 0)
            continue;
        double change = v.value;
        if (scroll->absolute) {
            // The base follows emulated motion too, so the next real change is measured from it.
            const auto [it, first] = m_lastAbsolute.try_emplace({device, v.number}, v.value);
            change = first ? 0 : v.value - std::exchange(it->second, v.value);
        }
        if (pointerEmulated || change == 0)
            continue;
        // A positive change scrolls down or right: the opposite of our sign.
        const double clicks = -change / scroll->increment;
        (scroll->vertical ? total.ry() : total.rx()) += clicks;
        scrolled = true;
    }
    if (!scrolled)
        return std::nullopt;
    return total;
}
