#include "Features/History/HistoryFloatingContentState.h"

#include "Platform/Core/Clock.h"

using namespace Qt::StringLiterals;

const QList<HistoryCaptureTypeFilter>& historyCaptureTypeFilters()
{
    static const QList<HistoryCaptureTypeFilter> filters{
        {u"All"_s, std::nullopt},
        {u"Dadevovizas"_s, CaptureHistoryType::dadevoviza},
        {u"Videos"_s, CaptureHistoryType::video},
        {u"GIFs"_s, CaptureHistoryType::gif},
    };
    return filters;
}

namespace {

QList<QUuid> idsOf(const QList<CaptureHistoryRecord>& records)
{
    QList<QUuid> ids;
    ids.reserve(records.size());
    for (const CaptureHistoryRecord& r : records)
        ids.append(r.id);
    return ids;
}

}  // namespace

HistoryFloatingContentState::HistoryFloatingContentState(Dependencies dependencies) : m_d(std::move(dependencies))
{
    // Never early: a coarse timer may end up to 5% before its interval.
    m_gridWarmup.setTimerType(Qt::PreciseTimer);
    m_gridWarmup.setSingleShot(true);
    m_gridWarmup.setInterval(kGridWarmupMs);
    QObject::connect(&m_gridWarmup, &QTimer::timeout, [this] {
        m_isExpandedGridReady = true;
        if (m_d.gridBecameReady)
            m_d.gridBecameReady();
    });
}

void HistoryFloatingContentState::setRecords(const QList<CaptureHistoryRecord>& records)
{
    const QList<QUuid> before = idsOf(activeRecords());
    m_records = records;
    if (idsOf(activeRecords()) != before)
        syncSelectionIfNeeded();
}

void HistoryFloatingContentState::setExpandedRecords(const QList<CaptureHistoryRecord>& records)
{
    const QList<QUuid> activeBefore = idsOf(activeRecords());
    const QList<QUuid> expandedBefore = idsOf(m_expandedRecords);
    m_expandedRecords = records;
    if (idsOf(activeRecords()) != activeBefore)
        syncSelectionIfNeeded();
    if (idsOf(m_expandedRecords) != expandedBefore) {
        pruneExpandedSelection();
        prefetchExpandedThumbnailsIfNeeded();
    }
}

void HistoryFloatingContentState::setPresentationMode(HistoryFloatingPresentationMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    if (mode == HistoryFloatingPresentationMode::compact)
        clearExpandedSelection();
    syncSelectionIfNeeded();
    syncExpandedGridPresentation();
}

void HistoryFloatingContentState::setDefaultFilter(std::optional<CaptureHistoryType> filter)
{
    const QList<QUuid> before = idsOf(activeRecords());
    m_defaultFilter = filter;
    if (idsOf(activeRecords()) != before)
        syncSelectionIfNeeded();
}

void HistoryFloatingContentState::setMaxDisplayedItems(int count)
{
    const QList<QUuid> before = idsOf(activeRecords());
    m_maxDisplayedItems = count;
    if (idsOf(activeRecords()) != before)
        syncSelectionIfNeeded();
}

std::optional<CaptureHistoryType> HistoryFloatingContentState::effectiveCompactFilter() const
{
    return m_usesExplicitCompactFilterSelection ? m_selectedCompactFilter : m_defaultFilter;
}

QList<CaptureHistoryRecord> HistoryFloatingContentState::compactRecords() const
{
    return filteredHistoryRecords(m_records, effectiveCompactFilter(), QString(), HistoryFloatingTimeFilter::all,
                                  m_maxDisplayedItems, m_d.clock ? m_d.clock->now() : QDateTime::currentDateTime());
}

QList<CaptureHistoryRecord> HistoryFloatingContentState::activeRecords() const
{
    return m_mode == HistoryFloatingPresentationMode::expanded ? m_expandedRecords : compactRecords();
}

QList<CaptureHistoryRecord> HistoryFloatingContentState::expandedSelectedRecords() const
{
    QList<CaptureHistoryRecord> selected;
    for (const CaptureHistoryRecord& r : m_expandedRecords)
        if (m_expandedSelectedIds.contains(r.id))
            selected.append(r);
    return selected;
}

std::optional<CaptureHistoryRecord> HistoryFloatingContentState::activeRecord(const std::optional<QUuid>& id) const
{
    if (!id)
        return std::nullopt;
    // Through a const list: the records are shared with the search model, and a non-const
    // iteration would copy all of them.
    const QList<CaptureHistoryRecord> active = activeRecords();
    for (const CaptureHistoryRecord& r : active)
        if (r.id == *id)
            return r;
    return std::nullopt;
}

void HistoryFloatingContentState::appeared()
{
    syncSelectionIfNeeded();
    syncExpandedGridPresentation();
}

void HistoryFloatingContentState::disappeared()
{
    m_gridWarmup.stop();
}

void HistoryFloatingContentState::syncSelectionIfNeeded()
{
    const QList<CaptureHistoryRecord> active = activeRecords();
    if (active.isEmpty()) {
        m_selectedId.reset();
        return;
    }
    if (activeRecord(m_selectedId))
        return;
    m_selectedId = active.front().id;
    if (m_mode == HistoryFloatingPresentationMode::compact)
        ++m_revealTrigger;
}

