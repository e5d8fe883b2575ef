#include "Platform/X11/XcbScreenCapture.h"

#include "Platform/HiddenOwnWindowAreas.h"

#include "Platform/Core/ProcessMemory.h"
#include "Platform/X11/UncoveredDesktop.h"
#include "Platform/X11/X11Connection.h"
#include "Platform/X11/XcbImageReading.h"
#include "Platform/X11/ZPixmap.h"

#include <xcb/composite.h>
#include <xcb/randr.h>
#include <xcb/res.h>
#include <xcb/shape.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcXcbCapture, "dezavovuru.XcbScreenCapture")

namespace {

bool succeeded(xcb_connection_t* c, xcb_void_cookie_t cookie)
{
    xcb_generic_error_t* error = xcb_request_check(c, cookie);
    std::free(error);
    return error == nullptr;
}

void roundTrip(xcb_connection_t* c)
{
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

ScreenGrabError unavailable()
{
    return {ScreenGrabErrorCode::displayUnavailable, u"no connection to the X display"_s};
}

// The atoms the backend reads, interned once per connection.
constexpr const char* kAtomNames[] = {
    "UTF8_STRING", "WM_STATE", "_NET_WORKAREA", "_NET_CURRENT_DESKTOP", "_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING",
    "_NET_ACTIVE_WINDOW", "_NET_WM_NAME", "_NET_WM_PID", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_FRAME_EXTENTS",
    "_GTK_FRAME_EXTENTS", "_NET_WM_WINDOW_OPACITY", "_NET_WM_DESKTOP", "_XROOTPMAP_ID", "ESETROOT_PMAP_ID",
    // The names layerForWindow knows; the reply atoms are mapped back to these.
    "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_HIDDEN", "_NET_WM_WINDOW_TYPE_DESKTOP", "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_MENU", "_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_SPLASH",
    "_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", "_NET_WM_WINDOW_TYPE_POPUP_MENU",
    "_NET_WM_WINDOW_TYPE_TOOLTIP", "_NET_WM_WINDOW_TYPE_NOTIFICATION", "_NET_WM_WINDOW_TYPE_COMBO",
    "_NET_WM_WINDOW_TYPE_DND", "_NET_WM_WINDOW_TYPE_NORMAL",
};
enum AtomIndex {
    aUtf8String, aWmState, aWorkArea, aCurrentDesktop, aClientList, aClientListStacking, aActiveWindow, aWmName, aWmPid,
    aWindowType, aWindowState, aFrameExtents, aGtkFrameExtents, aOpacity, aDesktop, aRootPixmap, aESetRootPixmap, aStateAbove, aStateHidden, aFirstNamed = aStateAbove,
    aAtomCount = int(std::size(kAtomNames)),
};

QByteArray propertyBytes(const xcb_get_property_reply_t* r)
{
    if (!r || r->type == XCB_ATOM_NONE)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
}

std::vector<uint32_t> propertyCardinals(const xcb_get_property_reply_t* r)
{
    if (!r || r->type == XCB_ATOM_NONE || r->format != 32)
        return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
    return std::vector<uint32_t>(v, v + xcb_get_property_value_length(r) / 4);
}

xcb_get_property_cookie_t getProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atom, uint32_t longs = 1024)
{
    return xcb_get_property(c, 0, w, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, longs);
}

} // namespace

double x11ScaleFactor()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()); app && QThread::currentThread() == app->thread())
        if (QScreen* screen = QGuiApplication::primaryScreen())
            return screen->devicePixelRatio();
    bool ok = false;
    const double env = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && env > 0 && std::isfinite(env) ? env : 1.0;
}

struct XcbScreenCapture::State {
    Options options;
    std::mutex mutex;
    xcb_connection_t* c = nullptr;
    int screenNumber = 0;
    xcb_window_t root = XCB_NONE;
    uint16_t rootWidth = 0, rootHeight = 0;
    ZPixmapLayout rootLayout;
    uint8_t rootDepth = 0;
    std::array<xcb_atom_t, aAtomCount> atoms{};
    QHash<xcb_atom_t, QString> atomNames;  // the named atoms, for layerForWindow
    xcb_atom_t compositorSelection = XCB_NONE;
    double scale = 1.0;

    bool shm = false;
    uint8_t randrMinor = 0;
    bool randr = false, xfixes = false, composite = false, res = false, shape = false;

    // Shared-memory segments the server fills in turn, a band of rows each, kept while grabs come
    // and released once none has used them for a while. A band rather than a whole frame: after an
    // idle while the server faults in only these pages, not a frame's worth, and little is held.
    static constexpr size_t kSegmentCount = 3;
    static constexpr size_t kBandBytes = size_t(1) << 20;
    std::array<XcbSharedSegment, kSegmentCount> segments;
    std::unique_ptr<QTimer> idleRelease;
    // Pages of frames gone, for the next grab of the same size.
    std::unique_ptr<FramePagePool> framePages;

    ~State()
    {
        idleRelease.reset();
        if (!c)
            return;
        releaseSegment();
        xcb_disconnect(c);
    }

    // On the thread that made the capture service (it needs an event loop there to fire).
    void makeIdleRelease(std::chrono::milliseconds after)
    {
        if (!QCoreApplication::instance())
            return;
        idleRelease = std::make_unique<QTimer>();
        idleRelease->setSingleShot(true);
        idleRelease->setInterval(after);
        QObject::connect(idleRelease.get(), &QTimer::timeout, idleRelease.get(), [this] {
            // A grab in progress starts the timer again when it ends.
            std::unique_lock lock(mutex, std::try_to_lock);
            if (lock.owns_lock() && c)
                releaseSegment();
        });
    }

    void scheduleSegmentRelease()
    {
        if (QTimer* timer = idleRelease.get())
            QMetaObject::invokeMethod(timer, [timer] { timer->start(); }, Qt::QueuedConnection);
    }

    void connect()
    {
        const QByteArray name = options.displayName.toLocal8Bit();
        xcb_connection_t* conn = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screenNumber);
        if (xcb_connection_has_error(conn)) {
            xcb_disconnect(conn);
            qCWarning(lcXcbCapture).noquote() << "cannot open the X display" << X11::displayNameInUse(options.displayName);
            return;
        }
        c = conn;
        const xcb_setup_t* setup = xcb_get_setup(c);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        const xcb_screen_t* screen = it.data;
        root = screen->root;
        rootWidth = screen->width_in_pixels;
        rootHeight = screen->height_in_pixels;
        rootLayout = layoutFor(screen->root_depth, screen->root_visual);
        rootDepth = screen->root_depth;

        xcb_prefetch_extension_data(c, &xcb_shm_id);
        xcb_prefetch_extension_data(c, &xcb_randr_id);
        xcb_prefetch_extension_data(c, &xcb_xfixes_id);
        xcb_prefetch_extension_data(c, &xcb_composite_id);
        xcb_prefetch_extension_data(c, &xcb_res_id);
        xcb_prefetch_extension_data(c, &xcb_shape_id);

