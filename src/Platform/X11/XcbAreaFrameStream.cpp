#include "Platform/X11/XcbAreaFrameStream.h"

#include "Platform/CursorImage.h"
#include "Platform/Core/ProcessMemory.h"
#include "Platform/X11/UncoveredDesktop.h"
#include "Platform/X11/X11Connection.h"
#include "Platform/X11/XcbImageReading.h"
#include "Platform/X11/ZPixmap.h"

#include <xcb/composite.h>
#include <xcb/res.h>
#include <xcb/shape.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <QHash>
#include <QPainter>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

xcb_atom_t areaAtom(xcb_connection_t* c, const QByteArray& name)
{
    auto r = xcbReply<xcb_intern_atom_reply_t>(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), xcb_intern_atom_reply);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

MediaDeviceError areaX11Error(int code, QString description)
{
    return {MediaDeviceError::Domain::x11, code, std::move(description)};
}

// One top-level window of the root, as stacked now.
struct StackedWindow {
    xcb_window_t top = XCB_NONE;
    xcb_window_t client = XCB_NONE;
    QRect rect;  // root pixels, border included
    QPoint origin;  // inside the border
    uint8_t depth = 0;
    xcb_visualid_t visual = 0;
};

// Shared-memory segments of a whole frame each, lent out as the frames' own pixels and taken back
// when a frame goes. A frame may outlive its stream: its segment is then only detached here, the
// server's side having gone with the connection.
struct FrameSegmentPool {
    std::mutex mutex;
    std::vector<std::unique_ptr<XcbSharedSegment>> free;
    size_t lent = 0;
    bool closed = false;
};

struct LentFrameSegment {
    std::shared_ptr<FrameSegmentPool> pool;
    std::unique_ptr<XcbSharedSegment> segment;
};

void returnFrameSegment(void* info)
{
    const std::unique_ptr<LentFrameSegment> lent(static_cast<LentFrameSegment*>(info));
    std::lock_guard lock(lent->pool->mutex);
    --lent->pool->lent;
    if (!lent->pool->closed)
        lent->pool->free.push_back(std::move(lent->segment));
}

} // namespace

class XcbAreaFrameStream final : public AreaFrameStream {
public:
    XcbAreaFrameStream(xcb_connection_t* connection, int screenNumber, AreaFrameStreamConfiguration configuration);
    ~XcbAreaFrameStream() override;

    std::expected<void, MediaDeviceError> start(FrameHandler onFrame, EndHandler onEnd, NoticeHandler onNotice) override;
    void holdFirstFrameUntilGone(std::vector<uint32_t> windows) override;
    void setFilter(AreaFrameFilter filter) override;
    void stop() override;
    AreaFrameStreamStatistics statistics() const override { return {m_delivered.load(), m_dropped.load(), m_missed.load()}; }

private:
    void grabLoop();
    bool waitForLeavingWindows();
    bool sleepUnlessStopping(std::chrono::steady_clock::time_point until);
    bool fadingWindowsMeetArea() const;
    void deliveryLoop();
    std::expected<QImage, MediaDeviceError> grabFrame();
    std::expected<QImage, MediaDeviceError> readPixels(xcb_drawable_t drawable, const QRect& area, const ZPixmapLayout& layout);
    std::optional<std::expected<QImage, MediaDeviceError>> readRootInPlace(const QRect& area);
    bool readsRootInPlace() const;
    std::expected<QImage, MediaDeviceError> composeFrame(const std::vector<StackedWindow>& stack, bool includeOnly);
    // The colour the screen shows where no window of `stack` is (see uncoveredDesktopPoint); the
    // one seen last while they cover the whole root, black before any was seen.
    QColor desktopColour(const std::vector<StackedWindow>& stack, const QRect& area);
    std::vector<StackedWindow> stackedWindows();
    std::optional<int32_t> processOf(xcb_window_t client);
    bool isDrawn(const StackedWindow& window);
    bool compositorRunning();
    void drawCursor(QImage& image);
    void readEvents();
    ZPixmapLayout layoutFor(uint8_t depth, xcb_visualid_t visual) const { return zPixmapLayoutFor(xcb_get_setup(m_c), depth, visual); }
    int bytesPerLine(int width, const ZPixmapLayout& layout) const { return zPixmapBytesPerLine(xcb_get_setup(m_c), width, layout); }
    bool ensureSegment(size_t bytes);
    void warmFramePages();
    void notice(AreaFrameStreamNotice notice);

    xcb_connection_t* m_c;
    AreaFrameStreamConfiguration m_config;
    xcb_window_t m_root = XCB_NONE;
    QRect m_rootRect;
    ZPixmapLayout m_rootLayout;
    xcb_atom_t m_compositorSelection = XCB_NONE, m_clientList = XCB_NONE, m_rootPixmap = XCB_NONE;
    std::optional<QColor> m_lastDesktopColour;  // grab thread
    bool m_shm = false, m_composite = false, m_xfixes = false, m_res = false, m_shape = false;
    uint8_t m_xfixesEvent = 0;

