#include "Platform/X11/XcbGlobalInputMonitor.h"

#include "Platform/X11/X11Connection.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcGlobalInputMonitor, "dezavovuru.GlobalInputMonitor")

namespace {

// One mask word covers every XI event type we select (all below 32).
struct RootEventMask {
    xcb_input_event_mask_t head;
    uint32_t bits;
};

template <typename T>
struct Freed {
    T* p;
    ~Freed() { std::free(p); }
};

}  // namespace

XcbGlobalInputMonitor::XcbGlobalInputMonitor(const QString& displayName) : m_displayName(displayName) {}

XcbGlobalInputMonitor::~XcbGlobalInputMonitor()
{
    m_notifier.reset();
    close();
}

void XcbGlobalInputMonitor::applyNeeds(unsigned needs)
{
    watchOwnWindows(needs != 0);
    if (needs == 0) {
        close();
        return;
    }
    if (!m_connection && !open())
        return;
    if (!selectEvents(needs))
        close();
}

bool XcbGlobalInputMonitor::open()
{
    const std::optional<X11::RootConnection> opened = X11::openRootConnection(m_displayName);
    if (!opened)
        return false;
    xcb_connection_t* c = opened->connection;
    const xcb_query_extension_reply_t* xi = xcb_get_extension_data(c, &xcb_input_id);
    const Freed<xcb_input_xi_query_version_reply_t> version{
        xi && xi->present ? xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr) : nullptr};
    const auto unsupported = [&](const char* what) {
        if (!m_toldServerUnsupported)
            qCWarning(lcGlobalInputMonitor).nospace() << "The X server has no " << what
                                                      << "; only input to our own windows is monitored";
        m_toldServerUnsupported = true;
        xcb_disconnect(c);
        return false;
    };
    if (!version.p || version.p->major_version < 2)
        return unsupported("XInput 2");
    uint8_t xkbEvent = 0, xkbError = 0;
    if (!xkb_x11_setup_xkb_extension(c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &xkbEvent, &xkbError))
        return unsupported("XKB");
    m_xkbContext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const int32_t keyboard = xkb_x11_get_core_keyboard_device_id(c);
    m_keymap = m_xkbContext && keyboard >= 0
                   ? xkb_x11_keymap_new_from_device(m_xkbContext, c, keyboard, XKB_KEYMAP_COMPILE_NO_FLAGS)
                   : nullptr;
    m_xkbState = m_keymap ? xkb_x11_state_new_from_device(m_keymap, c, keyboard) : nullptr;
    if (!m_xkbState) {
        if (!m_toldServerUnsupported)
            qCWarning(lcGlobalInputMonitor) << "The keyboard map could not be read; only input to our own windows is monitored";
        m_toldServerUnsupported = true;
        m_connection = c;
        close();
        return false;
    }
    m_connection = c;
    m_root = opened->root;
    m_xiOpcode = xi->major_opcode;
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { drainEvents(); });
    return true;
}

void XcbGlobalInputMonitor::close()
{
    // A handler may end the last subscription while the notifier is emitting.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }
    if (m_xkbState)
        xkb_state_unref(m_xkbState);
    if (m_keymap)
        xkb_keymap_unref(m_keymap);
    if (m_xkbContext)
        xkb_context_unref(m_xkbContext);
    m_xkbState = nullptr;
    m_keymap = nullptr;
    m_xkbContext = nullptr;
    std::free(std::exchange(m_queuedEvent, nullptr));
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
    m_needs = 0;
    m_keysDown.reset();
    m_heldModifiers = {};
    m_devices.clear();
    m_devicesStale = true;
    m_valuators.reset();
}

bool XcbGlobalInputMonitor::selectEvents(unsigned needs)
{
    uint32_t bits = 0;
    if (needs & (escapeKey | allKeys | modifierKeys | keyReleaseEvents))
        bits |= XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE;
    if (needs & (buttonEvents | wheelEvents | scrollEvents))
        bits |= XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
    if (needs & buttonEvents)
        bits |= XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;
    // Smooth scrolling is valuator motion.
    if (needs & (motionEvents | scrollEvents))
        bits |= XCB_INPUT_XI_EVENT_MASK_RAW_MOTION;
    // Devices come and go: hierarchy changes are reported for all devices, not the masters.
    const std::array<RootEventMask, 2> masks{
        RootEventMask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, bits},
        RootEventMask{{XCB_INPUT_DEVICE_ALL, 1}, (needs & scrollEvents) ? uint32_t(XCB_INPUT_XI_EVENT_MASK_HIERARCHY) : 0u},
    };
    static_assert(sizeof(RootEventMask) == 8);
    const xcb_void_cookie_t cookie = xcb_input_xi_select_events_checked(m_connection, m_root, 2, &masks[0].head);
    if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
        qCWarning(lcGlobalInputMonitor) << "Selecting raw input events failed with X error" << error->error_code;
        std::free(error);
        return false;
    }
    m_needs = needs;
    return true;
}

