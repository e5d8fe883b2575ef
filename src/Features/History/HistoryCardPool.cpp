#include "Features/History/HistoryCardPool.h"

#include "Features/History/HistoryCardWidget.h"
#include "Features/History/HistoryPanelControls.h"

#include <QSet>

HistoryCardPool::HistoryCardPool(Factory factory, QWidget* host)
    : m_factory(std::move(factory))
    , m_host(host)
{
}

HistoryCardPool::~HistoryCardPool()
{
    clear();
}

HistoryCardWidget* HistoryCardPool::build(const CaptureHistoryRecord& record)
{
    if (!m_factory)
        return nullptr;
    HistoryCardWidget* card = m_factory(record, m_host);
    if (!card)
        return nullptr;
    m_cards.insert(record.id, card);
    if (m_onCreated)
        m_onCreated(card);
    return card;
}

void HistoryCardPool::drop(HistoryCardWidget* card)
{
    if (!card)
        return;
    // Later: the card may be the one whose event brought this change.
    card->hide();
    card->setOnScreen(false);
    card->deleteLater();
}

void HistoryCardPool::place(const QList<Placement>& placements, double scale, QPointF origin, bool onScreen)
{
    QSet<QUuid> placed;
    for (const Placement& p : placements) {
        placed.insert(p.record.id);
        HistoryCardWidget* card = m_cards.value(p.record.id);
        if (!card)
            card = build(p.record);
        if (!card)
            continue;
        if (!(card->record() == p.record))
            card->setRecord(p.record);
        card->setPanelScale(scale);
        card->setSelected(p.isSelected);
        card->setGeometry(HistoryChrome::deviceRect(p.baseRect, scale).translated(origin.toPoint()));
        card->setOnScreen(onScreen);
        card->show();
        if (!onScreen)
            card->prepareForPaint();
    }
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        if (!it.value() || !placed.contains(it.key())) {
            drop(it.value());
            it = m_cards.erase(it);
        } else {
            ++it;
        }
    }
}

void HistoryCardPool::clear()
{
    for (const QPointer<HistoryCardWidget>& card : std::as_const(m_cards))
        drop(card);
    m_cards.clear();
}

HistoryCardWidget* HistoryCardPool::card(const QUuid& id) const
{
    return m_cards.value(id);
}

QList<HistoryCardWidget*> HistoryCardPool::cards() const
{
    QList<HistoryCardWidget*> out;
    for (const QPointer<HistoryCardWidget>& card : m_cards)
        if (card)
            out.append(card);
    return out;
}

std::optional<QSizeF> HistoryCardPool::baseSize(double baseWidth, const CaptureHistoryRecord& sample)
{
    for (const QPointer<HistoryCardWidget>& card : std::as_const(m_cards))
        if (card)
            return card->baseSize(baseWidth);
    HistoryCardWidget* probe = build(sample);
    if (!probe)
        return std::nullopt;
    probe->hide();
    probe->setOnScreen(false);
    return probe->baseSize(baseWidth);
}
