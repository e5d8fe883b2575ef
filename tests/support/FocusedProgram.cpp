#include "support/FocusedProgram.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QTest>

#include <cstdlib>
#include <utility>

namespace {
constexpr uint8_t kControlKeycode = 37;
}

FocusedProgram::FocusedProgram(const QString& display, QRect frame)
{
    m_c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
    m_root = screen->root;
    m_window = xcb_generate_id(m_c);
    const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_root, int16_t(frame.x()), int16_t(frame.y()),
                      uint16_t(frame.width()), uint16_t(frame.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_map_window(m_c, m_window);
    sync();
    QTest::qWait(300);  // a window manager, if any, has framed it
    xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
    sync();
}

FocusedProgram::~FocusedProgram()
{
    xcb_disconnect(m_c);
}

uint32_t FocusedProgram::focus()
{
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
    const uint32_t focused = r ? r->focus : 0;
    std::free(r);
    return focused;
}

void FocusedProgram::typeCtrl(uint8_t keycode)
{
    for (const auto& [type, key] : {std::pair{XCB_KEY_PRESS, kControlKeycode}, {XCB_KEY_PRESS, keycode},
                                    {XCB_KEY_RELEASE, keycode}, {XCB_KEY_RELEASE, kControlKeycode}})
        xcb_test_fake_input(m_c, type, key, XCB_CURRENT_TIME, m_root, 0, 0, 0);
    sync();
}

int FocusedProgram::pressesOf(uint8_t keycode)
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS && reinterpret_cast<xcb_key_press_event_t*>(event)->detail == keycode)
            ++m_presses;
        std::free(event);
    }
    return m_presses;
}

void FocusedProgram::sync()
{
    std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
}
