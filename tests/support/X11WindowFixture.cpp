#include "support/X11WindowFixture.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <vector>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sys/uio.h>
#include <unistd.h>

namespace {

template <typename T>
struct Freed {
    T* p;
    explicit Freed(T* r) : p(r) {}
    ~Freed() { std::free(p); }
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

uint32_t packed(const QColor& color)
{
    return (uint32_t(color.red()) << 16) | (uint32_t(color.green()) << 8) | uint32_t(color.blue());
}

} // namespace

X11WindowFixture::X11WindowFixture(const QString& displayName)
{
    int screen = 0;
    const QByteArray name = displayName.toLocal8Bit();
    xcb_connection_t* c = xcb_connect(name.constData(), &screen);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    m_c = c;
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    m_root = s->root;
    m_rootVisual = s->root_visual;
}

X11WindowFixture::~X11WindowFixture()
{
    if (m_c)
        xcb_disconnect(m_c);
}

void X11WindowFixture::sync() const
{
    std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
}

bool X11WindowFixture::waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (condition())
            return true;
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(10);
    }
}

uint32_t X11WindowFixture::atom(const char* name) const
{
    Freed<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : 0;
}

uint32_t X11WindowFixture::create(const QRect& frame, const QColor& color, bool overrideRedirect, const QString& title,
                                  const QString& wmClass)
{
    const xcb_window_t w = xcb_generate_id(m_c);
    const uint32_t mask = XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK;
    const uint32_t values[] = {packed(color), overrideRedirect ? 1u : 0u, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(m_c, XCB_COPY_FROM_PARENT, w, m_root, int16_t(frame.x()), int16_t(frame.y()), uint16_t(frame.width()),
                      uint16_t(frame.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, m_rootVisual, mask, values);
    const QByteArray t = title.toUtf8();
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, uint32_t(t.size()), t.constData());
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, uint32_t(t.size()), t.constData());
    const QByteArray cls = "instance-" + wmClass.toUtf8() + '\0' + wmClass.toUtf8() + '\0';
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, uint32_t(cls.size()), cls.constData());
    return w;
}

void X11WindowFixture::waitForExpose(uint32_t window)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 3000) {
        xcb_generic_event_t* e = xcb_poll_for_event(m_c);
        if (!e) {
            QThread::msleep(5);
            continue;
        }
        const bool exposed = (e->response_type & ~0x80) == XCB_EXPOSE && reinterpret_cast<xcb_expose_event_t*>(e)->window == window;
        std::free(e);
        if (exposed)
            break;
    }
    sync();
}

uint32_t X11WindowFixture::showManaged(const QRect& frame, const QColor& color, const QString& title, const Managed& options)
{
    const xcb_window_t w = create(frame, color, false, title, options.wmClass);
    const uint32_t pid = options.claimedPid.value_or(uint32_t(getpid()));
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    // WM_NORMAL_HINTS as Qt sets them: user-given position and size, static gravity (the client
    // window itself stays at the position, the frame goes around it).
    uint32_t hints[18] = {};
    hints[0] = 1 | 2 | 4 | 8 | 512;
    hints[17] = XCB_GRAVITY_STATIC;
    hints[1] = uint32_t(frame.x());
    hints[2] = uint32_t(frame.y());
    hints[3] = uint32_t(frame.width());
    hints[4] = uint32_t(frame.height());
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    if (!options.windowType.isEmpty()) {
        const uint32_t type = atom(options.windowType.toLatin1().constData());
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &type);
    }
    if (options.opacity) {
        const uint32_t value = uint32_t(std::llround(*options.opacity * double(0xffffffffu)));
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_WINDOW_OPACITY"), XCB_ATOM_CARDINAL, 32, 1, &value);
    }
    if (!options.states.isEmpty()) {
        std::vector<uint32_t> atoms;
        for (const QString& name : options.states)
            atoms.push_back(atom(name.toLatin1().constData()));
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, uint32_t(atoms.size()),
                            atoms.data());
    }
    if (options.allDesktops) {
        const uint32_t all = 0xFFFFFFFF;
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1, &all);
    }
    if (options.strutTop > 0) {
        const uint32_t strut[4] = {0, 0, uint32_t(options.strutTop), 0};
        uint32_t partial[12] = {0, 0, uint32_t(options.strutTop), 0, 0, 0, 0, 0, uint32_t(frame.left()), uint32_t(frame.right()), 0, 0};
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, partial);
    }
    xcb_map_window(m_c, w);
    xcb_flush(m_c);

    const uint32_t extents = atom("_NET_FRAME_EXTENTS");
    const uint32_t stacking = atom("_NET_CLIENT_LIST_STACKING");
    waitUntil([&] {
        Freed<xcb_get_property_reply_t> e(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        Freed<xcb_get_property_reply_t> list(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, m_root, stacking, XCB_ATOM_WINDOW, 0, 4096), nullptr));
        if (!e || e->type == XCB_ATOM_NONE || !list || !isViewable(w))
            return false;
        const auto* ids = static_cast<const uint32_t*>(xcb_get_property_value(list.p));
        const int n = xcb_get_property_value_length(list.p) / 4;
        return std::find(ids, ids + n, w) != ids + n;
    });
    waitForExpose(w);
    return w;
}