        std::array<xcb_intern_atom_cookie_t, aAtomCount> cookies{};
        for (int i = 0; i < aAtomCount; ++i)
            cookies[size_t(i)] = xcb_intern_atom(c, 0, uint16_t(std::strlen(kAtomNames[i])), kAtomNames[i]);
        const QByteArray cm = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
        auto cmCookie = xcb_intern_atom(c, 0, uint16_t(cm.size()), cm.constData());
        for (int i = 0; i < aAtomCount; ++i) {
            auto r = xcbReply<xcb_intern_atom_reply_t>(c, cookies[size_t(i)], xcb_intern_atom_reply);
            atoms[size_t(i)] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
            if (i >= aFirstNamed && r)
                atomNames.insert(r->atom, QString::fromLatin1(kAtomNames[i]));
        }
        if (auto r = xcbReply<xcb_intern_atom_reply_t>(c, cmCookie, xcb_intern_atom_reply))
            compositorSelection = r->atom;

        auto present = [&](xcb_extension_t* ext) {
            const xcb_query_extension_reply_t* data = xcb_get_extension_data(c, ext);
            return data && data->present;
        };
        if (options.useSharedMemory && present(&xcb_shm_id))
            shm = bool(xcbReply<xcb_shm_query_version_reply_t>(c, xcb_shm_query_version(c), xcb_shm_query_version_reply));
        if (present(&xcb_randr_id))
            if (auto r = xcbReply<xcb_randr_query_version_reply_t>(c, xcb_randr_query_version(c, 1, 5), xcb_randr_query_version_reply);
                r && (r->major_version > 1 || r->minor_version >= 2)) {
                randr = true;
                randrMinor = r->major_version > 1 ? 5 : uint8_t(r->minor_version);
            }
        if (present(&xcb_xfixes_id))
            xfixes = bool(xcbReply<xcb_xfixes_query_version_reply_t>(c, xcb_xfixes_query_version(c, 4, 0), xcb_xfixes_query_version_reply));
        if (present(&xcb_composite_id))
            if (auto r = xcbReply<xcb_composite_query_version_reply_t>(c, xcb_composite_query_version(c, 0, 4),
                                                                       xcb_composite_query_version_reply))
                composite = r->major_version > 0 || r->minor_version >= 2;
        if (present(&xcb_res_id))
            if (auto r = xcbReply<xcb_res_query_version_reply_t>(c, xcb_res_query_version(c, 1, 2), xcb_res_query_version_reply))
                res = r->server_major > 1 || r->server_minor >= 2;
        shape = present(&xcb_shape_id);
    }

    ZPixmapLayout layoutFor(uint8_t depth, xcb_visualid_t visual) const { return zPixmapLayoutFor(xcb_get_setup(c), depth, visual); }

    int bytesPerLine(int width, const ZPixmapLayout& layout) const { return zPixmapBytesPerLine(xcb_get_setup(c), width, layout); }

    // Errors of requests without replies land in the event queue; nothing reads events here.
    void drainEvents()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c))
            std::free(e);
    }

    void releaseSegment()
    {
        for (XcbSharedSegment& segment : segments)
            segment.release(c);
    }

    // The first `count` segments, each of at least `bytes`.
    bool ensureSegments(size_t count, size_t bytes)
    {
        const XcbSharedSegment::Result result = XcbSharedSegment::ensureEach(c, std::span(segments).first(count), bytes);
        if (result == XcbSharedSegment::Result::refused) {
            // A remote or sandboxed client: the server cannot see our memory.
            qCInfo(lcXcbCapture) << "MIT-SHM attach refused; grabbing with GetImage";
            shm = false;
        }
        return result == XcbSharedSegment::Result::ready;
    }

    // Pixels of `drawable` (a window or pixmap of the given layout) in `area`, drawable coordinates.
    std::expected<QImage, ScreenGrabError> readPixels(xcb_drawable_t drawable, const QRect& area, const ZPixmapLayout& layout)
    {
        const int stride = bytesPerLine(area.width(), layout);
        const int bandRows = std::clamp(int(kBandBytes / size_t(std::max(1, stride))), 1, std::max(1, area.height()));
        const int bands = (area.height() + bandRows - 1) / bandRows;
        const size_t inFlight = std::min(kSegmentCount, size_t(bands));
        if (shm && ensureSegments(inFlight, size_t(bandRows) * size_t(stride))) {
            // The bands asked a few ahead, into the segments in turn: the server fills the next
            // while this one is converted, and a segment is asked again once it has been read.
            std::vector<xcb_shm_get_image_cookie_t> cookies(static_cast<size_t>(bands));
            size_t asked = 0;
            auto ask = [&] {
                const int y = int(asked) * bandRows;
                cookies[asked] = xcb_shm_get_image(c, drawable, int16_t(area.x()), int16_t(area.y() + y), uint16_t(area.width()),
                                                   uint16_t(std::min(bandRows, area.height() - y)), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                   segments[asked % kSegmentCount].segment(), 0);
                ++asked;
            };
            while (asked < inFlight)
                ask();
            xcb_flush(c);
            // While the server fills the first bands: the frame, its pages present (fresh ones after
            // an idle while cost as much as the server's copy), so converting into it takes no fault.
            QImage image = framePages ? framePages->image(area.size(), imageFormatFor(layout), FramePagePool::Pages::present)
                                      : mappedImage(area.size(), imageFormatFor(layout));
            bool read = true, converted = !image.isNull();
            for (size_t i = 0; i < asked; ++i) {
                auto r = xcbReply<xcb_shm_get_image_reply_t>(c, cookies[i], xcb_shm_get_image_reply);
                read = read && r;
                if (!read || !converted)
                    continue; // the replies already asked are still taken
                const int y = int(i) * bandRows, rows = std::min(bandRows, area.height() - y);
                const size_t length = size_t(rows) * size_t(stride);
                XcbSharedSegment& segment = segments[i % kSegmentCount];
                segment.mapWrittenPages(length);
                converted = convertZPixmapRows(segment.address(), length, rows, stride, layout, image, y);
                if (converted && asked < size_t(bands)) {
                    ask();
                    xcb_flush(c);
                }
            }
            if (read) {
                scheduleSegmentRelease();
                if (converted)
                    return image;
                return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"unsupported pixel format"_s});
            }
            // Fall through: GetImage reports the same failure, or succeeds where SHM could not.
        }
        // GetImage in bands of about 256 KiB, all asked at once: one reply of the whole area
        // would be a fresh multi-megabyte buffer on every grab.
        QImage image = framePages ? framePages->image(area.size(), imageFormatFor(layout)) : QImage(area.size(), imageFormatFor(layout));
        if (image.isNull())
            return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"the area is too large"_s});
        const int band = std::max(1, (256 * 1024) / std::max(1, stride));
        std::vector<xcb_get_image_cookie_t> cookies;
        for (int y = 0; y < area.height(); y += band)
            cookies.push_back(xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(area.x()), int16_t(area.y() + y),
                                            uint16_t(area.width()), uint16_t(std::min(band, area.height() - y)), ~0u));
        bool ok = true;
        for (size_t i = 0; i < cookies.size(); ++i) {
            auto r = xcbReply<xcb_get_image_reply_t>(c, cookies[i], xcb_get_image_reply);
            const int y = int(i) * band;
            ok = ok && r &&
                 convertZPixmapRows(xcb_get_image_data(r.get()), size_t(xcb_get_image_data_length(r.get())),
                                    std::min(band, area.height() - y), stride, layout, image, y);
        }
        if (!ok)
            return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"the X server refused the image request"_s});
        return image;
    }

    // Root pixels of `area` at exactly its size; what lies outside the root window is opaque black.
    std::expected<QImage, ScreenGrabError> grabRoot(const QRect& area)
    {
        return readAreaWithin(area, QRect(0, 0, rootWidth, rootHeight),
                              [this](const QRect& part) { return readPixels(root, part, rootLayout); },
                              ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"the area is too large"_s});
    }

    std::optional<CursorImage> cursor()
    {
        if (!xfixes)
            return std::nullopt;
        std::optional<XfixesCursor> read = readXfixesCursor(c);
        if (!read)
            return std::nullopt;
        return std::move(read->cursor);
    }

    std::optional<int32_t> resolvedPid(xcb_window_t w)
    {
        if (!res)
            return std::nullopt;
        xcb_res_client_id_spec_t spec{w, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        auto r = xcbReply<xcb_res_query_client_ids_reply_t>(c, xcb_res_query_client_ids(c, 1, &spec), xcb_res_query_client_ids_reply);
        return r ? pidFrom(r.get()) : std::nullopt;
    }

    static std::optional<int32_t> pidFrom(xcb_res_query_client_ids_reply_t* r)
    {
        for (auto it = xcb_res_query_client_ids_ids_iterator(r); it.rem; xcb_res_client_id_value_next(&it))
            if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) && it.data->length >= 4)
                return int32_t(*xcb_res_client_id_value_value(it.data));
        return std::nullopt;
    }

    // The child of the root window that holds `w` (its frame under a reparenting window manager).
    std::optional<xcb_window_t> topLevelOf(xcb_window_t w)
    {
        for (int depth = 0; depth < 64; ++depth) {
            auto r = xcbReply<xcb_query_tree_reply_t>(c, xcb_query_tree(c, w), xcb_query_tree_reply);
            if (!r)
                return std::nullopt;
            if (r->parent == root || r->parent == XCB_NONE)
                return w;
            w = r->parent;
        }
        return std::nullopt;
    }

    bool compositorRunning()
    {
        if (compositorSelection == XCB_NONE)
            return false;
        auto r = xcbReply<xcb_get_selection_owner_reply_t>(c, xcb_get_selection_owner(c, compositorSelection),
                                                           xcb_get_selection_owner_reply);
        return r && r->owner != XCB_NONE;
    }

    std::vector<MonitorGeometry> monitors();
    QRect workArea();

    // Own windows hidden for one grab.
    struct Hidden {
        xcb_window_t window;
        xcb_window_t topLevel;
        bool managed = false;
        // What the window manager erases when the window is withdrawn (EWMH), read before.
        std::optional<std::vector<uint32_t>> netWmState;
        std::optional<uint32_t> netWmDesktop;
    };
    // The windows the options name, with those our process shows now, as the window list reads them.
    std::vector<uint32_t> windowsToHide(const GrabOptions& options, const QRect& grabbed);
    std::vector<Hidden> hide(const std::vector<uint32_t>& windows, std::chrono::milliseconds repaintWait);
    void show(const std::vector<Hidden>& hidden);

    std::vector<WindowInfo> windowList(const WindowListOptions& options);

    // `area` (root pixels) without the windows `leavesOut` picks there and without `ownWindows`:
    // the root's pixels as the compositing manager painted them, and where those windows stand
    // (with a margin for the shadow a compositor draws around them) the other top-level windows'
    // Composite pixmaps, bottom first, over the desktop's background picture (_XROOTPMAP_ID, else
    // ESETROOT_PMAP_ID, else the colour the screen shows where no window is). None when no compositing
    // manager runs or nothing left out is there, so the caller grabs the root as usual.
    // `hiddenAreas`: where windows of ours stood that were just taken down (HiddenOwnWindowAreas).
    std::optional<std::expected<QImage, ScreenGrabError>> grabWithout(const QRect& area,
                                                                      const std::function<bool(const WindowInfo&)>& leavesOut,
                                                                      const std::vector<uint32_t>& ownWindows,
                                                                      const std::vector<QRect>& hiddenAreas);
    // The root window's background picture, where a wallpaper setter named one.
    std::optional<xcb_pixmap_t> wallpaperPixmap();
    // The colour the screen shows where no window is (see uncoveredDesktopPoint); the one seen
    // last while `windows` cover the whole root, black before any was seen.
    QColor desktopColour(const std::vector<ShownTopLevel>& windows, const QRect& area);
    std::optional<QColor> lastDesktopColour;
    // Root pixels of `area` without the windows `options` leaves out. Under a compositing manager
    // our own windows are left out of the picture, not taken down: the compositor repaints what
    // lay beneath a window taken down on its own time, after the grab on a busy machine. Without
    // one they are hidden for the grab and shown again.
    std::expected<QImage, ScreenGrabError> grabScreen(const QRect& area, const GrabOptions& options)
    {
        std::vector<uint32_t> own = windowsToHide(options, area);
        if (composite && compositorRunning()) {
            // A window of ours the window manager mapped while the root was read (a panel shown a
            // moment before) is in the picture but was not in the list: read the list again, and
            // while it holds a new one, grab again without it.
            constexpr int kGrabs = 3;
            // Windows of ours just taken down may still be on the screen the compositor painted.
            std::vector<QRect> hiddenAreas;
            for (const QRect& hidden : HiddenOwnWindowAreas::current())
                if (hidden.intersects(area))
                    hiddenAreas.push_back(hidden);
            for (int grab = 1;; ++grab) {
                std::optional<std::expected<QImage, ScreenGrabError>> composed;
                if (options.leavesOut || !own.empty() || !hiddenAreas.empty())
                    composed = grabWithout(area, options.leavesOut, own, hiddenAreas);
                std::expected<QImage, ScreenGrabError> image = composed ? std::move(*composed) : grabRoot(area);
                if (!image || !options.hiddenProcess || grab == kGrabs)
                    return image;
                bool appeared = false;
                for (const uint32_t w : windowsToHide(options, area))
                    if (std::find(own.begin(), own.end(), w) == own.end()) {
                        own.push_back(w);
                        appeared = true;
                    }
                if (!appeared)
                    return image;
            }
        }
        std::vector<Hidden> hidden = hide(own, options.repaintWait);
        auto image = grabRoot(area);
        // A window of ours mapped after the list was read (a panel the program showed while the
        // grab waited for the repaint) is in the picture: hide it too and grab again.
        constexpr int kGrabs = 3;
        for (int grab = 1; image && options.hiddenProcess && grab < kGrabs; ++grab) {
            std::vector<uint32_t> appeared;
            for (const uint32_t w : windowsToHide(options, area))
                if (std::find(own.begin(), own.end(), w) == own.end()) {
                    own.push_back(w);
                    appeared.push_back(w);
                }
            std::vector<Hidden> more = hide(appeared, options.repaintWait);
            if (more.empty())
                break;
            std::move(more.begin(), more.end(), std::back_inserter(hidden));
            image = grabRoot(area);
        }
        show(hidden);
        return image;
    }
};