    XcbSharedSegment m_segment;
    // For a consumer of the colour alone, the root's pixels of the area are read straight into a
    // segment of this pool that the frame then keeps, where the root's layout is the frames' own:
    // no copy, no pass to make the alpha opaque. At most this many frames at once; those beyond
    // are copied out of m_segment. (A copy into huge pages still has its use for other consumers:
    // reading a frame in its shared segment's small pages costs its reader a little more.)
    std::shared_ptr<FrameSegmentPool> m_frameSegments = std::make_shared<FrameSegmentPool>();
    size_t m_frameSegmentLimit = 0;
    // The frames' pages, back from the writer for the next grab: a fresh mapping per frame would
    // have the kernel find, fault in and zero a whole frame each tick.
    static constexpr size_t kFramePageBytes = size_t(256) << 20;
    FramePagePool m_framePages{std::chrono::seconds(10), kFramePageBytes};

    // Grab thread only.
    AreaFrameFilter m_filter;
    QSet<uint32_t> m_included, m_excluded, m_excepted;
    QSet<int32_t> m_excludedProcesses;
    QHash<xcb_window_t, xcb_window_t> m_topOfClient;
    QHash<xcb_window_t, std::optional<int32_t>> m_processOfClient;
    std::optional<CursorImage> m_cursor;
    uint32_t m_cursorSerial = 0;
    bool m_cursorChanged = true;
    QSet<int> m_noticesGiven;
    // Where our windows were just taken down, and until when a compositor may still paint them
    // fading out: frames meeting them are composed from the windows' own pixmaps until then.
    std::vector<QRect> m_fadingRects;
    std::chrono::steady_clock::time_point m_fadingUntil;

    std::mutex m_filterMutex;
    std::optional<AreaFrameFilter> m_pendingFilter;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<ScreenFrame> m_queue;
    bool m_stopping = false;
    bool m_started = false;
    std::vector<uint32_t> m_leavingWindows;
    FrameHandler m_onFrame;
    EndHandler m_onEnd;
    NoticeHandler m_onNotice;
    std::thread m_grabThread, m_deliveryThread;
    std::thread m_warmThread;  // the frames' first pages, made ready from opening to starting
    std::atomic<uint64_t> m_delivered{0}, m_dropped{0}, m_missed{0};
};

XcbAreaFrameStream::XcbAreaFrameStream(xcb_connection_t* connection, int screenNumber, AreaFrameStreamConfiguration configuration)
    : m_c(connection), m_config(std::move(configuration))
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    m_root = it.data->root;
    m_rootRect = QRect(0, 0, it.data->width_in_pixels, it.data->height_in_pixels);
    m_rootLayout = layoutFor(it.data->root_depth, it.data->root_visual);

    auto present = [&](xcb_extension_t* ext) {
        const xcb_query_extension_reply_t* data = xcb_get_extension_data(m_c, ext);
        return data && data->present;
    };
    if (present(&xcb_shm_id))
        m_shm = bool(xcbReply<xcb_shm_query_version_reply_t>(m_c, xcb_shm_query_version(m_c), xcb_shm_query_version_reply));
    if (present(&xcb_composite_id))
        if (auto r = xcbReply<xcb_composite_query_version_reply_t>(m_c, xcb_composite_query_version(m_c, 0, 4),
                                                                   xcb_composite_query_version_reply))
            m_composite = r->major_version > 0 || r->minor_version >= 2;
    if (present(&xcb_xfixes_id))
        if (xcbReply<xcb_xfixes_query_version_reply_t>(m_c, xcb_xfixes_query_version(m_c, 4, 0), xcb_xfixes_query_version_reply)) {
            m_xfixes = true;
            m_xfixesEvent = xcb_get_extension_data(m_c, &xcb_xfixes_id)->first_event;
            xcb_xfixes_select_cursor_input(m_c, m_root, XCB_XFIXES_CURSOR_NOTIFY_MASK_DISPLAY_CURSOR);
        }
    if (present(&xcb_res_id))
        if (auto r = xcbReply<xcb_res_query_version_reply_t>(m_c, xcb_res_query_version(m_c, 1, 2), xcb_res_query_version_reply))
            m_res = r->server_major > 1 || r->server_minor >= 2;
    m_shape = present(&xcb_shape_id);
    m_compositorSelection = areaAtom(m_c, "_NET_WM_CM_S" + QByteArray::number(screenNumber));
    m_clientList = areaAtom(m_c, "_NET_CLIENT_LIST");
    m_rootPixmap = areaAtom(m_c, "_XROOTPMAP_ID");
    xcb_flush(m_c);
    m_pendingFilter = m_config.filter;
    // Between opening and starting; start() waits for what is left.
    m_warmThread = std::thread([this] { warmFramePages(); });
}

