#pragma once

// The browser grid's vertical scroll state and the overlay scrollbar's geometry drawn from it.
struct HistoryScrollMetrics {
    static constexpr double trackWidth = 10, thumbWidth = 4, thumbMinHeight = 40;
    static constexpr int hideDelayMs = 800;

    double offset = 0;         // the content's top edge scrolled past
    double contentHeight = 0;  // the whole grid
    double visibleHeight = 0;  // the part shown

    double maxOffset() const;
    // `offset` held to 0 … maxOffset().
    double clampedOffset(double offset) const;
    bool overflows() const { return contentHeight > visibleHeight; }
    // Shown only when the content overflows and something is going on.
    bool isVisible(bool hovering, bool dragging, bool scrolling) const;
    double thumbHeight() const;
    // Not clamped: an elastic overscroll moves the thumb past the track's ends.
    double thumbOffset() const;
    // Where a thumb drag that began at `startOffset` and moved `dy` screen points scrolls to, at
    // the panel's drawing scale; none when the thumb fills the track.
    double dragTarget(double startOffset, double dy, double scale) const;
};
