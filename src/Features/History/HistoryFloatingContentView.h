#pragma once

#include "Features/History/HistoryAnimatedValue.h"
#include "Features/History/HistoryBackgroundStyle.h"
#include "Features/History/HistoryCardPool.h"
#include "Features/History/HistoryExpandedContentView.h"
#include "Features/History/HistoryFloatingContentState.h"
#include "Features/QuickAccess/QuickAccessSwipe.h"
#include "Shared/Styles/ColorScheme.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CaptureHistoryStore;
class Clock;
class HistoryBackdropView;
class HistoryCompactContentView;
class HistoryFloatingManager;
class HistoryScrollController;
class HistorySearchViewModel;
class NotificationCenter;
class QScreen;
class ThemeManager;
class UserDefaults;

// The root of the floating history panel: the strip of recent captures or the browser, by the
// manager's presentation mode, over the backdrop and under a 1-point border, laid out at the
// mode's base size and drawn at the panel's effective scale on the active screen. It owns the
// panel's content state, the browser's search model (fed from the store and the manager's search
// text, kind and time window) and the grid's scroll controller, and starts afresh each time the
// panel builds it. The selection commands posted as "historyCopySelection",
// "historyActivateSelection", "historyDeleteSelection" and "historySelectAll" are acted on only
// when their sender is the panel window that hosts this view (a HistoryFloatingPanel). A pill
// pick changes the state at once and is drawn moving with a spring, unless motion is reduced.
// GUI thread.
class HistoryFloatingContentView final : public QWidget {
    Q_OBJECT
public:
    using EmptyStateFactory = HistoryExpandedContentView::EmptyStateFactory;
    using AxisChanged = std::function<void(std::optional<QuickAccessDragScrollAxis>)>;

    struct Dependencies {
        CaptureHistoryStore* store = nullptr;
        HistoryRecordActions* actions = nullptr;
        const Clock* clock = nullptr;
        NotificationCenter* notifications = nullptr;
        // The colour scheme; light without one.
        ThemeManager* theme = nullptr;
        // HistorySettingKeys::backgroundStyle; hud without one.
        UserDefaults* defaults = nullptr;
        std::function<QScreen*()> activeScreen = {};
        std::function<void(const QList<CaptureHistoryRecord>&)> preloadThumbnails = {};
        // The manager's panel commands.
        std::function<void()> focusPanel = {};
        std::function<void()> togglePin = {};
        std::function<void()> hidePanel = {};
        // The strip's and the grid's cards, the browser's empty state; null ones show nothing.
        HistoryCardPool::Factory compactCard = {};
        HistoryCardPool::Factory expandedCard = {};
        EmptyStateFactory emptyState = {};
        // The axis each container now reserves, for its cards' context.
        AxisChanged compactScrollAxisChanged = {};
        AxisChanged expandedScrollAxisChanged = {};
        // The background style now drawn, told at the start and on each change, for the cards.
        std::function<void(HistoryBackgroundStyle)> backgroundStyleChanged = {};
        // The desktop's reduce-motion choice, asked at each change; none means motion is fine.
        std::function<bool()> reduceMotion = {};
    };

    // A compact pill pick moves the pills and the strip with this spring; a browser pill pick
    // moves the pills with the other.
    static HistoryMotion compactFilterMotion();
    static HistoryMotion expandedFilterMotion();

    HistoryFloatingContentView(HistoryFloatingManager& manager, Dependencies dependencies, QWidget* parent = nullptr);
    ~HistoryFloatingContentView() override;

    // The process's store, clock, notification centre, theme, settings, active screen, thumbnail
    // cache and motion preference, from App's wiring. The record actions, the panel commands and
    // the three factories are the program's to fill in where it builds the panel (left empty they
    // do nothing and draw no cards).
    static Dependencies defaultDependencies();

    HistoryFloatingContentState& state() { return *m_state; }
    HistorySearchViewModel& searchViewModel() { return *m_search; }
    HistoryScrollController& scrollController() { return *m_scroll; }
    HistoryCompactContentView& compactContent() { return *m_compact; }
    HistoryExpandedContentView& expandedContent() { return *m_expanded; }
    HistoryBackdropView& backdrop() { return *m_backdrop; }

    double resolvedPanelScale() const;
    QSize scaledPanelSize() const;
    QSize sizeHint() const override;
    ColorScheme colorScheme() const;
    HistoryBackgroundStyle backgroundStyle() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void observeNotifications();
    bool isFromHostPanel(const void* sender) const;
    void recordsChanged();
    void settingsChanged();
    void presentationModeChanged();
    void cardTapped(const CaptureHistoryRecord& record, Qt::KeyboardModifiers modifiers);
    void restyle();
    void relayout();
    void sync();
    // Runs `change`, whose syncs draw their changes moving with `motion` (unless motion is reduced).
    void withMotion(const HistoryMotion& motion, const std::function<void()>& change);

    HistoryFloatingManager& m_manager;
    Dependencies m_d;
    std::unique_ptr<HistoryFloatingContentState> m_state;
    HistorySearchViewModel* m_search;
    HistoryScrollController* m_scroll;
    HistoryBackdropView* m_backdrop;
    HistoryCompactContentView* m_compact;
    HistoryExpandedContentView* m_expanded;
    QWidget* m_border;
    QList<quint64> m_observers;
    double m_lastScale = 0;
    std::optional<HistoryMotion> m_motion;  // while a change moves
};
