#pragma once

#include "Platform/CursorImage.h"
#include "Platform/X11/ZPixmap.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <utility>

// Helpers of the xcb backends that read images; the xcb headers stay in their sources.
struct xcb_connection_t;
struct xcb_setup_t;

// An xcb reply that frees itself.
template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// The reply to `cookie` through `fn` (an xcb_..._reply function); the error, if any, is freed
// too rather than left in the event queue.
template <typename T, typename Cookie, typename Error>
XcbReply<T> xcbReply(xcb_connection_t* c, Cookie cookie, T* (*fn)(xcb_connection_t*, Cookie, Error**))
{
    Error* error = nullptr;
    T* r = fn(c, cookie, &error);
    std::free(error);
    return XcbReply<T>(r, &std::free);
}

// How the server lays out Z-format pixels of drawables of `depth` and `visual`. The channel masks
// are zero, a layout imageFromZPixmap refuses, unless the visual is TrueColor or DirectColor.
ZPixmapLayout zPixmapLayoutFor(const xcb_setup_t* setup, uint8_t depth, uint32_t visual);

// The bytes of one row of a Z-format image `width` pixels wide, padded as the server pads it.
int zPixmapBytesPerLine(const xcb_setup_t* setup, int width, const ZPixmapLayout& layout);

// A MIT-SHM segment the server writes images into: kept while it is large enough, made again
// larger when not. The owner releases it before closing the connection.
class XcbSharedSegment {
public:
    enum class Result {
        ready,
        failed,   // no shared memory of that size here
        refused,  // the server cannot attach our memory (a remote or sandboxed client)
    };

    XcbSharedSegment() = default;
    XcbSharedSegment(const XcbSharedSegment&) = delete;
    XcbSharedSegment& operator=(const XcbSharedSegment&) = delete;
    ~XcbSharedSegment();

    // A segment of at least `bytes` attached to the server of `c`.
    Result ensure(xcb_connection_t* c, size_t bytes) { return ensureEach(c, std::span(this, 1), bytes); }
    // The same for each of `segments`, those made anew attached in one round trip; ready when
    // every one is, else refused when the server refused one, else failed.
    static Result ensureEach(xcb_connection_t* c, std::span<XcbSharedSegment> segments, size_t bytes);
    // Detaches the segment from the server and from this process.
    void release(xcb_connection_t* c);

    uint32_t segment() const { return m_segment; }
    uint8_t* address() const { return m_address; }
    size_t size() const { return m_size; }
    // Once the server has written the first `bytes` of the segment: maps those of them this process
    // has not read before in one call, rather than a fault per page as they are read.
    void mapWrittenPages(size_t bytes);

private:
    uint32_t m_segment = 0;
    uint8_t* m_address = nullptr;
    size_t m_size = 0;
    size_t m_mappedBytes = 0;
};

// The pointer as XFixes shows it now, with the serial of its image; none without one.
struct XfixesCursor {
    CursorImage cursor;
    uint32_t serial = 0;
};
std::optional<XfixesCursor> readXfixesCursor(xcb_connection_t* c);

// The pixels of `area` at exactly its size: `read(rect)` gives those inside `bounds`, what lies
// outside is opaque black. `tooLarge` when no image of the area's size can be made.
template <typename Error, typename Read>
std::expected<QImage, Error> readAreaWithin(const QRect& area, const QRect& bounds, Read&& read, Error tooLarge)
{
    const QRect inside = area.intersected(bounds);
    if (inside == area)
        return read(area);
    QImage canvas(area.size(), QImage::Format_RGB32);
    if (canvas.isNull())
        return std::unexpected(std::move(tooLarge));
    canvas.fill(Qt::black);
    if (!inside.isEmpty()) {
        std::expected<QImage, Error> part = read(inside);
        if (!part)
            return part;
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(inside.topLeft() - area.topLeft(), *part);
    }
    return canvas;
}