std::optional<xcb_pixmap_t> XcbScreenCapture::State::wallpaperPixmap()
{
    for (const int index : {aRootPixmap, aESetRootPixmap}) {
        if (atoms[size_t(index)] == XCB_ATOM_NONE)
            continue;
        auto r = xcbReply<xcb_get_property_reply_t>(c, xcb_get_property(c, 0, root, atoms[size_t(index)], XCB_ATOM_PIXMAP, 0, 1),
                                                    xcb_get_property_reply);
        if (r && r->format == 32 && xcb_get_property_value_length(r.get()) >= 4)
            if (const xcb_pixmap_t pixmap = *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(r.get())); pixmap != XCB_NONE)
                return pixmap;
    }
    return std::nullopt;
}

QColor XcbScreenCapture::State::desktopColour(const std::vector<ShownTopLevel>& windows, const QRect& area)
{
    const QRect rootRect(0, 0, rootWidth, rootHeight);
    if (const std::optional<QPoint> point = uncoveredDesktopPoint(rootRect, coveredRegions(c, shape, windows), area))
        if (auto pixel = readPixels(root, QRect(*point, QSize(1, 1)), rootLayout); pixel && !pixel->isNull())
            lastDesktopColour = QColor(pixel->pixel(0, 0));
    return lastDesktopColour.value_or(QColor(Qt::black));
}

