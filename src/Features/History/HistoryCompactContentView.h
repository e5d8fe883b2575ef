#pragma once

#include "Features/History/HistoryAnimatedValue.h"
#include "Features/History/HistoryCardPool.h"
#include "Services/History/CaptureHistoryType.h"
#include "Shared/Styles/ColorScheme.h"

#include <QList>
#include <QUuid>
#include <QWidget>

#include <optional>

class HistoryCompactCarouselView;
class HistoryControlButton;
class HistorySelectionPill;

// The compact presentation's message when the strip's kind has no captures: the kind's symbol and
// a fixed English title. Only paints. GUI thread.
class HistoryCompactEmptyStateView final : public QWidget {
    Q_OBJECT
public:
    explicit HistoryCompactEmptyStateView(QWidget* parent = nullptr);

    void setFilter(std::optional<CaptureHistoryType> filter);
    void setPanelScale(double scale);
    void setColorScheme(ColorScheme scheme);
    // "list.bullet.rectangle" and "No captures yet" for every kind, else the kind's symbol and title.
    static QString symbol(std::optional<CaptureHistoryType> filter);
    static QString title(std::optional<CaptureHistoryType> filter);
    QString title() const { return title(m_filter); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<CaptureHistoryType> m_filter;
    double m_scale = 1;
    ColorScheme m_scheme = ColorScheme::light;
};

// What the compact presentation shows; the root view fills it from its state.
struct HistoryCompactContentModel {
    QList<CaptureHistoryRecord> records;
    std::optional<CaptureHistoryType> effectiveFilter;
    std::optional<QUuid> selectedId;
    int revealTrigger = 0;
    double scrollOffset = 0;
    bool isPinned = false;
    // A pill pick: the pills' selection and the strip's offset move with it.
    std::optional<HistoryMotion> motion;
};

// The compact presentation at its base size (920 × 316 points), drawn at the panel's scale: a
// header of kind pills centred over the width with the open, pin and close buttons at its
// trailing end, and under it the strip of the newest captures or, when there are none, the
// empty state. It keeps no state; its controls report through signals. GUI thread.
class HistoryCompactContentView final : public QWidget {
    Q_OBJECT
public:
    explicit HistoryCompactContentView(HistoryCardPool::Factory cardFactory, QWidget* parent = nullptr);

    void setPanelScale(double scale);
    void setColorScheme(ColorScheme scheme);
    void setModel(const HistoryCompactContentModel& model);

    HistoryCompactCarouselView& carousel() { return *m_carousel; }
    HistoryCompactEmptyStateView& emptyState() { return *m_empty; }
    const QList<HistorySelectionPill*>& pills() const { return m_pills; }
    HistoryControlButton& openButton() { return *m_open; }
    HistoryControlButton& pinButton() { return *m_pin; }
    HistoryControlButton& closeButton() { return *m_close; }

signals:
    void filterPicked(std::optional<CaptureHistoryType> filter);
    void openFullHistoryClicked();
    void togglePinClicked();
    void closeClicked();
    void recordSelected(const CaptureHistoryRecord& record);
    void scrollOffsetChanged(double offset);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    double m_scale = 1;
    QList<HistorySelectionPill*> m_pills;
    HistoryControlButton* m_open;
    HistoryControlButton* m_pin;
    HistoryControlButton* m_close;
    HistoryCompactCarouselView* m_carousel;
    HistoryCompactEmptyStateView* m_empty;
};
