#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <optional>

class QScreen;

// Coordinate spaces of in-place annotation, all in points:
//  - global: bottom-left global points (ScreenTopology.h), at every boundary with other code;
//  - desktop: origin at the top-left corner of the union of the session's screen frames, y down;
//    every rectangle and point the session publishes or receives;
//  - view: one display's panel, origin at the display's top-left, y down (desktop minus the
//    display's local frame origin).

enum class InlineAreaAnnotatePhase { selecting, annotating };
enum class InlineAreaDetectionMode { window, element };

// Margins of a display that on-screen controls keep clear of (panels, docks), never negative.
struct InlineAreaControlInsets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;

    InlineAreaControlInsets() = default;
    InlineAreaControlInsets(double top, double leading, double bottom, double trailing)
        : top(top), leading(leading), bottom(bottom), trailing(trailing)
    {
    }
    // Frames in global points; safe-area insets as top, left, bottom, right (none on X11: zeros).
    InlineAreaControlInsets(const QRectF& screenFrame, const QRectF& visibleFrame, double safeTop = 0,
                            double safeLeft = 0, double safeBottom = 0, double safeRight = 0);

    // The inset plus the 16-point screen margin of every inline control.
    double controlTopPadding() const { return top + 16; }
    double controlLeadingPadding() const { return leading + 16; }
    double controlBottomPadding() const { return bottom + 16; }
    double controlTrailingPadding() const { return trailing + 16; }

    bool operator==(const InlineAreaControlInsets&) const = default;
};

// One screen offered to a session, in the system's order.
struct InlineAreaScreen {
    std::optional<uint32_t> displayID;  // none: the display system gave it no identity
    QRectF frame;                       // global points
    QRectF visibleFrame;                // global points
    QScreen* qtScreen = nullptr;        // null in tests without screens
};

// One frozen display of a session.
struct InlineAreaAnnotateDisplay {
    uint32_t displayID = 0;
    // Global points: at the top-left corner of the frame its frozen image was taken over, the
    // size of its screen in points.
    QRectF screenFrame;
    QRectF localFrame;  // desktop space
    // Where Qt places the display, its screen's geometry flipped about the primary screen (bottom-
    // left): Qt keeps a screen's top-left corner in device pixels, so above scale 1 this frame
    // lies elsewhere than `screenFrame`. Empty: the same as `screenFrame`.
    QRectF qtFrame;
    InlineAreaControlInsets controlInsets;
    // The frozen image at full pixel resolution, shared with the frozen session (never copied),
    // painted over the display's size in points.
    QImage backdropImage;
    QScreen* qtScreen = nullptr;
};

// Rendered pixels of the annotated area.
struct InlineAreaRenderedImage {
    QImage image;
    double scale = 1.0;  // pixels per point, at least 1
    QSizeF pointSize;
};
