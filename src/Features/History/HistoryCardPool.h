#pragma once

#include "Services/History/CaptureHistoryRecord.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QUuid>

#include <functional>
#include <optional>

class HistoryCardWidget;
class QWidget;

// The cards of one history container, keyed by record id: only the cards that are placed exist;
// a card is built through the factory when its record comes into view and dropped when it leaves,
// and keeps its state (thumbnail, hover) while it stays. A null factory, or one that answers
// null, shows no cards. GUI thread.
class HistoryCardPool {
public:
    using Factory = std::function<HistoryCardWidget*(const CaptureHistoryRecord& record, QWidget* parent)>;

    struct Placement {
        CaptureHistoryRecord record;
        QRectF baseRect; // in the host's unscaled points
        bool isSelected = false;
    };

    HistoryCardPool(Factory factory, QWidget* host);
    ~HistoryCardPool();
    HistoryCardPool(const HistoryCardPool&) = delete;
    HistoryCardPool& operator=(const HistoryCardPool&) = delete;

    // Runs for each card right after it is built (to connect its signals).
    void setOnCardCreated(std::function<void(HistoryCardWidget*)> onCreated) { m_onCreated = std::move(onCreated); }

    // Exactly these cards, at their rectangles times `scale` shifted by `origin` (host pixels).
    // Off screen (`onScreen` false, a host that is not shown yet) they are built and laid out
    // but load no thumbnail and check no file until a later placement puts them on screen; their
    // text is laid out meanwhile.
    void place(const QList<Placement>& placements, double scale, QPointF origin = {}, bool onScreen = true);
    void clear();

    HistoryCardWidget* card(const QUuid& id) const;
    QList<HistoryCardWidget*> cards() const;
    // A card's size at scale 1 for `baseWidth`: from a live card, else from a card built for
    // `sample` and kept; none without a factory.
    std::optional<QSizeF> baseSize(double baseWidth, const CaptureHistoryRecord& sample);

private:
    HistoryCardWidget* build(const CaptureHistoryRecord& record);
    void drop(HistoryCardWidget* card);

    Factory m_factory;
    QWidget* m_host;
    std::function<void(HistoryCardWidget*)> m_onCreated;
    QHash<QUuid, QPointer<HistoryCardWidget>> m_cards;
};
