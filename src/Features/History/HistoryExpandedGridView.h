#pragma once

#include "Features/History/HistoryCardPool.h"
#include "Features/History/HistoryPaintCache.h"
#include "Features/QuickAccess/QuickAccessSwipe.h"
#include "Shared/Styles/ColorScheme.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QSet>
#include <QUuid>
#include <QWidget>

#include <optional>
#include <utility>

class HistoryFloatingScrollbar;
class HistoryScrollController;

// The browser grid's geometry in unscaled points: four equal columns 12 apart, rows 12 apart,
// inset 6 at the sides, 4 at the top and `bottomInset` at the bottom (room for the selection bar).
struct HistoryGridLayout {
    static constexpr int columns = 4;
    static constexpr double spacing = 12, sideInset = 6, topInset = 4;

    double viewportWidth = 0;
    double cardHeight = 0;
    qsizetype count = 0;
    double bottomInset = 88;

    double cardWidth() const;
    qsizetype rows() const { return (count + columns - 1) / columns; }
    QRectF cardRect(qsizetype index) const;
    double contentHeight() const;
    // The first and one past the last index whose row meets the band [top, top + height).
    std::pair<qsizetype, qsizetype> visibleRange(double top, double height) const;
};

// The browser's scrolling grid of capture cards, in a scroll area whose vertical bar counts
// unscaled points. Only the cards in view exist (built through the factory, keyed by record id);
// the system scroll bars stay hidden and the floating scrollbar, linked through the scroll
// controller, stands over the trailing edge. With more records than columns the cards leave the
// vertical axis to the grid. A click on a card is reported with its modifiers. GUI thread.
class HistoryExpandedGridView final : public QAbstractScrollArea {
    Q_OBJECT
public:
    HistoryExpandedGridView(HistoryCardPool::Factory cardFactory, HistoryScrollController& controller, QWidget* parent = nullptr);
    ~HistoryExpandedGridView() override;

    void setPanelScale(double scale);
    void setColorScheme(ColorScheme scheme);
    void setRecords(const QList<CaptureHistoryRecord>& records);
    void setSelectedIds(const QSet<QUuid>& ids);
    // Whether the cards in view are on screen (loading their thumbnails, checking their files);
    // a grid that is about to come up keeps its cards built and laid out off screen. On at first.
    void setCardsOnScreen(bool onScreen);
    // Back at the top with no cards: the grid that comes up next starts afresh.
    void reset();

    const QList<CaptureHistoryRecord>& records() const { return m_records; }
    HistoryGridLayout layout() const;
    std::optional<QuickAccessDragScrollAxis> reservedScrollAxis() const;
    HistoryCardPool& cards() { return m_cards; }
    HistoryFloatingScrollbar& scrollbar() { return *m_scrollbar; }

signals:
    void cardTapped(const CaptureHistoryRecord& record, Qt::KeyboardModifiers modifiers);
    void reservedScrollAxisChanged(std::optional<QuickAccessDragScrollAxis> axis);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF viewportSize() const;
    void updateScrollRange();
    void relayout();

    HistoryCardPool m_cards;
    HistoryScrollController& m_controller;
    HistoryFloatingScrollbar* m_scrollbar;
    QList<CaptureHistoryRecord> m_records;
    QSet<QUuid> m_selected;
    double m_scale = 1;
    bool m_cardsOnScreen = true;
    std::optional<QuickAccessDragScrollAxis> m_reservedAxis;
};

// The grid that stands in while the browser warms up: eight grey placeholder cards in the grid's
// columns. Only paints. GUI thread.
class HistoryGridPlaceholderView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int cardCount = 8;
    explicit HistoryGridPlaceholderView(QWidget* parent = nullptr);

    void setPanelScale(double scale);
    void setColorScheme(ColorScheme scheme);
    // A placeholder card's height for its width, in points.
    static double cardHeight(double cardWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCards(QPainter& painter) const;

    double m_scale = 1;
    ColorScheme m_scheme = ColorScheme::light;
    HistoryPaintCache<std::pair<double, ColorScheme>> m_painted;
};
