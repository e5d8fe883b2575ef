#pragma once

#include "Services/History/CaptureHistoryRecord.h"

#include <QSizeF>
#include <QWidget>

// A record's card in the history strip or the browser grid, as the views that lay cards out see
// it. The view sizes and places the card; the card draws itself at the panel's scale (its metrics
// are given at scale 1 and multiplied), loads its thumbnail only while it is on screen, and reports
// clicks. GUI thread.
class HistoryCardWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual const CaptureHistoryRecord& record() const = 0;
    // The same record (same id) with changed fields, e.g. after an edit.
    virtual void setRecord(const CaptureHistoryRecord& record) = 0;
    virtual void setSelected(bool selected) = 0;
    virtual void setPanelScale(double scale) = 0;
    // On screen in its view: a card off screen keeps its thumbnail but does not draw or load it.
    virtual void setOnScreen(bool onScreen) = 0;
    // The card's size at scale 1 for a width at scale 1.
    virtual QSizeF baseSize(double baseWidth) const = 0;
    // Does ahead what its next paint would do first at its size and scale (laying out its text),
    // for a card placed off screen before it shows.
    virtual void prepareForPaint() { }

signals:
    // A single click, with the modifiers held (the view selects).
    void tapped(Qt::KeyboardModifiers modifiers);
};
