#pragma once

#include "Features/History/HistoryAnimatedValue.h"
#include "Features/History/HistoryBackgroundStyle.h"
#include "Features/History/HistoryCardPool.h"
#include "Features/History/HistoryRecordFilter.h"
#include "Shared/Styles/ColorScheme.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class HistoryControlButton;
class HistoryExpandedGridView;
class HistoryGridPlaceholderView;
class HistoryScrollController;
class HistorySelectionControlButton;
class HistorySelectionPill;
class QLabel;
class QLineEdit;
class QToolButton;

// The browser's search field: a magnifier, the text and, while there is any text, a clear
// button, on a capsule. GUI thread.
class HistorySearchField final : public QWidget {
    Q_OBJECT
public:
    static constexpr double baseWidth = 238;
    explicit HistorySearchField(QWidget* parent = nullptr);

    void setPanelScale(double scale);
    void setLook(ColorScheme scheme, HistoryBackgroundStyle style);
    // Shown as given; the cursor stays when the text is the same.
    void setText(const QString& text);
    double baseHeight() const;
    QLineEdit& lineEdit() { return *m_edit; }
    QToolButton& clearButton() { return *m_clear; }

signals:
    // The user typed or cleared.
    void textEdited(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    QLineEdit* m_edit;
    QToolButton* m_clear;
    double m_scale = 1;
    ColorScheme m_scheme = ColorScheme::light;
    HistoryBackgroundStyle m_style = HistoryBackgroundStyle::hud;
};

// What the browser shows; the root view fills it from its state and the manager.
struct HistoryExpandedContentModel {
    QList<CaptureHistoryRecord> records; // the search model's list
    QSet<QUuid> selectedIds;
    int selectedCount = 0; // of the listed records
    bool isGridReady = false;
    // The browser is the presentation shown: while its grid warms up, the grid is built off screen.
    bool isPresented = true;
    std::optional<CaptureHistoryType> filter;
    HistoryFloatingTimeFilter timeFilter = HistoryFloatingTimeFilter::all;
    QString searchText;
    bool isPinned = false;
    bool isEnabled = true; // the strip is switched on: offer Collapse
    // A pick of a kind or time pill: the pills' selection moves with it.
    std::optional<HistoryMotion> motion;
};

// The browser at its base size (1040 × 680 points), drawn at the panel's scale: a header of kind
// pills, the search field, time pills and the collapse, pin and close buttons; under it the grid,
// the skeleton grid while the grid warms up, or the empty state; and over the bottom, while
// listed records are selected, the selection bar (count, Select All, Clear, Delete). The bar comes
// and goes growing from 0.96 of its size about its bottom edge as it fades; it keeps what it showed
// while it leaves and takes no clicks then. With reduced motion it comes and goes at once. It
// keeps no state; its controls report through signals. GUI thread.
class HistoryExpandedContentView final : public QWidget {
    Q_OBJECT
public:
    using EmptyStateFactory = std::function<QWidget*(std::optional<CaptureHistoryType> filter, bool hasSearch, QWidget* parent)>;
    static constexpr double selectionBarTransitionSeconds = 0.2, selectionBarInsertionScale = 0.96;

    HistoryExpandedContentView(HistoryCardPool::Factory cardFactory, EmptyStateFactory emptyStateFactory,
        HistoryScrollController& scrollController, QWidget* parent = nullptr);

    void setPanelScale(double scale);
    void setLook(ColorScheme scheme, HistoryBackgroundStyle style);
    // Asked at each change of the selection bar and the scrollbar; none means motion is fine.
    void setReduceMotion(std::function<bool()> reduceMotion);
    void setModel(const HistoryExpandedContentModel& model);

    HistoryExpandedGridView& grid() { return *m_grid; }
    HistoryGridPlaceholderView& placeholder() { return *m_placeholder; }
    HistorySearchField& searchField() { return *m_search; }
    QWidget* emptyState() const { return m_empty; }
    QWidget& selectionBar() { return *m_selectionBar; }
    // The bar's presence as drawn: 0 gone … 1 fully there, and its move.
    HistoryAnimatedValue& selectionBarTransition() { return *m_barPresence; }
    QLabel& selectionLabel() { return *m_selectionLabel; }
    HistorySelectionControlButton& selectAllButton() { return *m_selectAll; }
    HistorySelectionControlButton& clearButton() { return *m_clearSelection; }
    HistorySelectionControlButton& deleteButton() { return *m_delete; }
    const QList<HistorySelectionPill*>& typePills() const { return m_typePills; }
    const QList<HistorySelectionPill*>& timePills() const { return m_timePills; }
    HistoryControlButton& collapseButton() { return *m_collapse; }
    HistoryControlButton& pinButton() { return *m_pin; }
    HistoryControlButton& closeButton() { return *m_close; }

signals:
    void filterPicked(std::optional<CaptureHistoryType> filter);
    void timeFilterPicked(HistoryFloatingTimeFilter filter);
    void searchTextEdited(const QString& text);
    void collapseClicked();
    void togglePinClicked();
    void closeClicked();
    void cardTapped(const CaptureHistoryRecord& record, Qt::KeyboardModifiers modifiers);
    void selectAllClicked();
    void clearSelectionClicked();
    void deleteClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    void updateEmptyState(std::optional<CaptureHistoryType> filter, bool hasSearch);
    void setSelectionBarPresent(bool present);
    void buildGridOffScreen();

    EmptyStateFactory m_emptyStateFactory;
    std::function<bool()> m_reduceMotion;
    double m_scale = 1;
    ColorScheme m_scheme = ColorScheme::light;
    QList<HistorySelectionPill*> m_typePills;
    QList<HistorySelectionPill*> m_timePills;
    HistorySearchField* m_search;
    HistoryControlButton* m_collapse;
    HistoryControlButton* m_pin;
    HistoryControlButton* m_close;
    HistoryExpandedGridView* m_grid;
    HistoryGridPlaceholderView* m_placeholder;
    QWidget* m_empty = nullptr;
    std::optional<std::pair<std::optional<CaptureHistoryType>, bool>> m_emptyKey;
    QWidget* m_selectionBar;
    QLabel* m_selectionLabel;
    HistorySelectionControlButton* m_selectAll;
    HistorySelectionControlButton* m_clearSelection;
    HistorySelectionControlButton* m_delete;
    HistoryAnimatedValue* m_barPresence;
    HistoryExpandedContentModel m_model;
    // The grid: none, being built off screen on a later turn, built off screen, shown.
    enum class GridStage { none, building, built, shown } m_gridStage = GridStage::none;
};
