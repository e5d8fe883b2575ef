#include "support/SecondMasterClicks.h"

#include <QCoreApplication>

#include <xcb/xinput.h>
#include <xcb/xtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int xinputDeviceId(xcb_connection_t* c, const std::string& name)
{
    xcb_input_xi_query_device_reply_t* reply = xcb_input_xi_query_device_reply(c, xcb_input_xi_query_device(c, XCB_INPUT_DEVICE_ALL), nullptr);
    int id = -1;
    for (auto it = xcb_input_xi_query_device_infos_iterator(reply); reply && it.rem; xcb_input_xi_device_info_next(&it))
        if (std::string(xcb_input_xi_device_info_name(it.data), xcb_input_xi_device_info_name_length(it.data)) == name)
            id = it.data->deviceid;
    std::free(reply);
    return id;
}

namespace {

bool changeHierarchy(xcb_connection_t* c, const std::vector<uint8_t>& change)
{
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_input_xi_change_hierarchy_checked(c, 1, reinterpret_cast<const xcb_input_hierarchy_change_t*>(change.data())));
    std::free(error);
    return error == nullptr;
}

}  // namespace

SecondMasterClicks::SecondMasterClicks(const QString& display) : m_c(xcb_connect(display.toLocal8Bit().constData(), nullptr))
{
    if (xcb_connection_has_error(m_c))
        return;
    std::free(xcb_input_xi_query_version_reply(m_c, xcb_input_xi_query_version(m_c, 2, 2), nullptr));
    // A name of this process's own: a master left over by a killed run does not answer for this one.
    static std::atomic<int> made = 0;
    m_name = QStringLiteral("dz-second-%1-%2").arg(QCoreApplication::applicationPid()).arg(++made);
    const std::string name = m_name.toStdString();
    std::vector<uint8_t> change(sizeof(xcb_input_add_master_t) + ((name.size() + 3) & ~size_t(3)), 0);
    auto* add = reinterpret_cast<xcb_input_add_master_t*>(change.data());
    add->type = XCB_INPUT_HIERARCHY_CHANGE_TYPE_ADD_MASTER;
    add->len = uint16_t(change.size() / 4);
    add->name_len = uint16_t(name.size());
    add->send_core = 1;
    add->enable = 1;
    std::memcpy(change.data() + sizeof(xcb_input_add_master_t), name.data(), name.size());
    if (!changeHierarchy(m_c, change))
        return;
    m_master = xinputDeviceId(m_c, name + " pointer");
    xtestPointer = xinputDeviceId(m_c, name + " XTEST pointer");
    if (m_master < 0 || xtestPointer < 0)
        return;
    xcb_generic_error_t* error =
        xcb_request_check(m_c, xcb_input_xi_set_client_pointer_checked(m_c, XCB_WINDOW_NONE, xcb_input_device_id_t(m_master)));
    std::free(error);
    ready = error == nullptr;
}

SecondMasterClicks::~SecondMasterClicks()
{
    remove();
    xcb_disconnect(m_c);
}

void SecondMasterClicks::moveTo(QPoint rootPosition)
{
    if (m_master < 0)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    xcb_input_xi_warp_pointer(m_c, XCB_WINDOW_NONE, root, 0, 0, 0, 0, xcb_input_fp1616_t(rootPosition.x()) << 16,
                              xcb_input_fp1616_t(rootPosition.y()) << 16, xcb_input_device_id_t(m_master));
    std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
}

void SecondMasterClicks::click(uint8_t button)
{
    xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
}

bool SecondMasterClicks::remove()
{
    if (m_master < 0 || xcb_connection_has_error(m_c))
        return m_master < 0;
    // Slaves attached to the removed master go back to the core pointer and keyboard; its XTEST
    // devices go with it.
    const int corePointer = xinputDeviceId(m_c, "Virtual core pointer");
    const int coreKeyboard = xinputDeviceId(m_c, "Virtual core keyboard");
    std::vector<uint8_t> change(sizeof(xcb_input_remove_master_t), 0);
    auto* removal = reinterpret_cast<xcb_input_remove_master_t*>(change.data());
    removal->type = XCB_INPUT_HIERARCHY_CHANGE_TYPE_REMOVE_MASTER;
    removal->len = uint16_t(change.size() / 4);
    removal->deviceid = xcb_input_device_id_t(m_master);
    removal->return_mode = XCB_INPUT_CHANGE_MODE_ATTACH;
    removal->return_pointer = xcb_input_device_id_t(corePointer);
    removal->return_keyboard = xcb_input_device_id_t(coreKeyboard);
    if (!changeHierarchy(m_c, change))
        return false;
    const std::string name = m_name.toStdString();
    if (xinputDeviceId(m_c, name + " pointer") >= 0 || xinputDeviceId(m_c, name + " keyboard") >= 0)
        return false;
    m_master = -1;
    xtestPointer = -1;
    ready = false;
    return true;
}