uint32_t X11WindowFixture::showOverrideRedirect(const QRect& frame, const QColor& color, const QString& title, const QString& windowType)
{
    const xcb_window_t w = create(frame, color, true, title, QStringLiteral("dz-popup"));
    const uint32_t pid = uint32_t(getpid());
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    if (!windowType.isEmpty()) {
        const uint32_t type = atom(windowType.toLatin1().constData());
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &type);
    }
    xcb_map_window(m_c, w);
    xcb_flush(m_c);
    waitForExpose(w);
    return w;
}

uint32_t X11WindowFixture::showTranslucent(const QRect& frame, uint32_t premultipliedArgb, const QString& title)
{
    xcb_visualid_t visual = 0;
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
    for (auto d = xcb_screen_allowed_depths_iterator(s); d.rem && !visual; xcb_depth_next(&d))
        if (d.data->depth == 32)
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem && !visual; xcb_visualtype_next(&v))
                if (v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR)
                    visual = v.data->visual_id;
    if (!visual)
        return 0;
    const xcb_colormap_t colormap = xcb_generate_id(m_c);
    xcb_create_colormap(m_c, XCB_COLORMAP_ALLOC_NONE, colormap, m_root, visual);
    const xcb_window_t w = xcb_generate_id(m_c);
    const uint32_t mask = XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP;
    const uint32_t values[] = {premultipliedArgb, 0, 1, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY, colormap};
    xcb_create_window(m_c, 32, w, m_root, int16_t(frame.x()), int16_t(frame.y()), uint16_t(frame.width()), uint16_t(frame.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, visual, mask, values);
    const QByteArray t = title.toUtf8();
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, uint32_t(t.size()), t.constData());
    xcb_map_window(m_c, w);
    xcb_flush(m_c);
    waitForExpose(w);
    return w;
}

void X11WindowFixture::setRootBackground(const QColor& color)
{
    const uint32_t pixel = packed(color);
    xcb_change_window_attributes(m_c, m_root, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(m_c, 0, m_root, 0, 0, 0, 0);
    sync();
}

void X11WindowFixture::setRootImage(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const xcb_setup_t* setup = xcb_get_setup(m_c);
    const uint8_t depth = xcb_setup_roots_iterator(setup).data->root_depth;
    const xcb_pixmap_t pixmap = xcb_generate_id(m_c);
    xcb_create_pixmap(m_c, depth, pixmap, m_root, uint16_t(pixels.width()), uint16_t(pixels.height()));
    const xcb_gcontext_t gc = xcb_generate_id(m_c);
    xcb_create_gc(m_c, gc, pixmap, 0, nullptr);
    // In strips that stay under the request size limit.
    const int rowsPerStrip = std::max(1, int(xcb_get_maximum_request_length(m_c) * 4 / 2) / int(pixels.bytesPerLine()));
    for (int y = 0; y < pixels.height(); y += rowsPerStrip) {
        const int rows = std::min(rowsPerStrip, pixels.height() - y);
        xcb_put_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(pixels.width()), uint16_t(rows), 0, int16_t(y), 0, depth,
                      uint32_t(rows * pixels.bytesPerLine()), pixels.constScanLine(y));
    }
    xcb_free_gc(m_c, gc);
    xcb_change_window_attributes(m_c, m_root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_free_pixmap(m_c, pixmap);
    xcb_clear_area(m_c, 0, m_root, 0, 0, 0, 0);
    sync();
}

void X11WindowFixture::setWallpaper(const QColor& color)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
    const xcb_pixmap_t pixmap = xcb_generate_id(m_c);
    xcb_create_pixmap(m_c, screen->root_depth, pixmap, m_root, screen->width_in_pixels, screen->height_in_pixels);
    const xcb_gcontext_t gc = xcb_generate_id(m_c);
    const uint32_t pixel = packed(color);
    xcb_create_gc(m_c, gc, pixmap, XCB_GC_FOREGROUND, &pixel);
    const xcb_rectangle_t all{0, 0, screen->width_in_pixels, screen->height_in_pixels};
    xcb_poly_fill_rectangle(m_c, pixmap, gc, 1, &all);
    xcb_free_gc(m_c, gc);
    xcb_change_window_attributes(m_c, m_root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, atom("_XROOTPMAP_ID"), XCB_ATOM_PIXMAP, 32, 1, &pixmap);
    xcb_clear_area(m_c, 0, m_root, 0, 0, 0, 0);
    sync();
}

