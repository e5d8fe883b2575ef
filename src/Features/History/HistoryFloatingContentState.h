#pragma once

#include "Features/History/HistoryFloatingLayout.h"
#include "Features/History/HistoryRecordFilter.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <optional>

class Clock;

// What the history panel does with the records it has chosen: the record actions (copy, open,
// delete), each checking the files, showing its own toasts and alert, and logging.
class HistoryRecordActions {
public:
    virtual ~HistoryRecordActions() = default;
    // The capture files that still exist onto the clipboard.
    virtual void copyToClipboard(const QList<CaptureHistoryRecord>& records) = 0;
    // Hides the panel and reopens the capture (its card, then its editor).
    virtual void openItem(const CaptureHistoryRecord& record) = 0;
    // After the confirmation when asked: how many records were deleted (0 when cancelled).
    virtual int deleteRecords(const QList<CaptureHistoryRecord>& records, bool asksConfirmation) = 0;
};

// The kind pills of both presentations, in order: ("All", every kind), ("Dadevovizas"),
// ("Videos"), ("GIFs"); fixed texts, not translated.
struct HistoryCaptureTypeFilter {
    QString title;
    std::optional<CaptureHistoryType> type;
};
const QList<HistoryCaptureTypeFilter>& historyCaptureTypeFilters();

// The state the floating history panel's two presentations share: the records each lists, the
// selection of each and how it stays valid when the records change, the grid warm-up flag and
// the commands. The panel's widgets read it and call it; it starts again whenever the panel
// installs its content. GUI thread.
class HistoryFloatingContentState {
public:
    struct Dependencies {
        HistoryRecordActions* actions = nullptr;
        const Clock* clock = nullptr;
        std::function<void()> focusPanel;
        // The first records of the browser, to warm their thumbnails.
        std::function<void(const QList<CaptureHistoryRecord>&)> preloadThumbnails;
        // The manager's switch to the browser, with the kind it starts with.
        std::function<void(std::optional<CaptureHistoryType>)> showExpanded;
        // The warm-up ended and the grid is ready; runs on the GUI thread from the timer.
        std::function<void()> gridBecameReady = {};
    };
    static constexpr int kPrefetchCount = 10;
    static constexpr int kGridWarmupMs = 140;

    explicit HistoryFloatingContentState(Dependencies dependencies);
    HistoryFloatingContentState(const HistoryFloatingContentState&) = delete;
    HistoryFloatingContentState& operator=(const HistoryFloatingContentState&) = delete;

    // Inputs. The store's records, newest first; the search model's list; the manager's values.
    void setRecords(const QList<CaptureHistoryRecord>& records);
    void setExpandedRecords(const QList<CaptureHistoryRecord>& records);
    void setPresentationMode(HistoryFloatingPresentationMode mode);
    void setDefaultFilter(std::optional<CaptureHistoryType> filter);
    void setMaxDisplayedItems(int count);

    HistoryFloatingPresentationMode presentationMode() const { return m_mode; }
    std::optional<CaptureHistoryType> effectiveCompactFilter() const;
    QList<CaptureHistoryRecord> compactRecords() const;
    const QList<CaptureHistoryRecord>& expandedRecords() const { return m_expandedRecords; }
    QList<CaptureHistoryRecord> activeRecords() const;
    QList<CaptureHistoryRecord> expandedSelectedRecords() const;
    std::optional<QUuid> selectedId() const { return m_selectedId; }
    const QSet<QUuid>& expandedSelectedIds() const { return m_expandedSelectedIds; }
    std::optional<QUuid> expandedLastSelectedId() const { return m_expandedLastSelectedId; }
    // Raised by one each time the strip should scroll its selected card into view.
    int compactSelectionRevealTrigger() const { return m_revealTrigger; }
    // The strip's scroll offset, kept here with the strip's own changes.
    double compactScrollOffset() const { return m_compactScrollOffset; }
    void setCompactScrollOffset(double offset) { m_compactScrollOffset = offset; }
    // Whether the browser shows its grid (true) or its skeleton (false): a browser with records
    // shows the skeleton for its first 140 ms.
    bool isExpandedGridReady() const { return m_isExpandedGridReady; }

    // The panel shows or hides the content.
    void appeared();
    void disappeared();

    // A kind pill of the strip: that kind from now on, its newest record selected, the strip back at its start.
    void selectCompactFilter(std::optional<CaptureHistoryType> filter);
    void selectRecord(const CaptureHistoryRecord& record);
    // A click on a browser card with the modifiers held: Shift extends a range from the anchor,
    // Ctrl toggles, neither selects the card alone.
    void selectExpandedRecord(const CaptureHistoryRecord& record, bool shift, bool command);
    void openFullHistory();
    void clearExpandedSelection();
    void selectAllExpandedRecords();
    void copySelectedRecord();
    void openSelectedRecord();
    void deleteSelectedRecords();

private:
    void syncSelectionIfNeeded();
    void pruneExpandedSelection();
    void prefetchExpandedThumbnailsIfNeeded();
    void syncExpandedGridPresentation();
    std::optional<CaptureHistoryRecord> activeRecord(const std::optional<QUuid>& id) const;

    Dependencies m_d;
    QList<CaptureHistoryRecord> m_records;
    QList<CaptureHistoryRecord> m_expandedRecords;
    HistoryFloatingPresentationMode m_mode = HistoryFloatingPresentationMode::compact;
    std::optional<CaptureHistoryType> m_defaultFilter;
    int m_maxDisplayedItems = 10;
    std::optional<CaptureHistoryType> m_selectedCompactFilter;
    bool m_usesExplicitCompactFilterSelection = false;
    std::optional<QUuid> m_selectedId;
    QSet<QUuid> m_expandedSelectedIds;
    std::optional<QUuid> m_expandedLastSelectedId;
    int m_revealTrigger = 0;
    double m_compactScrollOffset = 0;
    bool m_isExpandedGridReady = false;
    QTimer m_gridWarmup;
};
