#pragma once

#include <QPointF>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>

// Wheel clicks of XInput raw events, in GlobalScrollEvent's convention: x horizontal, y vertical,
// positive up and left (buttons 4 and 6).
//
// A device with scroll valuators reports a scroll twice: as valuator motion and as buttons 4-7
// the server emulates from it (flagged pointer-emulated); a device without them reports buttons,
// from which the server emulates valuator motion for devices that have scroll classes (flagged as
// well). Counting only the events that are not emulated counts each physical scroll once.

// One scroll class of a device (XIQueryDevice): its valuator, axis and the valuator change that
// makes one click (positive: down or right, buttons 5 and 7; a negative increment inverts).
struct ScrollValuatorClass {
    uint16_t number = 0;
    bool vertical = true;
    double increment = 1;
    // The valuator reports positions rather than changes (absolute mode).
    bool absolute = false;
};

// One valuator of a raw event and the value it carries.
struct ScrollValuatorValue {
    uint16_t number = 0;
    double value = 0;
};

// One click of a raw button 4-7; none for other buttons and for a button the server emulated.
std::optional<QPointF> wheelButtonClicks(uint32_t button, bool pointerEmulated);

// Clicks of raw valuator motion, per device. An absolute valuator's first value after a device
// is (re)learnt only sets the base.
class ScrollValuatorReader {
public:
    // Clicks of one raw motion of `device` with the given scroll classes; none when no scroll
    // valuator changed, when every change is zero, or when the server emulated the motion from a
    // button (which is counted itself).
    std::optional<QPointF> clicks(int device, std::span<const ScrollValuatorClass> classes,
                                  std::span<const ScrollValuatorValue> values, bool pointerEmulated);
    // Forgets the absolute bases (the devices changed).
    void reset() { m_lastAbsolute.clear(); }

private:
    std::map<std::pair<int, uint16_t>, double> m_lastAbsolute;
};
