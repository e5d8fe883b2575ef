#pragma once

#include "Features/History/HistoryScrollMetrics.h"

#include <QAbstractScrollArea>

#include <QObject>
#include <QPointer>

// The browser grid's scroll state for its overlay scrollbar. It follows the linked scroll area,
// whose vertical bar counts points of the unscaled grid: offset its value, the visible height its
// page step, the content height its range plus the page (content shorter than the view reads as
// the view's height). All zero before a scroll area is linked. GUI thread.
class HistoryScrollController final : public QObject {
    Q_OBJECT
public:
    explicit HistoryScrollController(QObject* parent = nullptr);

    // Relinks to `area` (none unlinks); the same area again changes nothing.
    void link(QAbstractScrollArea* area);
    QAbstractScrollArea* scrollArea() const { return m_area; }

    const HistoryScrollMetrics& metrics() const { return m_metrics; }
    double offset() const { return m_metrics.offset; }
    double contentHeight() const { return m_metrics.contentHeight; }
    double visibleHeight() const { return m_metrics.visibleHeight; }

    // Scrolls so that `offset`, held to 0 … the last page, is at the top; nothing while unlinked.
    void scrollTo(double offset);
    // Reads the linked area again; its owner calls this after changing the page step alone.
    void refresh();

signals:
    void offsetChanged();
    // Any of the three values changed.
    void metricsChanged();

private:
    QPointer<QAbstractScrollArea> m_area;
    QMetaObject::Connection m_value, m_range;
    HistoryScrollMetrics m_metrics;
};
