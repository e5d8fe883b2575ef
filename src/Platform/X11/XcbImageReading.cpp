#include "Platform/X11/XcbImageReading.h"

#include "Platform/Core/ProcessMemory.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include <sys/ipc.h>
#include <sys/shm.h>

ZPixmapLayout zPixmapLayoutFor(const xcb_setup_t* setup, uint8_t depth, uint32_t visual)
{
    ZPixmapLayout layout;
    layout.depth = depth;
    layout.lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth)
            layout.bitsPerPixel = f.data->bits_per_pixel;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto dp = xcb_screen_allowed_depths_iterator(s.data); dp.rem; xcb_depth_next(&dp))
            for (auto v = xcb_depth_visuals_iterator(dp.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual) {
                    layout.redMask = v.data->red_mask;
                    layout.greenMask = v.data->green_mask;
                    layout.blueMask = v.data->blue_mask;
                    if (v.data->_class != XCB_VISUAL_CLASS_TRUE_COLOR && v.data->_class != XCB_VISUAL_CLASS_DIRECT_COLOR)
                        layout.redMask = layout.greenMask = layout.blueMask = 0;
                }
    return layout;
}

int zPixmapBytesPerLine(const xcb_setup_t* setup, int width, const ZPixmapLayout& layout)
{
    int pad = 32;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == layout.depth)
            pad = f.data->scanline_pad;
    const int bits = width * layout.bitsPerPixel;
    return ((bits + pad - 1) / pad) * pad / 8;
}

XcbSharedSegment::~XcbSharedSegment()
{
    // The server's side went with the connection.
    if (m_address)
        shmdt(m_address);
}

void XcbSharedSegment::release(xcb_connection_t* c)
{
    if (m_segment) {
        xcb_shm_detach(c, m_segment);
        xcb_flush(c);
    }
    if (m_address)
        shmdt(m_address);
    m_segment = 0;
    m_address = nullptr;
    m_size = 0;
    m_mappedBytes = 0;
}

void XcbSharedSegment::mapWrittenPages(size_t bytes)
{
    bytes = std::min(bytes, m_size);
    if (!m_address || bytes <= m_mappedBytes)
        return;
    populatePages(m_address + m_mappedBytes, bytes - m_mappedBytes, PageUse::reading);
    m_mappedBytes = bytes;
}

XcbSharedSegment::Result XcbSharedSegment::ensureEach(xcb_connection_t* c, std::span<XcbSharedSegment> segments, size_t bytes)
{
    struct Attaching {
        XcbSharedSegment* segment;
        int id;
        void* address;
        xcb_void_cookie_t cookie;
    };
    std::vector<Attaching> attaching;
    Result result = Result::ready;
    for (XcbSharedSegment& segment : segments) {
        if (segment.m_segment && segment.m_size >= bytes)
            continue;
        segment.release(c);
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id < 0) {
            result = Result::failed;
            break;
        }
        void* address = shmat(id, nullptr, 0);
        if (address == reinterpret_cast<void*>(-1)) {
            shmctl(id, IPC_RMID, nullptr);
            result = Result::failed;
            break;
        }
        const xcb_shm_seg_t id32 = xcb_generate_id(c);
        segment.m_segment = id32;
        attaching.push_back({&segment, id, address, xcb_shm_attach_checked(c, id32, uint32_t(id), 0)});
    }
    for (const Attaching& a : attaching) {
        xcb_generic_error_t* error = xcb_request_check(c, a.cookie);
        // Marked for removal now: the kernel frees it once the server and we have detached.
        shmctl(a.id, IPC_RMID, nullptr);
        if (error) {
            std::free(error);
            shmdt(a.address);
            a.segment->m_segment = 0;
            result = Result::refused;
            continue;
        }
        a.segment->m_address = static_cast<uint8_t*>(a.address);
        a.segment->m_size = bytes;
        a.segment->m_mappedBytes = 0;
    }
    return result;
}

std::optional<XfixesCursor> readXfixesCursor(xcb_connection_t* c)
{
    auto r = xcbReply<xcb_xfixes_get_cursor_image_reply_t>(c, xcb_xfixes_get_cursor_image(c), xcb_xfixes_get_cursor_image_reply);
    if (!r || r->width == 0 || r->height == 0)
        return std::nullopt;
    if (xcb_xfixes_get_cursor_image_cursor_image_length(r.get()) < int(r->width) * int(r->height))
        return std::nullopt;
    XfixesCursor out;
    // XFixes gives premultiplied ARGB, one 32-bit value per pixel.
    out.cursor.image = QImage(r->width, r->height, QImage::Format_ARGB32_Premultiplied);
    if (out.cursor.image.isNull())
        return std::nullopt;
    const uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(r.get());
    for (int y = 0; y < r->height; ++y)
        std::memcpy(out.cursor.image.scanLine(y), pixels + y * r->width, size_t(r->width) * 4);
    out.cursor.hotSpot = QPoint(r->xhot, r->yhot);
    out.cursor.position = QPoint(r->x, r->y);
    out.serial = r->cursor_serial;
    return out;
}