std::optional<std::expected<QImage, ScreenGrabError>>
XcbScreenCapture::State::grabWithout(const QRect& area, const std::function<bool(const WindowInfo&)>& leavesOut,
                                     const std::vector<uint32_t>& ownWindows, const std::vector<QRect>& hiddenAreas)
{
    // Around a window left out, what a compositor may paint of it (its shadow) goes too.
    constexpr int kShadowMargin = 64;
    if (!composite || !compositorRunning())
        return std::nullopt;
    QSet<xcb_window_t> leftOut;
    if (leavesOut)
        for (const WindowInfo& w : windowList({.onScreenOnly = true, .includeDesktopElements = true}))
            if (w.frame.intersects(area) && leavesOut(w))
                if (const auto top = topLevelOf(w.windowId))
                    leftOut.insert(*top);
    for (const uint32_t w : ownWindows)
        if (const auto top = topLevelOf(w))
            leftOut.insert(*top);
    if (leftOut.isEmpty() && hiddenAreas.empty())
        return std::nullopt;

    auto tree = xcbReply<xcb_query_tree_reply_t>(c, xcb_query_tree(c, root), xcb_query_tree_reply);
    if (!tree)
        return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"the window tree could not be read"_s});
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    std::vector<xcb_get_window_attributes_cookie_t> attributeCookies;
    std::vector<xcb_get_geometry_cookie_t> geometryCookies;
    for (int i = 0; i < count; ++i) {
        attributeCookies.push_back(xcb_get_window_attributes(c, children[i]));
        geometryCookies.push_back(xcb_get_geometry(c, children[i]));
    }
    // The viewable top-level windows, bottom first, as the server stacks them.
    struct Shown {
        xcb_window_t window;
        QRect frame;
        ZPixmapLayout layout;
    };
    std::vector<Shown> shown;
    std::vector<ShownTopLevel> frames;
    QRegion patched;
    for (int i = 0; i < count; ++i) {
        auto attributes = xcbReply<xcb_get_window_attributes_reply_t>(c, attributeCookies[size_t(i)], xcb_get_window_attributes_reply);
        auto geometry = xcbReply<xcb_get_geometry_reply_t>(c, geometryCookies[size_t(i)], xcb_get_geometry_reply);
        if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE
            || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        const int border = geometry->border_width;
        const QRect frame(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
        frames.push_back({children[i], frame, frame.topLeft() + QPoint(border, border)});
        if (leftOut.contains(children[i]))
            patched += frame.adjusted(-kShadowMargin, -kShadowMargin, kShadowMargin, kShadowMargin).intersected(area);
        else
            shown.push_back({children[i], frame, layoutFor(geometry->depth, attributes->visual)});
    }
    for (const QRect& hidden : hiddenAreas)
        patched += hidden.adjusted(-kShadowMargin, -kShadowMargin, kShadowMargin, kShadowMargin).intersected(area);
    if (patched.isEmpty())
        return std::nullopt;

    std::expected<QImage, ScreenGrabError> image = grabRoot(area);
    if (!image)
        return image;
    const std::optional<xcb_pixmap_t> wallpaper = wallpaperPixmap();
    std::optional<QRect> wallpaperRect;
    if (wallpaper)
        if (auto g = xcbReply<xcb_get_geometry_reply_t>(c, xcb_get_geometry(c, *wallpaper), xcb_get_geometry_reply); g && g->depth == rootDepth)
            wallpaperRect = QRect(0, 0, g->width, g->height);
    const QColor desktop = wallpaperRect ? QColor(Qt::black) : desktopColour(frames, area);
    QPainter painter(&*image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : patched) {
        QImage canvas(rect.size(), QImage::Format_RGB32);
        if (canvas.isNull())
            return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"the area is too large"_s});
        canvas.fill(desktop);
        QPainter layers(&canvas);
        if (wallpaperRect)
            if (const QRect part = rect.intersected(*wallpaperRect); !part.isEmpty())
                if (auto pixels = readPixels(*wallpaper, part, rootLayout))
                    layers.drawImage(part.topLeft() - rect.topLeft(), *pixels);
        for (const Shown& w : shown) {
            const QRect part = w.frame.intersected(rect);
            if (part.isEmpty())
                continue;
            const xcb_pixmap_t pixmap = xcb_generate_id(c);
            std::expected<QImage, ScreenGrabError> pixels = std::unexpected(ScreenGrabError{});
            if (succeeded(c, xcb_composite_name_window_pixmap_checked(c, w.window, pixmap))) {
                pixels = readPixels(pixmap, part.translated(-w.frame.topLeft()), w.layout);
                xcb_free_pixmap(c, pixmap);
            } else {
                // Not redirected (a compositor may leave a full-screen window to the screen): it shows as it is.
                pixels = readPixels(root, part, rootLayout);
            }
            if (pixels)
                layers.drawImage(part.topLeft() - rect.topLeft(), *pixels);
        }
        layers.end();
        painter.drawImage(rect.topLeft() - area.topLeft(), canvas);
    }
    painter.end();
    xcb_flush(c);
    return image;
}