void X11WindowFixture::destroy(uint32_t window)
{
    xcb_destroy_window(m_c, window);
    sync();
}

void X11WindowFixture::requestMove(uint32_t window, const QPoint& rootPosition)
{
    const uint32_t values[] = {uint32_t(rootPosition.x()), uint32_t(rootPosition.y())};
    xcb_configure_window(m_c, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    sync();
}

bool X11WindowFixture::isViewable(uint32_t window) const
{
    Freed<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

QRect X11WindowFixture::rootGeometry(uint32_t window) const
{
    Freed<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, window), nullptr));
    Freed<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, window, m_root, 0, 0), nullptr));
    if (!g || !t)
        return {};
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

uint32_t X11WindowFixture::topLevelAt(const QPoint& rootPosition) const
{
    Freed<xcb_translate_coordinates_reply_t> t(xcb_translate_coordinates_reply(
        m_c, xcb_translate_coordinates(m_c, m_root, m_root, int16_t(rootPosition.x()), int16_t(rootPosition.y())), nullptr));
    return t ? t->child : 0;
}

QList<uint32_t> X11WindowFixture::rootChildren() const
{
    Freed<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr));
    QList<uint32_t> children;
    if (!tree)
        return children;
    const xcb_window_t* ids = xcb_query_tree_children(tree.p);
    for (int i = 0; i < xcb_query_tree_children_length(tree.p); ++i)
        children << ids[i];
    return children;
}

QStringList X11WindowFixture::windowStates(uint32_t window) const
{
    Freed<xcb_get_property_reply_t> r(
        xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr));
    QStringList names;
    if (!r || r->type == XCB_ATOM_NONE)
        return names;
    const auto* atoms = static_cast<const uint32_t*>(xcb_get_property_value(r.p));
    for (int i = 0; i < xcb_get_property_value_length(r.p) / 4; ++i) {
        Freed<xcb_get_atom_name_reply_t> name(xcb_get_atom_name_reply(m_c, xcb_get_atom_name(m_c, atoms[i]), nullptr));
        if (name)
            names << QString::fromLatin1(xcb_get_atom_name_name(name.p), xcb_get_atom_name_name_length(name.p));
    }
    return names;
}

bool X11WindowFixture::waitForWindowManager()
{
    // An unmapped window of ours that asks for its frame extents: the window manager answers in
    // the property, after every event that reached it before the request.
    const xcb_window_t w = create(QRect(-100, -100, 10, 10), Qt::black, false, QStringLiteral("dz-round-trip"),
                                  QStringLiteral("dz-fixture"));
    const uint32_t extents = atom("_NET_FRAME_EXTENTS");
    sync();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(m_c);
    const bool answered = waitUntil([&] {
        Freed<xcb_get_property_reply_t> r(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        return r && r->type != XCB_ATOM_NONE;
    });
    xcb_destroy_window(m_c, w);
    sync();
    return answered;
}

QList<uint32_t> X11WindowFixture::clientStacking() const
{
    Freed<xcb_get_property_reply_t> r(xcb_get_property_reply(
        m_c, xcb_get_property(m_c, 0, m_root, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 4096), nullptr));
    QList<uint32_t> clients;
    if (!r || r->type == XCB_ATOM_NONE)
        return clients;
    const auto* ids = static_cast<const uint32_t*>(xcb_get_property_value(r.p));
    for (int i = 0; i < xcb_get_property_value_length(r.p) / 4; ++i)
        clients << ids[i];
    return clients;
}

std::optional<uint32_t> X11WindowFixture::windowDesktop(uint32_t window) const
{
    return cardinalProperty(window, "_NET_WM_DESKTOP");
}

std::optional<uint32_t> X11WindowFixture::cardinalProperty(uint32_t window, const char* name) const
{
    Freed<xcb_get_property_reply_t> r(
        xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, atom(name), XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!r || r->type == XCB_ATOM_NONE || xcb_get_property_value_length(r.p) < 4)
        return std::nullopt;
    return *static_cast<const uint32_t*>(xcb_get_property_value(r.p));
}

bool X11WindowFixture::activate(uint32_t window)
{
    const uint32_t active = atom("_NET_ACTIVE_WINDOW");
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = active;
    event.data.data32[0] = 2;  // from a pager: the window manager obeys without focus-stealing checks
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(m_c);
    return waitUntil([&] {
        Freed<xcb_get_property_reply_t> r(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, m_root, active, XCB_ATOM_WINDOW, 0, 1), nullptr));
        return r && xcb_get_property_value_length(r.p) == 4 && *static_cast<const uint32_t*>(xcb_get_property_value(r.p)) == window;
    });
}