XcbAreaFrameStream::~XcbAreaFrameStream()
{
    if (m_warmThread.joinable())
        m_warmThread.join();
    stop();
    m_segment.release(m_c);
    {
        std::lock_guard lock(m_frameSegments->mutex);
        m_frameSegments->closed = true;
        for (const std::unique_ptr<XcbSharedSegment>& segment : m_frameSegments->free)
            segment->release(m_c);
        m_frameSegments->free.clear();
    }
    xcb_disconnect(m_c);
}

std::expected<void, MediaDeviceError> XcbAreaFrameStream::start(FrameHandler onFrame, EndHandler onEnd, NoticeHandler onNotice)
{
    std::lock_guard lock(m_mutex);
    if (m_started)
        return std::unexpected(areaX11Error(0, u"the frame stream was already started"_s));
    if (const int error = xcb_connection_has_error(m_c))
        return std::unexpected(areaX11Error(error, u"the connection to the X display broke"_s));
    m_started = true;
    if (m_warmThread.joinable())
        m_warmThread.join();
    m_onFrame = std::move(onFrame);
    m_onEnd = std::move(onEnd);
    m_onNotice = std::move(onNotice);
    m_deliveryThread = std::thread([this] { deliveryLoop(); });
    m_grabThread = std::thread([this] { grabLoop(); });
    return {};
}

void XcbAreaFrameStream::holdFirstFrameUntilGone(std::vector<uint32_t> windows)
{
    std::lock_guard lock(m_mutex);
    if (!m_started)
        m_leavingWindows = std::move(windows);
}

void XcbAreaFrameStream::setFilter(AreaFrameFilter filter)
{
    std::lock_guard lock(m_filterMutex);
    m_pendingFilter = std::move(filter);
}

void XcbAreaFrameStream::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_grabThread.joinable())
        m_grabThread.join();
    if (m_deliveryThread.joinable())
        m_deliveryThread.join();
    std::lock_guard lock(m_mutex);
    m_queue.clear();
}

void XcbAreaFrameStream::notice(AreaFrameStreamNotice which)
{
    if (m_noticesGiven.contains(int(which)))
        return;
    m_noticesGiven.insert(int(which));
    if (m_onNotice)
        m_onNotice(which);
}

// The shared segment and the pages of the frames in flight while the consumer keeps up (the one
// being grabbed and the one being handed over: the movie writer keeps none past its call), made
// and written once before the first tick: fresh pages of a large frame cost a grab its tick while
// the kernel finds and zeroes them, and the first frame starts the movie. Frames that wait in the
// queue get fresh pages, kept in the pool from then on.
void XcbAreaFrameStream::warmFramePages()
{
    constexpr int kFramesInFlight = 2;
    const QSize size = m_config.sourcePixels.size();
    const size_t frameBytes = size_t(bytesPerLine(size.width(), m_rootLayout)) * size_t(std::max(0, size.height()));
    if (frameBytes == 0)
        return;
    m_frameSegmentLimit = std::max<size_t>(kFramesInFlight, kFramePageBytes / frameBytes);
    if (readsRootInPlace()) {
        std::vector<std::unique_ptr<XcbSharedSegment>> made;
        for (int i = 0; i < kFramesInFlight; ++i) {
            auto segment = std::make_unique<XcbSharedSegment>();
            if (segment->ensure(m_c, frameBytes) != XcbSharedSegment::Result::ready)
                break;
            // In one call rather than a fault a page: the segment's pages are small ones.
            if (!populatePages(segment->address(), frameBytes, PageUse::writing))
                std::memset(segment->address(), 0, frameBytes);
            made.push_back(std::move(segment));
        }
        std::lock_guard lock(m_frameSegments->mutex);
        for (std::unique_ptr<XcbSharedSegment>& segment : made)
            m_frameSegments->free.push_back(std::move(segment));
        if (!made.empty())
            return;
    }
    if (m_shm && ensureSegment(frameBytes))
        std::memset(m_segment.address(), 0, frameBytes);
    std::vector<QImage> frames;
    for (int i = 0; i < kFramesInFlight && frameBytes * size_t(i + 1) <= kFramePageBytes; ++i) {
        QImage frame = m_framePages.image(size, imageFormatFor(m_rootLayout));
        if (frame.isNull())
            break;
        std::memset(frame.bits(), 0, size_t(frame.sizeInBytes()));
        frames.push_back(std::move(frame));
    }
}  // back into the pool

bool XcbAreaFrameStream::sleepUnlessStopping(std::chrono::steady_clock::time_point until)
{
    std::unique_lock lock(m_mutex);
    return !m_wake.wait_until(lock, until, [this] { return m_stopping; });
}