std::vector<MonitorGeometry> XcbScreenCapture::State::monitors()
{
    std::vector<MonitorGeometry> out;
    if (randr && randrMinor >= 5) {
        auto r = xcbReply<xcb_randr_get_monitors_reply_t>(c, xcb_randr_get_monitors(c, root, 1), xcb_randr_get_monitors_reply);
        if (r) {
            std::vector<std::pair<MonitorGeometry, xcb_get_atom_name_cookie_t>> pending;
            for (auto it = xcb_randr_get_monitors_monitors_iterator(r.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
                const xcb_randr_monitor_info_t* m = it.data;
                if (m->width == 0 || m->height == 0)
                    continue;
                MonitorGeometry g;
                g.pixels = QRect(m->x, m->y, m->width, m->height);
                g.primary = m->primary;
                pending.emplace_back(g, xcb_get_atom_name(c, m->name));
            }
            for (auto& [g, cookie] : pending) {
                if (auto name = xcbReply<xcb_get_atom_name_reply_t>(c, cookie, xcb_get_atom_name_reply))
                    g.name = QString::fromUtf8(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
                out.push_back(g);
            }
        }
    } else if (randr) {
        auto resources = xcbReply<xcb_randr_get_screen_resources_current_reply_t>(c, xcb_randr_get_screen_resources_current(c, root),
                                                                                   xcb_randr_get_screen_resources_current_reply);
        auto primary = xcbReply<xcb_randr_get_output_primary_reply_t>(c, xcb_randr_get_output_primary(c, root),
                                                                      xcb_randr_get_output_primary_reply);
        if (resources) {
            const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
            const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
            for (int i = 0; i < count; ++i) {
                auto info = xcbReply<xcb_randr_get_output_info_reply_t>(
                    c, xcb_randr_get_output_info(c, outputs[i], resources->config_timestamp), xcb_randr_get_output_info_reply);
                if (!info || info->crtc == XCB_NONE || info->connection != XCB_RANDR_CONNECTION_CONNECTED)
                    continue;
                auto crtc = xcbReply<xcb_randr_get_crtc_info_reply_t>(
                    c, xcb_randr_get_crtc_info(c, info->crtc, resources->config_timestamp), xcb_randr_get_crtc_info_reply);
                if (!crtc || crtc->width == 0 || crtc->height == 0)
                    continue;
                MonitorGeometry g;
                g.name = QString::fromUtf8(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
                                           xcb_randr_get_output_info_name_length(info.get()));
                g.pixels = QRect(crtc->x, crtc->y, crtc->width, crtc->height);
                g.primary = primary && primary->output == outputs[i];
                // Clones show the same picture: one display.
                if (std::none_of(out.begin(), out.end(), [&](const MonitorGeometry& o) { return o.pixels == g.pixels; }))
                    out.push_back(g);
                else if (g.primary)
                    std::find_if(out.begin(), out.end(), [&](const MonitorGeometry& o) { return o.pixels == g.pixels; })->primary = true;
            }
        }
    }
    if (out.empty())
        out.push_back({u"screen"_s, QRect(0, 0, rootWidth, rootHeight), {}, true});

    const QRect work = workArea();
    for (MonitorGeometry& m : out)
        m.workArea = work.intersected(m.pixels);
    return out;
}

QRect XcbScreenCapture::State::workArea()
{
    auto areaCookie = getProperty(c, root, atoms[aWorkArea]);
    auto deskCookie = getProperty(c, root, atoms[aCurrentDesktop], 1);
    auto area = xcbReply<xcb_get_property_reply_t>(c, areaCookie, xcb_get_property_reply);
    auto desk = xcbReply<xcb_get_property_reply_t>(c, deskCookie, xcb_get_property_reply);
    const std::vector<uint32_t> values = propertyCardinals(area.get());
    const std::vector<uint32_t> current = propertyCardinals(desk.get());
    size_t index = current.empty() ? 0 : current.front();
    if ((index + 1) * 4 > values.size())
        index = 0;
    if (values.size() < 4)
        return {};
    return QRect(int(values[index * 4]), int(values[index * 4 + 1]), int(values[index * 4 + 2]), int(values[index * 4 + 3]));
}

std::vector<uint32_t> XcbScreenCapture::State::windowsToHide(const GrabOptions& options, const QRect& grabbed)
{
    std::vector<uint32_t> windows = options.hiddenWindows;
    if (!options.hiddenProcess)
        return windows;
    const int32_t ownPid = int32_t(getpid());
    if (*options.hiddenProcess != ownPid) {
        qCWarning(lcXcbCapture) << "not hiding the windows of process" << *options.hiddenProcess << "for a grab";
        return windows;
    }
    // Read now, not earlier: a window shown a moment ago (a toast) is left out too. Windows away
    // from the kept pixels stay, so an overlay on another display, or the chrome around a kept
    // area, does not flicker.
    const QRect kept = options.hiddenProcessArea ? options.hiddenProcessArea->intersected(grabbed) : grabbed;
    if (kept.isEmpty())
        return windows;
    for (const WindowInfo& w : windowList({}))
        if (w.ownerPid == ownPid && w.frame.intersects(kept)
            && std::find(windows.begin(), windows.end(), w.windowId) == windows.end())
            windows.push_back(w.windowId);
    return windows;
}

std::vector<XcbScreenCapture::State::Hidden> XcbScreenCapture::State::hide(const std::vector<uint32_t>& windows,
                                                                            std::chrono::milliseconds repaintWait)
{
    std::vector<Hidden> hidden;
    const int32_t ownPid = int32_t(getpid());
    for (const uint32_t w : windows) {
        auto attributes = xcbReply<xcb_get_window_attributes_reply_t>(c, xcb_get_window_attributes(c, w), xcb_get_window_attributes_reply);
        // Not on screen (minimised, on another desktop): nothing to hide, and nothing to lose by withdrawing it.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        // Only this process's windows: the server knows which client made each window.
        std::optional<int32_t> pid = resolvedPid(w);
        if (!pid) {
            auto r = xcbReply<xcb_get_property_reply_t>(c, getProperty(c, w, atoms[aWmPid], 1), xcb_get_property_reply);
            const auto values = propertyCardinals(r.get());
            if (!values.empty())
                pid = int32_t(values.front());
        }
        if (pid != ownPid) {
            qCWarning(lcXcbCapture) << "not hiding window" << Qt::hex << w << "of another program for a grab";
            continue;
        }
        const std::optional<xcb_window_t> top = topLevelOf(w);
        auto stateCookie = getProperty(c, w, atoms[aWmState], 2);
        auto netStateCookie = getProperty(c, w, atoms[aWindowState], 64);
        auto desktopCookie = getProperty(c, w, atoms[aDesktop], 1);
        auto state = xcbReply<xcb_get_property_reply_t>(c, stateCookie, xcb_get_property_reply);
        auto netState = xcbReply<xcb_get_property_reply_t>(c, netStateCookie, xcb_get_property_reply);
        auto desktop = xcbReply<xcb_get_property_reply_t>(c, desktopCookie, xcb_get_property_reply);
        Hidden h{w, top.value_or(w), false, std::nullopt, std::nullopt};
        h.managed = state && state->type != XCB_ATOM_NONE;
        if (h.managed) {
            // Above, sticky, out of the task bar: the state the window manager keeps only while it manages the window.
            if (netState && netState->type == XCB_ATOM_ATOM && netState->format == 32)
                h.netWmState = propertyCardinals(netState.get());
            if (const auto values = propertyCardinals(desktop.get()); !values.empty())
                h.netWmDesktop = values.front();
        }
        xcb_unmap_window(c, w);
        if (h.managed) {
            // ICCCM 4.1.4: a client withdraws a managed window with a synthetic UnmapNotify to the root.
            char event[32] = {};
            auto* unmap = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
            unmap->response_type = XCB_UNMAP_NOTIFY;
            unmap->event = root;
            unmap->window = w;
            xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, event);
        }
        hidden.push_back(std::move(h));
    }
    if (hidden.empty())
        return hidden;
    roundTrip(c);

    // The window manager takes the frames down and lets go of the windows on its own time; wait
    // until it has. It erases WM_STATE (or sets it to withdrawn) after the state it drops, so once
    // that is done, the state written back at show time is not erased behind it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    for (;;) {
        bool allGone = true;
        for (const Hidden& h : hidden) {
            auto a = xcbReply<xcb_get_window_attributes_reply_t>(c, xcb_get_window_attributes(c, h.topLevel),
                                                                 xcb_get_window_attributes_reply);
            if (a && a->map_state == XCB_MAP_STATE_VIEWABLE)
                allGone = false;
            if (h.managed) {
                auto s = xcbReply<xcb_get_property_reply_t>(c, getProperty(c, h.window, atoms[aWmState], 2), xcb_get_property_reply);
                const auto values = propertyCardinals(s.get());
                if (s && s->type != XCB_ATOM_NONE && !values.empty() && values.front() != 0 /* WithdrawnState */)
                    allGone = false;
            }
        }
        if (allGone || std::chrono::steady_clock::now() > deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (repaintWait.count() > 0)
        std::this_thread::sleep_for(repaintWait);
    return hidden;
}

void XcbScreenCapture::State::show(const std::vector<Hidden>& hidden)
{
    for (const Hidden& h : hidden) {
        // A withdrawn window's state is read by the window manager when it is mapped again.
        if (h.netWmState)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, h.window, atoms[aWindowState], XCB_ATOM_ATOM, 32,
                                uint32_t(h.netWmState->size()), h.netWmState->data());
        if (h.netWmDesktop)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, h.window, atoms[aDesktop], XCB_ATOM_CARDINAL, 32, 1,
                                &*h.netWmDesktop);
        xcb_map_window(c, h.window);
    }
    if (!hidden.empty())
        roundTrip(c);
}

