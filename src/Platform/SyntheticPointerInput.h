#pragma once

#include <QPoint>
#include <QtCore/qnamespace.h>

#include <cstdint>
#include <memory>
#include <optional>

// Which way one wheel click scrolls: up moves the content toward its start (button 4), down
// toward its end (button 5).
enum class WheelDirection { up, down };

// The pointer as the display server has it now.
struct PointerState {
    // Root-window pixels.
    QPoint rootPosition;
    // Buttons 1-5 held: bit n-1 for button n.
    uint8_t heldButtons = 0;
    // Shift, Control, Alt (Mod1) and Meta (Mod4, Super) held; other modifiers are left out.
    Qt::KeyboardModifiers modifiers;

    bool isButtonHeld(int button) const { return button >= 1 && button <= 5 && (heldButtons & (1u << (button - 1))); }
    bool operator==(const PointerState&) const = default;
};

// Synthetic pointer input posted as if the user gave it: wheel clicks where the pointer is, and
// moves of the pointer. Coordinates are root-window pixels. GUI thread only. Each call has been
// carried out by the display server when it returns; a call that fails (no display, the input
// extension missing, the server refused it or went away) answers false or none and changes
// nothing else.
class SyntheticPointerInput {
public:
    virtual ~SyntheticPointerInput() = default;

    // Whether input can be posted at all (the display server offers synthetic input).
    virtual bool isAvailable() const = 0;
    // One click of the wheel, pressed and released, wherever the pointer is; false when it could
    // not be posted.
    virtual bool postWheelClick(WheelDirection direction) = 0;
    // Moves the pointer to `rootPixel`; false when the server did not.
    virtual bool warpPointer(QPoint rootPixel) = 0;
    // The pointer's place, held buttons and held modifiers; none when the server does not answer.
    virtual std::optional<PointerState> queryPointer() = 0;

    // The X11 backend when the application runs on the xcb platform, else the unavailable one.
    static std::shared_ptr<SyntheticPointerInput> create();
};

// Posts nothing: no display server to post to.
class UnavailableSyntheticPointerInput final : public SyntheticPointerInput {
public:
    bool isAvailable() const override { return false; }
    bool postWheelClick(WheelDirection) override { return false; }
    bool warpPointer(QPoint) override { return false; }
    std::optional<PointerState> queryPointer() override { return std::nullopt; }
};