// Our windows over the area that are leaving the screen: the unmap sent on another connection
// reaches the server on its own time, a window manager takes a frame down later still, and the
// windows beneath repaint what was under them only once the server has exposed it. Waits for
// the first two, then gives the third a moment; false when stopped meanwhile.
bool XcbAreaFrameStream::waitForLeavingWindows()
{
    using Clock = std::chrono::steady_clock;
    constexpr auto kBound = std::chrono::milliseconds(300);
    constexpr auto kRepaint = std::chrono::milliseconds(150);
    constexpr auto kCompositorFade = std::chrono::milliseconds(500);
    const auto deadline = Clock::now() + kBound;
    const std::vector<uint32_t> windows = [this] {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_leavingWindows, {});
    }();

    // Each window and the top-level window that holds it (its frame, while managed).
    struct Leaving {
        xcb_window_t window = XCB_NONE, top = XCB_NONE;
        QRect rect;  // root pixels, border included
    QPoint origin;  // inside the border
    };
    std::vector<Leaving> leaving;
    // A window already destroyed is off the screen, but what it showed may still be anywhere over
    // the area.
    bool destroyed = false;
    for (const uint32_t window : windows) {
        if (window == XCB_NONE)
            continue;
        Leaving l{window, window, {}};
        bool exists = true;
        for (int depth = 0; depth < 64; ++depth) {
            auto r = xcbReply<xcb_query_tree_reply_t>(m_c, xcb_query_tree(m_c, l.top), xcb_query_tree_reply);
            if (!r) {
                exists = false;
                break;
            }
            if (r->parent == m_root || r->parent == XCB_NONE)
                break;
            l.top = r->parent;
        }
        if (!exists) {
            destroyed = true;
            continue;
        }
        auto geometry = xcbReply<xcb_get_geometry_reply_t>(m_c, xcb_get_geometry(m_c, l.top), xcb_get_geometry_reply);
        if (!geometry)
            continue;
        const int border = geometry->border_width;
        l.rect = QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
        // Elsewhere on the screen it cannot show in a frame.
        if (l.rect.intersects(m_config.sourcePixels))
            leaving.push_back(l);
    }
    if (leaving.empty() && !destroyed)
        return true;

    for (;;) {
        std::vector<xcb_get_window_attributes_cookie_t> cookies;
        for (const Leaving& l : leaving) {
            cookies.push_back(xcb_get_window_attributes(m_c, l.window));
            if (l.top != l.window)
                cookies.push_back(xcb_get_window_attributes(m_c, l.top));
        }
        bool shown = false;
        for (const xcb_get_window_attributes_cookie_t cookie : cookies) {
            auto a = xcbReply<xcb_get_window_attributes_reply_t>(m_c, cookie, xcb_get_window_attributes_reply);
            shown = shown || (a && a->map_state == XCB_MAP_STATE_VIEWABLE);
        }
        if (!shown)
            break;
        if (Clock::now() >= deadline) {
            notice(AreaFrameStreamNotice::leavingWindowsStillShown);
            return true;
        }
        if (!sleepUnlessStopping(std::min(deadline, Clock::now() + std::chrono::milliseconds(2))))
            return false;
    }

    // Taken down: the server has exposed what lay beneath them (those replies were its round
    // trips). A compositor may paint them fading out for a while: frames over them are composed
    // without them meanwhile.
    QRect watched = destroyed ? m_config.sourcePixels : QRect();
    for (const Leaving& l : leaving)
        watched = watched.united(l.rect);
    watched = watched.intersected(m_config.sourcePixels).intersected(m_rootRect);
    if (m_composite && compositorRunning()) {
        m_fadingRects.push_back(watched);
        m_fadingUntil = Clock::now() + kCompositorFade;
        return true;
    }
    // Without one, what lay beneath keeps their pixels until its own window repaints: the first
    // frame waits until those pixels change, or a moment for a screen that stays still.
    const auto settled = Clock::now() + kRepaint;
    const std::expected<QImage, MediaDeviceError> before = readPixels(m_root, watched, m_rootLayout);
    for (;;) {
        if (!sleepUnlessStopping(std::min(settled, Clock::now() + std::chrono::milliseconds(4))))
            return false;
        if (Clock::now() >= settled)
            return true;
        const std::expected<QImage, MediaDeviceError> now = readPixels(m_root, watched, m_rootLayout);
        if (!before || !now || *now != *before)
            return true;
    }
}

bool XcbAreaFrameStream::fadingWindowsMeetArea() const
{
    if (m_fadingRects.empty() || std::chrono::steady_clock::now() >= m_fadingUntil)
        return false;
    return std::any_of(m_fadingRects.begin(), m_fadingRects.end(), [&](const QRect& r) { return r.intersects(m_config.sourcePixels); });
}