std::vector<WindowInfo> XcbScreenCapture::State::windowList(const WindowListOptions& options)
{
    // The root's children in stacking order, bottom first: frames of managed windows and
    // override-redirect windows interleaved exactly as the server stacks them.
    auto tree = xcbReply<xcb_query_tree_reply_t>(c, xcb_query_tree(c, root), xcb_query_tree_reply);
    if (!tree)
        return {};
    const xcb_window_t* childrenData = xcb_query_tree_children(tree.get());
    const std::vector<xcb_window_t> children(childrenData, childrenData + xcb_query_tree_children_length(tree.get()));

    auto stackingCookie = getProperty(c, root, atoms[aClientListStacking], 65536);
    auto listCookie = getProperty(c, root, atoms[aClientList], 65536);
    auto stackingReply = xcbReply<xcb_get_property_reply_t>(c, stackingCookie, xcb_get_property_reply);
    auto listReply = xcbReply<xcb_get_property_reply_t>(c, listCookie, xcb_get_property_reply);
    std::vector<uint32_t> clients = propertyCardinals(stackingReply.get());
    if (clients.empty())
        clients = propertyCardinals(listReply.get());
    const bool hasWindowManager = stackingReply && stackingReply->type != XCB_ATOM_NONE;

    // Each managed client's top-level frame.
    QHash<xcb_window_t, xcb_window_t> clientOfTop;
    for (const uint32_t client : clients)
        if (const auto top = topLevelOf(client))
            clientOfTop.insert(*top, client);

    std::vector<xcb_get_window_attributes_cookie_t> attributeCookies;
    attributeCookies.reserve(children.size());
    for (const xcb_window_t child : children)
        attributeCookies.push_back(xcb_get_window_attributes(c, child));

    struct Entry {
        xcb_window_t window;
        xcb_window_t top;
        bool managed;
        bool overrideRedirect;
    };
    std::vector<Entry> entries;
    QSet<xcb_window_t> placed;
    for (size_t i = children.size(); i-- > 0;) {
        auto a = xcbReply<xcb_get_window_attributes_reply_t>(c, attributeCookies[i], xcb_get_window_attributes_reply);
        const xcb_window_t child = children[i];
        if (auto it = clientOfTop.constFind(child); it != clientOfTop.constEnd()) {
            entries.push_back({*it, child, true, false});
            placed.insert(*it);
            continue;
        }
        if (!a || a->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        // Unmapped override-redirect windows are helpers and hidden menus, not windows to list.
        if (a->override_redirect && a->map_state == XCB_MAP_STATE_VIEWABLE)
            entries.push_back({child, child, false, true});
        else if (!hasWindowManager && !a->override_redirect)
            entries.push_back({child, child, false, false});
    }
    for (size_t i = clients.size(); i-- > 0;)
        if (!placed.contains(clients[i]))
            entries.push_back({clients[i], clients[i], true, false});

    // Ask everything at once, then read the answers.
    struct Pending {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry, topGeometry;
        xcb_translate_coordinates_cookie_t position;
        xcb_get_property_cookie_t netName, name, wmClass, pid, type, state, extents, gtkExtents, opacity, topOpacity;
        xcb_res_query_client_ids_cookie_t res;
    };
    std::vector<Pending> pending;
    pending.reserve(entries.size());
    for (const Entry& e : entries) {
        Pending p{};
        p.attributes = xcb_get_window_attributes(c, e.window);
        p.geometry = xcb_get_geometry(c, e.window);
        p.topGeometry = xcb_get_geometry(c, e.top);
        p.position = xcb_translate_coordinates(c, e.window, root, 0, 0);
        p.netName = getProperty(c, e.window, atoms[aWmName]);
        p.name = getProperty(c, e.window, XCB_ATOM_WM_NAME);
        p.wmClass = getProperty(c, e.window, XCB_ATOM_WM_CLASS);
        p.pid = getProperty(c, e.window, atoms[aWmPid], 1);
        p.type = getProperty(c, e.window, atoms[aWindowType], 32);
        p.state = getProperty(c, e.window, atoms[aWindowState], 32);
        p.extents = getProperty(c, e.window, atoms[aFrameExtents], 4);
        p.gtkExtents = getProperty(c, e.window, atoms[aGtkFrameExtents], 4);
        p.opacity = getProperty(c, e.window, atoms[aOpacity], 1);
        p.topOpacity = getProperty(c, e.top, atoms[aOpacity], 1);
        if (res) {
            xcb_res_client_id_spec_t spec{e.window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
            p.res = xcb_res_query_client_ids(c, 1, &spec);
        }
        pending.push_back(p);
    }

    std::vector<WindowInfo> out;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        Pending& p = pending[i];
        auto property = [&](xcb_get_property_cookie_t cookie) {
            return xcbReply<xcb_get_property_reply_t>(c, cookie, xcb_get_property_reply);
        };
        auto attributes = xcbReply<xcb_get_window_attributes_reply_t>(c, p.attributes, xcb_get_window_attributes_reply);
        auto geometry = xcbReply<xcb_get_geometry_reply_t>(c, p.geometry, xcb_get_geometry_reply);
        auto topGeometry = xcbReply<xcb_get_geometry_reply_t>(c, p.topGeometry, xcb_get_geometry_reply);
        auto position = xcbReply<xcb_translate_coordinates_reply_t>(c, p.position, xcb_translate_coordinates_reply);
        auto netName = property(p.netName), name = property(p.name), wmClass = property(p.wmClass), pid = property(p.pid);
        auto type = property(p.type), state = property(p.state), extents = property(p.extents), gtkExtents = property(p.gtkExtents);
        auto opacity = property(p.opacity), topOpacity = property(p.topOpacity);
        XcbReply<xcb_res_query_client_ids_reply_t> resReply(nullptr, &std::free);
        if (res)
            resReply = xcbReply<xcb_res_query_client_ids_reply_t>(c, p.res, xcb_res_query_client_ids_reply);
        // Gone while we were asking.
        if (!attributes || !geometry || !position || !topGeometry)
            continue;

        WindowInfo info;
        info.windowId = e.window;

        std::vector<QString> typeNames, stateNames;
        for (const uint32_t atom : propertyCardinals(type.get()))
            typeNames.push_back(atomNames.value(atom));
        for (const uint32_t atom : propertyCardinals(state.get()))
            stateNames.push_back(atomNames.value(atom));
        info.layer = layerForWindow(typeNames, stateNames, e.overrideRedirect);
        info.isDesktopElement = info.layer == WindowLayer::desktop;
        const bool minimised = std::find(stateNames.begin(), stateNames.end(), u"_NET_WM_STATE_HIDDEN"_s) != stateNames.end();
        info.isOnScreen = attributes->map_state == XCB_MAP_STATE_VIEWABLE && !minimised;

        if (!e.managed) {
            // The window itself is the top level; its outer edge includes the border.
            const int border = topGeometry->border_width;
            info.frame = QRect(topGeometry->x, topGeometry->y, topGeometry->width + 2 * border, topGeometry->height + 2 * border);
        } else {
            const QRect client(position->dst_x, position->dst_y, geometry->width, geometry->height);
            const std::vector<uint32_t> ext = propertyCardinals(extents.get());
            if (ext.size() >= 4)
                info.frame = client.adjusted(-int(ext[0]), -int(ext[2]), int(ext[1]), int(ext[3]));
            else if (e.top != e.window)
                info.frame = QRect(topGeometry->x, topGeometry->y, topGeometry->width + 2 * topGeometry->border_width,
                                   topGeometry->height + 2 * topGeometry->border_width);
            else
                info.frame = client;
        }
        // Client-side decorations draw their shadow inside the window; the window ends where the shadow begins.
        if (const std::vector<uint32_t> gtk = propertyCardinals(gtkExtents.get()); gtk.size() >= 4) {
            const QRect inner = info.frame.adjusted(int(gtk[0]), int(gtk[2]), -int(gtk[1]), -int(gtk[3]));
            if (inner.isValid())
                info.frame = inner;
        }

        std::vector<uint32_t> alpha = propertyCardinals(opacity.get());
        if (alpha.empty())
            alpha = propertyCardinals(topOpacity.get());
        if (!alpha.empty())
            info.alpha = double(alpha.front()) / double(0xffffffffu);

        // The server's word for the owning process first; _NET_WM_PID is what the client claims.
        if (resReply)
            info.ownerPid = pidFrom(resReply.get());
        if (!info.ownerPid)
            if (const std::vector<uint32_t> claimed = propertyCardinals(pid.get()); !claimed.empty())
                info.ownerPid = int32_t(claimed.front());

        const QByteArray cls = propertyBytes(wmClass.get());
        if (!cls.isEmpty()) {
            const QList<QByteArray> parts = cls.split('\0');
            const QByteArray klass = parts.size() >= 2 && !parts[1].isEmpty() ? parts[1] : parts[0];
            info.ownerName = QString::fromUtf8(klass);
        }

        if (netName && netName->type == atoms[aUtf8String])
            info.title = QString::fromUtf8(propertyBytes(netName.get()));
        else if (name && name->type == XCB_ATOM_STRING)
            info.title = QString::fromLatin1(propertyBytes(name.get()));
        else if (name && name->type != XCB_ATOM_NONE)
            info.title = QString::fromUtf8(propertyBytes(name.get()));

        if (options.onScreenOnly && !info.isOnScreen)
            continue;
        if (!options.includeDesktopElements && info.isDesktopElement)
            continue;
        out.push_back(std::move(info));
    }
    return out;
}

XcbScreenCapture::XcbScreenCapture() : XcbScreenCapture(Options{}) {}

XcbScreenCapture::XcbScreenCapture(Options options) : d(std::make_unique<State>())
{
    d->options = std::move(options);
    d->scale = d->options.scaleFactor.value_or(x11ScaleFactor());
    d->framePages = std::make_unique<FramePagePool>(d->options.framePagesIdleRelease);
    d->connect();
    d->makeIdleRelease(d->options.sharedMemoryIdleRelease);
}

XcbScreenCapture::~XcbScreenCapture() = default;

bool XcbScreenCapture::isConnected() const
{
    return d->c != nullptr;
}

bool XcbScreenCapture::usesSharedMemory() const
{
    std::lock_guard lock(d->mutex);
    return d->shm;
}

std::expected<ScreenTopology, ScreenGrabError> XcbScreenCapture::currentTopology()
{
    // Qt's screens may only be asked on the GUI thread; other threads use the last answer.
    std::optional<double> scale;
    if (!d->options.scaleFactor && QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        scale = x11ScaleFactor();
    std::lock_guard lock(d->mutex);
    if (scale)
        d->scale = *scale;
    if (!d->c)
        return std::unexpected(unavailable());
    d->drainEvents();
    return ScreenTopology::fromMonitors(d->monitors(), d->scale);
}

std::expected<QImage, ScreenGrabError> XcbScreenCapture::grabArea(const QRect& rootPixels, const GrabOptions& options)
{
    if (rootPixels.isEmpty())
        return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"the area is empty"_s});
    std::lock_guard lock(d->mutex);
    if (!d->c)
        return std::unexpected(unavailable());
    d->drainEvents();
    auto image = d->grabScreen(rootPixels, options);
    if (image && options.showCursor)
        if (const auto cursor = d->cursor())
            compositeCursor(*image, rootPixels.topLeft(), *cursor);
    return image;
}