uint32_t X11WindowFixture::inputFocus() const
{
    Freed<xcb_get_input_focus_reply_t> r(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    return r ? r.p->focus : 0;
}

bool X11WindowFixture::minimise(uint32_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_CHANGE_STATE");
    event.data.data32[0] = 3;  // IconicState
    xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(m_c);
    return waitUntil([&] { return !isViewable(window); });
}

void X11WindowFixture::setSolidCursor(uint32_t window, const QColor& color)
{
    const xcb_pixmap_t bits = xcb_generate_id(m_c);
    xcb_create_pixmap(m_c, 1, bits, m_root, 16, 16);
    const xcb_gcontext_t gc = xcb_generate_id(m_c);
    const uint32_t one = 1;
    xcb_create_gc(m_c, gc, bits, XCB_GC_FOREGROUND, &one);
    const xcb_rectangle_t all{0, 0, 16, 16};
    xcb_poly_fill_rectangle(m_c, bits, gc, 1, &all);
    const xcb_cursor_t cursor = xcb_generate_id(m_c);
    xcb_create_cursor(m_c, cursor, bits, bits, uint16_t(color.red() * 257), uint16_t(color.green() * 257), uint16_t(color.blue() * 257),
                      0, 0, 0, 0, 0);
    xcb_change_window_attributes(m_c, window, XCB_CW_CURSOR, &cursor);
    xcb_free_gc(m_c, gc);
    xcb_free_pixmap(m_c, bits);
    sync();
}

void X11WindowFixture::movePointer(const QPoint& p)
{
    xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(p.x()), int16_t(p.y()), 0);
    xcb_flush(m_c);
    waitUntil([&] {
        Freed<xcb_query_pointer_reply_t> r(xcb_query_pointer_reply(m_c, xcb_query_pointer(m_c, m_root), nullptr));
        return r && r->root_x == p.x() && r->root_y == p.y();
    });
}

bool X11WindowFixture::setMonitors(const QList<std::pair<QString, QRect>>& monitors)
{
    Freed<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(m_c, xcb_randr_query_version(m_c, 1, 5), nullptr));
    if (!version || version->minor_version < 5)
        return false;
    for (qsizetype i = 0; i < monitors.size(); ++i)
        if (!sendMonitor(monitors[i].first, monitors[i].second, i == 0))
            return false;
    return monitorCount() == monitors.size();
}

bool X11WindowFixture::addMonitor(const QString& name, const QRect& rect)
{
    const int before = monitorCount();
    return before >= 0 && sendMonitor(name, rect, false) && monitorCount() == before + 1;
}

int X11WindowFixture::monitorCount() const
{
    Freed<xcb_randr_get_monitors_reply_t> now(xcb_randr_get_monitors_reply(m_c, xcb_randr_get_monitors(m_c, m_root, 1), nullptr));
    return now ? now->nMonitors : -1;
}

bool X11WindowFixture::sendMonitor(const QString& name, const QRect& rect, bool primary)
{
    xcb_randr_output_t output = 0;
    if (primary) {
        Freed<xcb_randr_get_screen_resources_current_reply_t> resources(
            xcb_randr_get_screen_resources_current_reply(m_c, xcb_randr_get_screen_resources_current(m_c, m_root), nullptr));
        if (!resources || xcb_randr_get_screen_resources_current_outputs_length(resources.p) < 1)
            return false;
        output = xcb_randr_get_screen_resources_current_outputs(resources.p)[0];
    }
    // RRSetMonitor by hand: the generated xcb_randr_set_monitor sends a malformed request (libxcb 1.15).
    struct __attribute__((packed)) {
        uint32_t window;
        xcb_randr_monitor_info_t info;
        uint32_t output;
    } body{};
    body.window = m_root;
    body.info.name = atom(name.toLatin1().constData());
    body.info.primary = primary;
    body.info.nOutput = primary ? 1 : 0;
    body.info.x = int16_t(rect.x());
    body.info.y = int16_t(rect.y());
    body.info.width = uint16_t(rect.width());
    body.info.height = uint16_t(rect.height());
    body.info.width_in_millimeters = uint32_t(rect.width() / 4);
    body.info.height_in_millimeters = uint32_t(rect.height() / 4);
    body.output = output;
    struct iovec parts[4] = {};
    char header[4] = {};
    parts[2].iov_base = header;
    parts[2].iov_len = 4;
    parts[3].iov_base = &body;
    parts[3].iov_len = primary ? sizeof body : sizeof body - 4;
    xcb_protocol_request_t request{2, &xcb_randr_id, XCB_RANDR_SET_MONITOR, 1};
    xcb_void_cookie_t cookie{xcb_send_request(m_c, XCB_REQUEST_CHECKED, parts + 2, &request)};
    xcb_generic_error_t* error = xcb_request_check(m_c, cookie);
    std::free(error);
    return !error;
}