void XcbAreaFrameStream::grabLoop()
{
    using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC
    const auto period = std::chrono::nanoseconds(1'000'000'000LL / std::max(1, m_config.framesPerSecond));
    if (!waitForLeavingWindows())
        return;
    // The pictures compared while waiting were read through m_segment into the pool's pages;
    // frames read in place take neither, which would otherwise stay unused for the recording.
    if (readsRootInPlace() && m_fadingRects.empty()) {
        m_segment.release(m_c);
        m_framePages.clear();
    }
    auto next = Clock::now();
    for (;;) {
        if (std::optional<AreaFrameFilter> filter = [&] {
                std::lock_guard lock(m_filterMutex);
                return std::exchange(m_pendingFilter, std::nullopt);
            }()) {
            m_filter = std::move(*filter);
            m_included = QSet<uint32_t>(m_filter.includedWindows.begin(), m_filter.includedWindows.end());
            m_excluded = QSet<uint32_t>(m_filter.excludedWindows.begin(), m_filter.excludedWindows.end());
            m_excepted = QSet<uint32_t>(m_filter.exceptedWindows.begin(), m_filter.exceptedWindows.end());
            m_excludedProcesses = QSet<int32_t>(m_filter.excludedProcesses.begin(), m_filter.excludedProcesses.end());
        }
        readEvents();
        const int64_t stamp = MediaClock::nowNanoseconds();
        std::expected<QImage, MediaDeviceError> image = grabFrame();
        if (const int error = xcb_connection_has_error(m_c)) {
            if (m_onEnd)
                m_onEnd(areaX11Error(error, u"the connection to the X display broke"_s));
            return;
        }
        if (image) {
            ScreenFrame frame{std::move(*image), stamp};
            bool queued = false;
            {
                std::lock_guard lock(m_mutex);
                if (int(m_queue.size()) < std::max(1, m_config.queueDepth)) {
                    m_queue.push_back(std::move(frame));
                    queued = true;
                }
            }
            if (queued)
                m_wake.notify_all();
            else
                m_dropped.fetch_add(1);
        }
        // The next tick on the grid of the first; ticks already missed are skipped, not caught up.
        next += period;
        const auto now = Clock::now();
        if (next <= now) {
            const auto skipped = (now - next) / period + 1;
            m_missed.fetch_add(uint64_t(skipped));
            next += skipped * period;
        }
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_until(lock, next, [this] { return m_stopping; }))
            return;
    }
}

void XcbAreaFrameStream::deliveryLoop()
{
    for (;;) {
        ScreenFrame frame;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            frame = std::move(m_queue.front());
            m_queue.pop_front();
        }
        if (m_onFrame)
            m_onFrame(std::move(frame));
        m_delivered.fetch_add(1);
    }
}

void XcbAreaFrameStream::readEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
        if (m_xfixes && (event->response_type & 0x7f) == m_xfixesEvent + XCB_XFIXES_CURSOR_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_xfixes_cursor_notify_event_t*>(event);
            if (notify->cursor_serial != m_cursorSerial || !m_cursor)
                m_cursorChanged = true;
        }
        std::free(event);
    }
}