std::expected<std::vector<DisplayImage>, ScreenGrabError> XcbScreenCapture::grabDisplays(const std::vector<uint32_t>& displayIds,
                                                                                         const GrabOptions& options)
{
    std::lock_guard lock(d->mutex);
    if (!d->c)
        return std::unexpected(unavailable());
    d->drainEvents();
    const ScreenTopology topology = ScreenTopology::fromMonitors(d->monitors(), d->scale);
    std::vector<DisplayInfo> wanted;
    if (displayIds.empty())
        wanted = topology.displays();
    for (const uint32_t id : displayIds) {
        const DisplayInfo* display = topology.display(id);
        if (!display)
            return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::displayNotFound, u"no display %1"_s.arg(id)});
        wanted.push_back(*display);
    }
    QRect bounds;
    for (const DisplayInfo& display : wanted)
        bounds |= display.pixelGeometry;

    auto image = d->grabScreen(bounds, options);
    if (!image)
        return std::unexpected(image.error());

    const std::optional<CursorImage> cursor = options.showCursor ? d->cursor() : std::nullopt;
    std::vector<DisplayImage> out;
    for (const DisplayInfo& display : wanted) {
        QImage part = display.pixelGeometry == bounds ? *image : image->copy(display.pixelGeometry.translated(-bounds.topLeft()));
        if (cursor)
            compositeCursor(part, display.pixelGeometry.topLeft(), *cursor);
        out.push_back({display, std::move(part)});
    }
    return out;
}

