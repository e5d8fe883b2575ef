#include "Platform/X11/WindowOpacity.h"
#include "Platform/X11/X11Connection.h"

#include "support/Session.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// The window's _NET_WM_WINDOW_OPACITY as another client sees it: what has reached the server.
std::optional<double> serverOpacity(xcb_window_t window)
{
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(other)) {
        xcb_disconnect(other);
        return std::nullopt;
    }
    std::optional<double> opacity;
    const uint32_t property = X11::atom(other, "_NET_WM_WINDOW_OPACITY");
    if (xcb_get_property_reply_t* reply =
            xcb_get_property_reply(other, xcb_get_property(other, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr)) {
        if (xcb_get_property_value_length(reply) == 4)
            opacity = *static_cast<const uint32_t*>(xcb_get_property_value(reply)) / double(0xffffffffu);
        std::free(reply);
    }
    xcb_disconnect(other);
    return opacity;
}

// A step of a fade reaches the server when it is set, not when the program next goes back to
// its event loop: a fade that only changes the opacity would otherwise show its end alone.
TEST(WindowOpacityX11, EachStepReachesTheServerAtOnce)
{
    DZ_REQUIRE_X11();
    QWidget window;
    window.resize(120, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto id = xcb_window_t(window.winId());
    for (const double step : {0.8, 0.35}) {
        WindowOpacity::set(window, step);  // no event processing between the set and the read
        const std::optional<double> seen = serverOpacity(id);
        ASSERT_TRUE(seen.has_value()) << step;
        EXPECT_NEAR(*seen, step, 0.01);
    }
}

}  // namespace
