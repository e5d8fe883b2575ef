#pragma once

#include "Platform/SyntheticPointerInput.h"

#include <QString>

struct xcb_connection_t;

// XTest on an xcb connection of its own, opened at the first call: wheel clicks are fake button
// presses and releases of buttons 4 and 5 through the core pointer's XTEST device (deviceid 0),
// moves are WarpPointer to the root window, the state is QueryPointer. Available when the server
// has the XTEST extension. Each call ends with a round trip, so its errors are known.
class XcbSyntheticPointerInput final : public SyntheticPointerInput {
public:
    // `displayName` empty: $DISPLAY.
    explicit XcbSyntheticPointerInput(const QString& displayName);
    ~XcbSyntheticPointerInput() override;
    XcbSyntheticPointerInput(const XcbSyntheticPointerInput&) = delete;
    XcbSyntheticPointerInput& operator=(const XcbSyntheticPointerInput&) = delete;

    bool isAvailable() const override;
    bool postWheelClick(WheelDirection direction) override;
    bool warpPointer(QPoint rootPixel) override;
    std::optional<PointerState> queryPointer() override;

private:
    // The open connection, or null when the display does not open or has broken.
    xcb_connection_t* connection() const;

    QString m_displayName;
    mutable xcb_connection_t* m_connection = nullptr;
    mutable uint32_t m_root = 0;
    mutable bool m_opened = false;
};