bool XcbScreenCapture::canGrabWindowsAlone()
{
    std::lock_guard lock(d->mutex);
    return d->c && d->composite && d->compositorRunning();
}

std::expected<QImage, ScreenGrabError> XcbScreenCapture::grabWindow(uint32_t windowId, const GrabOptions& options)
{
    std::lock_guard lock(d->mutex);
    if (!d->c)
        return std::unexpected(unavailable());
    d->drainEvents();
    xcb_connection_t* c = d->c;
    if (!d->composite || !d->compositorRunning())
        return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::notAvailable, u"no compositing manager runs"_s});
    const std::optional<xcb_window_t> top = d->topLevelOf(windowId);
    if (!top)
        return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::windowNotFound, u"no window %1"_s.arg(windowId)});
    auto attributes = xcbReply<xcb_get_window_attributes_reply_t>(c, xcb_get_window_attributes(c, *top), xcb_get_window_attributes_reply);
    auto geometry = xcbReply<xcb_get_geometry_reply_t>(c, xcb_get_geometry(c, *top), xcb_get_geometry_reply);
    if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::windowNotFound, u"window %1 is not shown"_s.arg(windowId)});

    // The pixmap holds the whole window with its border, as the compositing manager paints it.
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    if (!succeeded(c, xcb_composite_name_window_pixmap_checked(c, *top, pixmap)))
        return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::notAvailable, u"window %1 is not redirected"_s.arg(windowId)});
    const int border = geometry->border_width;
    const QRect area(0, 0, geometry->width + 2 * border, geometry->height + 2 * border);
    auto image = d->readPixels(pixmap, area, d->layoutFor(geometry->depth, attributes->visual));
    xcb_free_pixmap(c, pixmap);
    xcb_flush(c);
    if (image && options.showCursor)
        if (const auto cursor = d->cursor())
            compositeCursor(*image, QPoint(geometry->x, geometry->y), *cursor);
    return image;
}

std::vector<WindowInfo> XcbScreenCapture::windows(const WindowListOptions& options)
{
    std::lock_guard lock(d->mutex);
    if (!d->c)
        return {};
    d->drainEvents();
    return d->windowList(options);
}

std::optional<uint32_t> XcbScreenCapture::activeWindow()
{
    std::lock_guard lock(d->mutex);
    if (!d->c)
        return std::nullopt;
    d->drainEvents();
    auto r = xcbReply<xcb_get_property_reply_t>(d->c, getProperty(d->c, d->root, d->atoms[aActiveWindow], 1), xcb_get_property_reply);
    const std::vector<uint32_t> values = propertyCardinals(r.get());
    if (values.empty() || values.front() == XCB_NONE)
        return std::nullopt;
    return values.front();
}

void XcbScreenCapture::releaseKeptMemory()
{
    std::lock_guard lock(d->mutex);
    if (d->c)
        d->releaseSegment();
    if (d->framePages)
        d->framePages->clear();
}

std::optional<CursorImage> XcbScreenCapture::cursorImage()
{
    std::lock_guard lock(d->mutex);
    if (!d->c)
        return std::nullopt;
    return d->cursor();
}

bool XcbScreenCapturePermission::preflight()
{
    const QByteArray name = m_displayName.toLocal8Bit();
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screenNumber);
    bool granted = false;
    if (!xcb_connection_has_error(c)) {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (it.data) {
            auto cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, it.data->root, 0, 0, 1, 1, ~0u);
            granted = bool(xcbReply<xcb_get_image_reply_t>(c, cookie, xcb_get_image_reply));
        }
    }
    xcb_disconnect(c);
    return granted;
}