void HistoryFloatingContentState::pruneExpandedSelection()
{
    const QList<QUuid> ids = idsOf(m_expandedRecords);
    const QSet<QUuid> listed(ids.begin(), ids.end());
    m_expandedSelectedIds.intersect(listed);
    if (m_expandedLastSelectedId && !listed.contains(*m_expandedLastSelectedId))
        m_expandedLastSelectedId =
            m_expandedSelectedIds.isEmpty() ? std::nullopt : std::optional<QUuid>(*m_expandedSelectedIds.constBegin());
}

void HistoryFloatingContentState::prefetchExpandedThumbnailsIfNeeded()
{
    if (m_mode != HistoryFloatingPresentationMode::expanded || m_expandedRecords.isEmpty() || !m_d.preloadThumbnails)
        return;
    m_d.preloadThumbnails(m_expandedRecords.first(std::min<qsizetype>(kPrefetchCount, m_expandedRecords.size())));
}

void HistoryFloatingContentState::syncExpandedGridPresentation()
{
    m_gridWarmup.stop();
    if (m_mode == HistoryFloatingPresentationMode::compact) {
        m_isExpandedGridReady = false;
        return;
    }
    if (m_expandedRecords.isEmpty()) {
        prefetchExpandedThumbnailsIfNeeded();
        m_isExpandedGridReady = true;
        return;
    }
    m_isExpandedGridReady = false;
    // The wait runs from the moment the content appears; the prefetch starts within it.
    m_gridWarmup.start();
    prefetchExpandedThumbnailsIfNeeded();
}

void HistoryFloatingContentState::selectCompactFilter(std::optional<CaptureHistoryType> filter)
{
    const QList<CaptureHistoryRecord> strip = filteredHistoryRecords(
        m_records, filter, QString(), HistoryFloatingTimeFilter::all, m_maxDisplayedItems,
        m_d.clock ? m_d.clock->now() : QDateTime::currentDateTime());
    m_usesExplicitCompactFilterSelection = true;
    m_selectedCompactFilter = filter;
    m_selectedId = strip.isEmpty() ? std::nullopt : std::optional<QUuid>(strip.front().id);
    m_compactScrollOffset = 0;
}

void HistoryFloatingContentState::selectRecord(const CaptureHistoryRecord& record)
{
    m_selectedId = record.id;
    if (m_d.focusPanel)
        m_d.focusPanel();
}

void HistoryFloatingContentState::selectExpandedRecord(const CaptureHistoryRecord& record, bool shift, bool command)
{
    bool ranged = false;
    if (shift && m_expandedLastSelectedId) {
        const QList<QUuid> ids = idsOf(m_expandedRecords);
        const qsizetype anchor = ids.indexOf(*m_expandedLastSelectedId);
        const qsizetype clicked = ids.indexOf(record.id);
        if (anchor >= 0 && clicked >= 0) {
            for (qsizetype i = std::min(anchor, clicked); i <= std::max(anchor, clicked); ++i)
                m_expandedSelectedIds.insert(ids[i]);
            ranged = true;
        }
    }
    if (!ranged) {
        if (shift && !command) {
            m_expandedSelectedIds.insert(record.id);
        } else if (!shift && !command) {
            m_expandedSelectedIds = {record.id};
        } else if (!m_expandedSelectedIds.remove(record.id)) {
            m_expandedSelectedIds.insert(record.id);
        }
        m_expandedLastSelectedId = record.id;
    }
    m_selectedId = record.id;
    if (m_d.focusPanel)
        m_d.focusPanel();
}

void HistoryFloatingContentState::openFullHistory()
{
    if (m_d.showExpanded)
        m_d.showExpanded(effectiveCompactFilter());
}

void HistoryFloatingContentState::clearExpandedSelection()
{
    m_expandedSelectedIds.clear();
    m_expandedLastSelectedId.reset();
}

void HistoryFloatingContentState::selectAllExpandedRecords()
{
    const QList<QUuid> ids = idsOf(m_expandedRecords);
    m_expandedSelectedIds = QSet<QUuid>(ids.begin(), ids.end());
    m_expandedLastSelectedId = ids.isEmpty() ? std::nullopt : std::optional<QUuid>(ids.back());
}

void HistoryFloatingContentState::copySelectedRecord()
{
    if (!m_d.actions)
        return;
    if (m_mode == HistoryFloatingPresentationMode::expanded) {
        if (const QList<CaptureHistoryRecord> selected = expandedSelectedRecords(); !selected.isEmpty()) {
            m_d.actions->copyToClipboard(selected);
            return;
        }
    }
    if (const std::optional<CaptureHistoryRecord> record = activeRecord(m_selectedId))
        m_d.actions->copyToClipboard({*record});
}

void HistoryFloatingContentState::openSelectedRecord()
{
    if (!m_d.actions)
        return;
    if (m_mode == HistoryFloatingPresentationMode::expanded) {
        const QList<CaptureHistoryRecord> selected = expandedSelectedRecords();
        if (selected.size() == 1) {
            m_d.actions->openItem(selected.front());
            return;
        }
        if (selected.size() > 1)
            return;
    }
    if (const std::optional<CaptureHistoryRecord> record = activeRecord(m_selectedId))
        m_d.actions->openItem(*record);
}

void HistoryFloatingContentState::deleteSelectedRecords()
{
    if (!m_d.actions || m_mode != HistoryFloatingPresentationMode::expanded)
        return;
    if (m_d.actions->deleteRecords(expandedSelectedRecords(), true) > 0)
        clearExpandedSelection();
}
