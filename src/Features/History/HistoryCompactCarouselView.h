#pragma once

#include "Features/History/HistoryAnimatedValue.h"
#include "Features/History/HistoryCardPool.h"
#include "Features/QuickAccess/QuickAccessSwipe.h"

#include <QList>
#include <QPointF>
#include <QUuid>
#include <QWidget>

#include <optional>

// Geometry of the compact strip, in unscaled points: cards 196 wide, 26 apart, 4 inset at either
// end; the offset is how far the strip is moved to the left (0 shows its start).
struct HistoryCarouselMetrics {
    static constexpr double cardWidth = 196, cardSpacing = 26, horizontalPadding = 4, verticalPadding = 6;
    static constexpr double dragStartDistance = 6;
    static constexpr double wheelLineStep = 18;  // points per line of a wheel without pixel deltas

    double viewportWidth = 0;
    double contentWidth = 0;

    // n cards, their gaps and both insets; 0 for none.
    static double contentWidthFor(qsizetype count);
    static HistoryCarouselMetrics of(qsizetype count, double viewportWidth);
    double maxScrollOffset() const;
    // Overflowing by one point or less counts as fitting.
    bool isScrollable() const { return maxScrollOffset() > 1; }
    double clampedOffset(double offset) const;
    // Where the stack's left edge stands in the viewport: scrolled, or centred when it fits.
    double stackX(double displayedOffset) const;
    static double cardMinX(qsizetype index);
    // The offset that brings the card at `index` fully into view with the least movement (its
    // left edge on the left edge, or its right edge on the right edge); the current offset when
    // none is given; 0 when the strip cannot scroll.
    double revealOffset(std::optional<qsizetype> index, double offset) const;
};

// The strip's step for one scroll event: the horizontal delta when it exceeds 0.5, else the
// vertical one, times 1 for pixel deltas or 18 for wheel lines; none when the step is 0.5 or less.
std::optional<double> historyCarouselScrollStep(double dx, double dy, bool precise);

// The compact presentation's horizontal strip of capture cards. It moves its cards by an offset
// and clips them; a sideways mouse drag anywhere over it (cards included) and the wheel or
// touchpad scroll it while it can scroll, in which case every card leaves the horizontal axis to
// it. The caller owns the offset: it sets it, and hears of the strip's own changes. A click on a
// card selects it; a change of the reveal trigger scrolls the selected card into view. An offset
// set with a motion is drawn moving there; every other change jumps. Cards come from the factory,
// only those on screen. Laid out in points at the panel's scale. GUI thread.
class HistoryCompactCarouselView final : public QWidget {
    Q_OBJECT
public:
    explicit HistoryCompactCarouselView(HistoryCardPool::Factory cardFactory, QWidget* parent = nullptr);
    ~HistoryCompactCarouselView() override;

    void setPanelScale(double scale);
    void setRecords(const QList<CaptureHistoryRecord>& records);
    void setSelectedId(std::optional<QUuid> id);
    void setSelectionRevealTrigger(int trigger);
    // Takes effect at once; with a motion the strip is drawn moving there from where it stands.
    void setScrollOffset(double offset, const std::optional<HistoryMotion>& motion = std::nullopt);

    const QList<CaptureHistoryRecord>& records() const { return m_records; }
    double scrollOffset() const { return m_offset; }
    // The offset drawn now: it follows a motion of the offset and, during a drag, the pointer,
    // held to the strip's bounds.
    double displayedOffset() const;
    HistoryAnimatedValue& offsetMotion() { return *m_drawnOffset; }
    HistoryCarouselMetrics metrics() const;
    std::optional<QuickAccessDragScrollAxis> reservedScrollAxis() const;
    bool isDraggingContent() const { return m_dragging; }
    HistoryCardPool& cards() { return m_cards; }

signals:
    // The strip moved itself (drag, wheel, clamping, reveal).
    void scrollOffsetChanged(double offset);
    void recordSelected(const CaptureHistoryRecord& record);
    void reservedScrollAxisChanged(std::optional<QuickAccessDragScrollAxis> axis);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool handleWheel(QObject* watched, QWheelEvent* event);
    void handleMouse(QObject* watched, QEvent* event);
    bool belongsToWindow(QObject* watched) const;
    void writeOffset(double offset);
    void clampScrollOffsetIfNeeded();
    void revealSelectedRecordIfNeeded();
    void endDrag();
    void updateCursor();
    void relayout();

    HistoryCardPool m_cards;
    HistoryAnimatedValue* m_drawnOffset;
    QList<CaptureHistoryRecord> m_records;
    std::optional<QUuid> m_selectedId;
    int m_revealTrigger = 0;
    double m_offset = 0;
    double m_scale = 1;
    double m_dragTranslation = 0;
    std::optional<QPointF> m_pressGlobal;
    bool m_dragging = false;
    bool m_hovering = false;
    std::optional<QuickAccessDragScrollAxis> m_reservedAxis;
};