std::expected<QImage, MediaDeviceError> XcbAreaFrameStream::grabFrame()
{
    const QRect area = m_config.sourcePixels;
    std::expected<QImage, MediaDeviceError> image = std::unexpected(MediaDeviceError{});
    bool composed = false;
    const bool fading = fadingWindowsMeetArea();
    if (m_filter.excludesAnything() || fading) {
        if (!m_composite || !compositorRunning()) {
            if (m_filter.excludesAnything())
                notice(AreaFrameStreamNotice::exclusionsUnavailable);
        } else {
            const std::vector<StackedWindow> stack = stackedWindows();
            const bool includeOnly = !m_filter.includedWindows.empty();
            const bool leavesOut = fading || includeOnly || std::any_of(stack.begin(), stack.end(), [&](const StackedWindow& w) {
                                       return w.rect.intersects(area) && !isDrawn(w);
                                   });
            if (leavesOut) {
                image = composeFrame(stack, includeOnly);
                composed = true;
            }
        }
    }
    if (!composed)
        if (auto inPlace = readRootInPlace(area)) {
            image = std::move(*inPlace);
            composed = true;
        }
    if (!composed)
        image = readAreaWithin(area, m_rootRect, [this](const QRect& part) { return readPixels(m_root, part, m_rootLayout); },
                               areaX11Error(0, u"the area is too large"_s));
    if (!image)
        return image;
    if (image->format() != QImage::Format_RGB32)
        *image = image->convertToFormat(QImage::Format_RGB32);
    if (m_config.showCursor)
        drawCursor(*image);
    if (image->size() != m_config.outputSize)
        *image = image->scaled(m_config.outputSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

void XcbAreaFrameStream::drawCursor(QImage& image)
{
    if (!m_xfixes)
        return;
    if (m_cursorChanged || !m_cursor) {
        std::optional<XfixesCursor> read = readXfixesCursor(m_c);
        if (!read)
            return;
        m_cursor = std::move(read->cursor);
        m_cursorSerial = read->serial;
        m_cursorChanged = false;
    } else {
        auto pointer = xcbReply<xcb_query_pointer_reply_t>(m_c, xcb_query_pointer(m_c, m_root), xcb_query_pointer_reply);
        if (!pointer || !pointer->same_screen)
            return;
        m_cursor->position = QPoint(pointer->root_x, pointer->root_y);
    }
    compositeCursor(image, m_config.sourcePixels.topLeft(), *m_cursor);
}

bool XcbAreaFrameStream::compositorRunning()
{
    if (m_compositorSelection == XCB_NONE)
        return false;
    auto r = xcbReply<xcb_get_selection_owner_reply_t>(m_c, xcb_get_selection_owner(m_c, m_compositorSelection),
                                                       xcb_get_selection_owner_reply);
    return r && r->owner != XCB_NONE;
}

std::vector<StackedWindow> XcbAreaFrameStream::stackedWindows()
{
    auto tree = xcbReply<xcb_query_tree_reply_t>(m_c, xcb_query_tree(m_c, m_root), xcb_query_tree_reply);
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());

    // The managed clients and the top-level window that holds each (its frame); cached, since a
    // client stays in its frame.
    auto listCookie = xcb_get_property(m_c, 0, m_root, m_clientList, XCB_ATOM_WINDOW, 0, 65536);
    std::vector<xcb_get_window_attributes_cookie_t> attributeCookies;
    std::vector<xcb_get_geometry_cookie_t> geometryCookies;
    for (int i = 0; i < count; ++i) {
        attributeCookies.push_back(xcb_get_window_attributes(m_c, children[i]));
        geometryCookies.push_back(xcb_get_geometry(m_c, children[i]));
    }
    QHash<xcb_window_t, xcb_window_t> clientOfTop;
    if (auto list = xcbReply<xcb_get_property_reply_t>(m_c, listCookie, xcb_get_property_reply); list && list->format == 32) {
        const auto* clients = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        const int clientCount = xcb_get_property_value_length(list.get()) / 4;
        QHash<xcb_window_t, xcb_window_t> kept;
        for (int i = 0; i < clientCount; ++i) {
            const xcb_window_t client = clients[i];
            xcb_window_t top = m_topOfClient.value(client, XCB_NONE);
            if (top == XCB_NONE) {
                top = client;
                for (int depth = 0; depth < 64; ++depth) {
                    auto r = xcbReply<xcb_query_tree_reply_t>(m_c, xcb_query_tree(m_c, top), xcb_query_tree_reply);
                    if (!r || r->parent == m_root || r->parent == XCB_NONE)
                        break;
                    top = r->parent;
                }
            }
            kept.insert(client, top);
            clientOfTop.insert(top, client);
        }
        m_topOfClient = std::move(kept);
        for (auto it = m_processOfClient.begin(); it != m_processOfClient.end();)
            it = m_topOfClient.contains(it.key()) ? std::next(it) : m_processOfClient.erase(it);
    }

    std::vector<StackedWindow> out;
    for (int i = 0; i < count; ++i) {
        auto attributes = xcbReply<xcb_get_window_attributes_reply_t>(m_c, attributeCookies[size_t(i)], xcb_get_window_attributes_reply);
        auto geometry = xcbReply<xcb_get_geometry_reply_t>(m_c, geometryCookies[size_t(i)], xcb_get_geometry_reply);
        if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE
            || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        StackedWindow w;
        w.top = children[i];
        w.client = clientOfTop.value(children[i], children[i]);
        const int border = geometry->border_width;
        w.rect = QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
        w.origin = w.rect.topLeft() + QPoint(border, border);
        w.depth = geometry->depth;
        w.visual = attributes->visual;
        out.push_back(w);
    }
    return out;
}

std::optional<int32_t> XcbAreaFrameStream::processOf(xcb_window_t client)
{
    if (auto it = m_processOfClient.constFind(client); it != m_processOfClient.constEnd())
        return *it;
    std::optional<int32_t> pid;
    if (m_res) {
        xcb_res_client_id_spec_t spec{client, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        if (auto r = xcbReply<xcb_res_query_client_ids_reply_t>(m_c, xcb_res_query_client_ids(m_c, 1, &spec),
                                                                xcb_res_query_client_ids_reply))
            for (auto it = xcb_res_query_client_ids_ids_iterator(r.get()); it.rem; xcb_res_client_id_value_next(&it))
                if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) && it.data->length >= 4)
                    pid = int32_t(*xcb_res_client_id_value_value(it.data));
    }
    m_processOfClient.insert(client, pid);
    return pid;
}

bool XcbAreaFrameStream::isDrawn(const StackedWindow& w)
{
    if (!m_included.isEmpty())
        return m_included.contains(w.client) || m_included.contains(w.top);
    if (m_excluded.contains(w.client) || m_excluded.contains(w.top))
        return false;
    if (!m_excludedProcesses.isEmpty() && !m_excepted.contains(w.client) && !m_excepted.contains(w.top))
        if (const std::optional<int32_t> pid = processOf(w.client); pid && m_excludedProcesses.contains(*pid))
            return false;
    return true;
}

