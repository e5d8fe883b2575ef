#include "Features/History/HistoryScrollController.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <cmath>

HistoryScrollController::HistoryScrollController(QObject* parent) : QObject(parent) {}

void HistoryScrollController::link(QAbstractScrollArea* area)
{
    if (m_area == area)
        return;
    disconnect(m_value);
    disconnect(m_range);
    m_area = area;
    if (area) {
        QScrollBar* bar = area->verticalScrollBar();
        m_value = connect(bar, &QScrollBar::valueChanged, this, &HistoryScrollController::refresh);
        m_range = connect(bar, &QScrollBar::rangeChanged, this, &HistoryScrollController::refresh);
    }
    refresh();
}

void HistoryScrollController::scrollTo(double offset)
{
    if (!m_area)
        return;
    m_area->verticalScrollBar()->setValue(qRound(m_metrics.clampedOffset(offset)));
}

void HistoryScrollController::refresh()
{
    HistoryScrollMetrics next;
    if (m_area) {
        const QScrollBar* bar = m_area->verticalScrollBar();
        next.offset = bar->value();
        next.visibleHeight = bar->pageStep();
        next.contentHeight = bar->maximum() + bar->pageStep();
    }
    const bool offsetMoved = next.offset != m_metrics.offset;
    const bool changed = offsetMoved || next.contentHeight != m_metrics.contentHeight
                         || next.visibleHeight != m_metrics.visibleHeight;
    m_metrics = next;
    if (offsetMoved)
        emit offsetChanged();
    if (changed)
        emit metricsChanged();
}