namespace {

double fixed(xcb_input_fp3232_t v) { return double(v.integral) + double(v.frac) / 4294967296.0; }

// Whether the device has the "XTEST Device" property set: the server's mark of XTEST devices.
bool isXTestDevice(xcb_connection_t* c, xcb_atom_t xtestProperty, xcb_input_device_id_t id)
{
    if (xtestProperty == XCB_ATOM_NONE)
        return false;
    const Freed<xcb_input_xi_get_property_reply_t> reply{xcb_input_xi_get_property_reply(
        c, xcb_input_xi_get_property(c, id, 0, xtestProperty, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr)};
    if (!reply.p || reply.p->num_items == 0 || reply.p->format != 8)
        return false;
    return *static_cast<const uint8_t*>(xcb_input_xi_get_property_items(reply.p)) != 0;
}

}  // namespace

void XcbGlobalInputMonitor::queryDevices()
{
    m_devices.clear();
    m_devicesStale = false;
    m_valuators.reset();
    xcb_connection_t* c = m_connection;
    const auto devicesCookie = xcb_input_xi_query_device(c, XCB_INPUT_DEVICE_ALL);
    constexpr char kXTestProperty[] = "XTEST Device";
    const auto atomCookie = xcb_intern_atom(c, 1, sizeof kXTestProperty - 1, kXTestProperty);
    const Freed<xcb_input_xi_query_device_reply_t> devices{xcb_input_xi_query_device_reply(c, devicesCookie, nullptr)};
    const Freed<xcb_intern_atom_reply_t> atom{xcb_intern_atom_reply(c, atomCookie, nullptr)};
    if (!devices.p)
        return;
    // XTest input that names no device goes through the client's pointer, by default the first
    // master pointer: the virtual core pointer, made before any other.
    int corePointer = -1;
    for (auto it = xcb_input_xi_query_device_infos_iterator(devices.p); it.rem; xcb_input_xi_device_info_next(&it))
        if (it.data->type == XCB_INPUT_DEVICE_TYPE_MASTER_POINTER && (corePointer < 0 || it.data->deviceid < corePointer))
            corePointer = it.data->deviceid;
    for (auto it = xcb_input_xi_query_device_infos_iterator(devices.p); it.rem; xcb_input_xi_device_info_next(&it)) {
        const xcb_input_xi_device_info_t* info = it.data;
        if (info->type != XCB_INPUT_DEVICE_TYPE_SLAVE_POINTER && info->type != XCB_INPUT_DEVICE_TYPE_FLOATING_SLAVE)
            continue;
        Device device;
        device.isCoreXTest = info->type == XCB_INPUT_DEVICE_TYPE_SLAVE_POINTER && info->attachment == corePointer
                             && isXTestDevice(c, atom.p ? atom.p->atom : XCB_ATOM_NONE, info->deviceid);
        std::map<uint16_t, bool> absolute;
        for (auto cls = xcb_input_xi_device_info_classes_iterator(info); cls.rem; xcb_input_device_class_next(&cls))
            if (cls.data->type == XCB_INPUT_DEVICE_CLASS_TYPE_VALUATOR) {
                const auto* valuator = reinterpret_cast<const xcb_input_valuator_class_t*>(cls.data);
                absolute[valuator->number] = valuator->mode == XCB_INPUT_VALUATOR_MODE_ABSOLUTE;
            }
        for (auto cls = xcb_input_xi_device_info_classes_iterator(info); cls.rem; xcb_input_device_class_next(&cls))
            if (cls.data->type == XCB_INPUT_DEVICE_CLASS_TYPE_SCROLL) {
                const auto* scroll = reinterpret_cast<const xcb_input_scroll_class_t*>(cls.data);
                device.scroll.push_back({scroll->number, scroll->scroll_type == XCB_INPUT_SCROLL_TYPE_VERTICAL,
                                         fixed(scroll->increment), absolute[scroll->number]});
            }
        m_devices.emplace(info->deviceid, std::move(device));
    }
}

const XcbGlobalInputMonitor::Device& XcbGlobalInputMonitor::device(int sourceId)
{
    if (m_devicesStale || !m_devices.contains(sourceId))
        queryDevices();
    // A device gone meanwhile counts as one without scroll classes until the next change.
    return m_devices[sourceId];
}

void XcbGlobalInputMonitor::handleRawKey(uint32_t keycode, bool pressed, uint32_t time)
{
    const bool wasDown = keycode < m_keysDown.size() && m_keysDown.test(keycode);
    if (keycode < m_keysDown.size())
        m_keysDown.set(keycode, pressed);
    if (pressed && (m_needs & (escapeKey | allKeys))) {
        GlobalKeyPress key;
        key.keysym = xkb_state_key_get_one_sym(m_xkbState, keycode);
        key.keycode = keycode;
        key.isRepeat = wasDown;
        key.modifiers = effectiveModifiers();
        if (m_needs & allKeys) {
            std::array<char, 64> text{};
            const int length = xkb_state_key_get_utf8(m_xkbState, keycode, text.data(), text.size());
            if (length > 0 && static_cast<unsigned char>(text[0]) >= 0x20 && text[0] != 0x7f)
                key.text = QString::fromUtf8(text.data(), std::min<int>(length, text.size() - 1));
        }
        reportKey(Source::displayServer, time, key);
    }
    if (!pressed && wasDown && (m_needs & keyReleaseEvents)) {
        GlobalKeyPress key;
        key.keysym = xkb_state_key_get_one_sym(m_xkbState, keycode);
        key.keycode = keycode;
        key.modifiers = effectiveModifiers();
        reportKeyRelease(Source::displayServer, time, key);
    }
    // Raw events carry no modifier state: follow it from the keys themselves. A repeat changes
    // nothing (a held modifier would be counted twice).
    if (m_xkbState && pressed != wasDown)
        xkb_state_update_key(m_xkbState, keycode, pressed ? XKB_KEY_DOWN : XKB_KEY_UP);
    if (m_xkbState && (m_needs & modifierKeys))
        deliverModifiersIfChanged();
}

Qt::KeyboardModifiers XcbGlobalInputMonitor::effectiveModifiers() const
{
    const auto active = [this](const char* name) {
        return xkb_state_mod_name_is_active(m_xkbState, name, XKB_STATE_MODS_EFFECTIVE) > 0;
    };
    Qt::KeyboardModifiers held;
    if (active(XKB_MOD_NAME_SHIFT))
        held |= Qt::ShiftModifier;
    if (active(XKB_MOD_NAME_CTRL))
        held |= Qt::ControlModifier;
    if (active(XKB_MOD_NAME_ALT))
        held |= Qt::AltModifier;
    if (active(XKB_MOD_NAME_LOGO))
        held |= Qt::MetaModifier;
    return held;
}

void XcbGlobalInputMonitor::deliverModifiersIfChanged()
{
    const Qt::KeyboardModifiers held = effectiveModifiers();
    if (held == m_heldModifiers)
        return;
    m_heldModifiers = held;
    deliverModifiers(held);
}

void XcbGlobalInputMonitor::drainEvents()
{
    // Asking for the pointer reads the socket: events that arrived meanwhile wait in xcb's queue,
    // where the socket notifier never sees them. Go round until none waits.
    while (drainRound()) {
    }
}

bool XcbGlobalInputMonitor::drainRound()
{
    bool moved = false;
    uint32_t motionTime = 0;
    struct Button {
        uint32_t detail;
        bool pressed;
        uint32_t time;
    };
    std::vector<Button> buttons;
    std::vector<GlobalScrollEvent> scrolls;
    while (m_connection) {
        auto* event = static_cast<xcb_generic_event_t*>(std::exchange(m_queuedEvent, nullptr));
        if (!event)
            event = xcb_poll_for_event(m_connection);
        if (!event)
            break;
        const Freed<xcb_generic_event_t> owned{event};
        if ((event->response_type & 0x7f) != XCB_GE_GENERIC)
            continue;
        const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        if (ge->extension != m_xiOpcode)
            continue;
        switch (ge->event_type) {
        case XCB_INPUT_RAW_KEY_PRESS:
        case XCB_INPUT_RAW_KEY_RELEASE: {
            const auto* raw = reinterpret_cast<const xcb_input_raw_key_press_event_t*>(event);
            handleRawKey(raw->detail, ge->event_type == XCB_INPUT_RAW_KEY_PRESS, raw->time);
            break;
        }
        case XCB_INPUT_RAW_BUTTON_PRESS:
        case XCB_INPUT_RAW_BUTTON_RELEASE: {
            const auto* raw = reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event);
            const bool pressed = ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS;
            if (pressed && (m_needs & scrollEvents))
                if (const auto clicks = wheelButtonClicks(raw->detail, (raw->flags & XCB_INPUT_POINTER_EVENT_FLAGS_POINTER_EMULATED) != 0))
                    scrolls.push_back({*clicks, false, {}, raw->sourceid, device(raw->sourceid).isCoreXTest, raw->time});
            if (m_needs & (buttonEvents | wheelEvents))
                buttons.push_back({raw->detail, pressed, raw->time});
            break;
        }
        case XCB_INPUT_RAW_MOTION: {
            const auto* raw = reinterpret_cast<const xcb_input_raw_motion_event_t*>(event);
            if (m_needs & motionEvents) {
                moved = true;
                motionTime = raw->time;
            }
            if (m_needs & scrollEvents) {
                const Device& source = device(raw->sourceid);
                if (source.scroll.empty())
                    break;
                std::vector<ScrollValuatorValue> values;
                const uint32_t* mask = xcb_input_raw_button_press_valuator_mask(raw);
                const xcb_input_fp3232_t* axis = xcb_input_raw_button_press_axisvalues_raw(raw);
                const int axisCount = xcb_input_raw_button_press_axisvalues_raw_length(raw);
                for (int bit = 0, n = 0; bit < raw->valuators_len * 32 && n < axisCount; ++bit)
                    if (mask[bit / 32] & (1u << (bit % 32)))
                        values.push_back({uint16_t(bit), fixed(axis[n++])});
                if (const auto clicks = m_valuators.clicks(raw->sourceid, source.scroll, values,
                                                           (raw->flags & XCB_INPUT_POINTER_EVENT_FLAGS_POINTER_EMULATED) != 0))
                    scrolls.push_back({*clicks, true, {}, raw->sourceid, source.isCoreXTest, raw->time});
            }
            break;
        }
        case XCB_INPUT_HIERARCHY:
            m_devicesStale = true;
            break;
        default:
            break;
        }
    }
    if (!m_connection)
        return false;
    if (buttons.empty() && !moved && scrolls.empty())
        return (m_queuedEvent = xcb_poll_for_queued_event(m_connection)) != nullptr;
    QPoint position;
    const bool needPosition = moved || !scrolls.empty()
                              || std::ranges::any_of(buttons, [](const Button& b) { return b.detail < 4 || b.detail > 7; });
    if (needPosition) {
        const Freed<xcb_query_pointer_reply_t> pointer{
            xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr)};
        if (pointer.p)
            position = QPoint(pointer.p->root_x, pointer.p->root_y);
    }
    for (const Button& b : buttons) {
        if (!m_connection)
            return false;
        if (b.detail >= 4 && b.detail <= 7) {
            if (b.pressed && (m_needs & wheelEvents)) {
                static constexpr std::array<QPoint, 4> steps{QPoint(0, 120), QPoint(0, -120), QPoint(120, 0), QPoint(-120, 0)};
                deliverWheel(steps[b.detail - 4]);
            }
            continue;
        }
        if (!(m_needs & buttonEvents))
            continue;
        Qt::MouseButton button = Qt::NoButton;
        switch (b.detail) {
        case 1: button = Qt::LeftButton; break;
        case 2: button = Qt::MiddleButton; break;
        case 3: button = Qt::RightButton; break;
        case 8: button = Qt::BackButton; break;
        case 9: button = Qt::ForwardButton; break;
        default: break;
        }
        if (button != Qt::NoButton)
            reportButton(Source::displayServer, b.time, position, button, b.pressed);
    }
    for (GlobalScrollEvent& scroll : scrolls) {
        if (!m_connection || !(m_needs & scrollEvents))
            break;
        scroll.rootPosition = position;
        deliverScroll(scroll);
    }
    if (moved && m_connection && (m_needs & motionEvents))
        reportMotion(Source::displayServer, motionTime, position);
    return m_connection && (m_queuedEvent = xcb_poll_for_queued_event(m_connection)) != nullptr;
}