QColor XcbAreaFrameStream::desktopColour(const std::vector<StackedWindow>& stack, const QRect& area)
{
    std::vector<ShownTopLevel> windows;
    windows.reserve(stack.size());
    for (const StackedWindow& w : stack)
        windows.push_back({w.top, w.rect, w.origin});
    if (const std::optional<QPoint> point = uncoveredDesktopPoint(m_rootRect, coveredRegions(m_c, m_shape, windows), area))
        if (auto pixel = readPixels(m_root, QRect(*point, QSize(1, 1)), m_rootLayout); pixel && !pixel->isNull())
            m_lastDesktopColour = QColor(pixel->pixel(0, 0));
    return m_lastDesktopColour.value_or(QColor(Qt::black));
}

std::expected<QImage, MediaDeviceError> XcbAreaFrameStream::composeFrame(const std::vector<StackedWindow>& stack, bool includeOnly)
{
    const QRect area = m_config.sourcePixels;
    QImage canvas(area.size(), QImage::Format_RGB32);
    // The desktop beneath every window: the root's background picture, where one is set, else
    // the colour the screen shows where no window is. A recording of chosen windows shows them
    // alone, on black.
    std::optional<xcb_pixmap_t> wallpaper;
    if (!includeOnly && m_rootPixmap != XCB_NONE) {
        auto r = xcbReply<xcb_get_property_reply_t>(m_c, xcb_get_property(m_c, 0, m_root, m_rootPixmap, XCB_ATOM_PIXMAP, 0, 1),
                                                    xcb_get_property_reply);
        if (r && r->format == 32 && xcb_get_property_value_length(r.get()) >= 4)
            if (const xcb_pixmap_t pixmap = *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(r.get())); pixmap != XCB_NONE)
                wallpaper = pixmap;
    }
    canvas.fill(includeOnly || wallpaper ? QColor(Qt::black) : desktopColour(stack, area));
    QPainter painter(&canvas);
    if (wallpaper)
        if (auto geometry = xcbReply<xcb_get_geometry_reply_t>(m_c, xcb_get_geometry(m_c, *wallpaper), xcb_get_geometry_reply)) {
            const QRect part = area.intersected(QRect(0, 0, geometry->width, geometry->height));
            if (!part.isEmpty())
                if (auto pixels = readPixels(*wallpaper, part, m_rootLayout))
                    painter.drawImage(part.topLeft() - area.topLeft(), *pixels);
        }
    for (const StackedWindow& w : stack) {
        const QRect part = w.rect.intersected(area);
        if (part.isEmpty() || !isDrawn(w))
            continue;
        const xcb_pixmap_t pixmap = xcb_generate_id(m_c);
        xcb_generic_error_t* error = xcb_request_check(m_c, xcb_composite_name_window_pixmap_checked(m_c, w.top, pixmap));
        if (error) {
            // Not redirected (yet): the window is not drawn in this frame.
            std::free(error);
            continue;
        }
        auto pixels = readPixels(pixmap, part.translated(-w.rect.topLeft()), layoutFor(w.depth, w.visual));
        xcb_free_pixmap(m_c, pixmap);
        if (pixels)
            painter.drawImage(part.topLeft() - area.topLeft(), *pixels);
    }
    painter.end();
    xcb_flush(m_c);
    return canvas;
}

bool XcbAreaFrameStream::ensureSegment(size_t bytes)
{
    const XcbSharedSegment::Result result = m_segment.ensure(m_c, bytes);
    if (result == XcbSharedSegment::Result::refused)
        m_shm = false;  // a remote client: GetImage from now on
    return result == XcbSharedSegment::Result::ready;
}

bool XcbAreaFrameStream::readsRootInPlace() const
{
    return m_config.colourOnly && m_shm && m_rootRect.contains(m_config.sourcePixels)
           && imageFormatFor(m_rootLayout) == QImage::Format_RGB32 && isHostArgb(m_rootLayout);
}

