#include "Platform/CompositorStatus.h"

#include "support/Session.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

// A compositing manager is whoever owns _NET_WM_CM_S<screen>: the test takes that selection
// with a client of its own, as xcompmgr or a desktop compositor would.
TEST(CompositorStatusX11, FollowsTheCompositingManagerSelection)
{
    DZ_REQUIRE_X11();
    const std::unique_ptr<CompositorStatus> status = CompositorStatus::makeForApplication();
    ASSERT_FALSE(status->isCompositing()) << "the test session runs no compositor";

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    ASSERT_FALSE(xcb_connection_has_error(c));
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_window_t owner = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, it.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0,
                      nullptr);
    const std::string selection = "_NET_WM_CM_S" + std::to_string(screenNumber);
    xcb_set_selection_owner(c, owner, internAtom(c, selection.c_str()), XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // round trip

    EXPECT_TRUE(status->isCompositing());

    xcb_destroy_window(c, owner);  // the selection goes with its owner
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    EXPECT_FALSE(status->isCompositing());
    xcb_disconnect(c);
}