// The root's pixels of `area` in a segment of the pool, as the frame; none where the frame is
// to be copied out instead (another layout, no shared memory, every segment lent).
std::optional<std::expected<QImage, MediaDeviceError>> XcbAreaFrameStream::readRootInPlace(const QRect& area)
{
    if (!readsRootInPlace() || !m_rootRect.contains(area))
        return std::nullopt;
    const int stride = bytesPerLine(area.width(), m_rootLayout);
    const size_t bytes = size_t(stride) * size_t(area.height());
    std::unique_ptr<XcbSharedSegment> segment;
    {
        std::lock_guard lock(m_frameSegments->mutex);
        if (!m_frameSegments->free.empty()) {
            segment = std::move(m_frameSegments->free.back());
            m_frameSegments->free.pop_back();
        } else if (m_frameSegments->lent >= std::max<size_t>(2, m_frameSegmentLimit)) {
            return std::nullopt;
        }
        ++m_frameSegments->lent;
    }
    auto lent = std::make_unique<LentFrameSegment>(LentFrameSegment{m_frameSegments, std::move(segment)});
    if (!lent->segment)
        lent->segment = std::make_unique<XcbSharedSegment>();
    // Back into the pool unless the frame takes it over below.
    auto giveBack = qScopeGuard([&] {
        if (lent)
            returnFrameSegment(lent.release());
    });
    const XcbSharedSegment::Result made = lent->segment->ensure(m_c, bytes);
    if (made == XcbSharedSegment::Result::refused)
        m_shm = false;
    if (made != XcbSharedSegment::Result::ready)
        return std::nullopt;
    auto cookie = xcb_shm_get_image(m_c, m_root, int16_t(area.x()), int16_t(area.y()), uint16_t(area.width()), uint16_t(area.height()),
                                    ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, lent->segment->segment(), 0);
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_shm_get_image_reply_t> r(xcb_shm_get_image_reply(m_c, cookie, &error), &std::free);
    if (!r) {
        const int code = error ? error->error_code : 0;
        std::free(error);
        return std::unexpected(areaX11Error(code, u"the X server refused the image request"_s));
    }
    lent->segment->mapWrittenPages(bytes);
    QImage image = imageOverZPixmap(lent->segment->address(), lent->segment->size(), area.size(), stride, m_rootLayout,
                                    returnFrameSegment, lent.get());
    if (image.isNull())
        return std::nullopt;
    lent.release();  // the image's now
    return image;
}

std::expected<QImage, MediaDeviceError> XcbAreaFrameStream::readPixels(xcb_drawable_t drawable, const QRect& area,
                                                                       const ZPixmapLayout& layout)
{
    const int stride = bytesPerLine(area.width(), layout);
    const size_t bytes = size_t(stride) * size_t(area.height());
    if (m_shm && ensureSegment(bytes)) {
        auto cookie = xcb_shm_get_image(m_c, drawable, int16_t(area.x()), int16_t(area.y()), uint16_t(area.width()),
                                        uint16_t(area.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, m_segment.segment(), 0);
        xcb_generic_error_t* error = nullptr;
        XcbReply<xcb_shm_get_image_reply_t> r(xcb_shm_get_image_reply(m_c, cookie, &error), &std::free);
        if (r) {
            QImage image = imageFromZPixmap(m_segment.address(), bytes, area.size(), stride, layout, &m_framePages);
            if (image.isNull())
                return std::unexpected(areaX11Error(0, u"unsupported pixel format"_s));
            return image;
        }
        const int code = error ? error->error_code : 0;
        std::free(error);
        return std::unexpected(areaX11Error(code, u"the X server refused the image request"_s));
    }
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_get_image_reply_t> r(
        xcb_get_image_reply(m_c,
                            xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(area.x()), int16_t(area.y()),
                                          uint16_t(area.width()), uint16_t(area.height()), ~0u),
                            &error),
        &std::free);
    const int code = error ? error->error_code : 0;
    std::free(error);
    if (!r)
        return std::unexpected(areaX11Error(code, u"the X server refused the image request"_s));
    QImage image = imageFromZPixmap(xcb_get_image_data(r.get()), size_t(xcb_get_image_data_length(r.get())), area.size(), stride,
                                    layout, &m_framePages);
    if (image.isNull())
        return std::unexpected(areaX11Error(0, u"unsupported pixel format"_s));
    return image;
}

std::expected<std::unique_ptr<AreaFrameStream>, MediaDeviceError>
XcbAreaFrameStreamFactory::open(const AreaFrameStreamConfiguration& configuration)
{
    const QRect source = configuration.sourcePixels;
    if (source.isEmpty() || configuration.outputSize.isEmpty() || configuration.framesPerSecond <= 0
        || configuration.framesPerSecond > 1000 || source.width() > 32767 || source.height() > 32767
        || configuration.outputSize.width() > 32767 || configuration.outputSize.height() > 32767)
        return std::unexpected(MediaDeviceError{MediaDeviceError::Domain::other, 0,
                                                u"the frame stream's area, size or rate is out of range"_s});
    const QByteArray name = m_displayName.toLocal8Bit();
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screenNumber);
    if (const int error = xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return std::unexpected(areaX11Error(error, u"cannot open the X display %1"_s.arg(X11::displayNameInUse(m_displayName))));
    }
    xcb_prefetch_extension_data(c, &xcb_shm_id);
    xcb_prefetch_extension_data(c, &xcb_composite_id);
    xcb_prefetch_extension_data(c, &xcb_xfixes_id);
    xcb_prefetch_extension_data(c, &xcb_res_id);
    return std::make_unique<XcbAreaFrameStream>(c, screenNumber, configuration);
}

std::expected<std::unique_ptr<AreaFrameStream>, MediaDeviceError>
UnavailableAreaFrameStreamFactory::open(const AreaFrameStreamConfiguration&)
{
    return std::unexpected(MediaDeviceError{MediaDeviceError::Domain::other, 0, u"Screen recording is not available on this display"_s});
}
