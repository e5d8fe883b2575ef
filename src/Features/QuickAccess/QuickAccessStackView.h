#pragma once

#include "Features/QuickAccess/QuickAccessStackLayout.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <map>

class QuickAccessManager;

// Makes the widget of one card: the card follows its item in the manager by id and runs its
// actions through the manager. The stack places and sizes it.
using QuickAccessCardFactory = std::function<QWidget*(const QUuid& id, QuickAccessManager& manager, QWidget* parent)>;

// A plain card: the item's thumbnail in a rounded frame, kept up to date from the manager.
QWidget* makeQuickAccessPlaceholderCard(const QUuid& id, QuickAccessManager& manager, QWidget* parent);

// The column of cards filling the panel: one card per visible item, newest on top, the column at
// the panel's bottom; in a panel too short for all of them, the newest that stand whole. A card whose item stays keeps its widget (a new thumbnail is no new card);
// cards that come and go run their transition and the column moves with a spring. GUI thread.
class QuickAccessStackView : public QWidget {
    Q_OBJECT
public:
    QuickAccessStackView(QuickAccessManager& manager, QuickAccessCardFactory makeCard, std::function<bool()> reduceMotion,
                         QWidget* parent = nullptr);
    ~QuickAccessStackView() override;

    // The cards standing in the column, top to bottom (leaving ones not counted). card() is the
    // factory's widget; the stack moves a holder of its own around it.
    QList<QUuid> cardIds() const { return m_order; }
    QWidget* card(const QUuid& id) const;
    // Where the card rests once the column has settled.
    QRectF restingFrame(const QUuid& id) const;
    // How a card that comes or goes now moves: the manager's style and position, or a plain fade
    // while the desktop asks for reduced motion.
    QuickAccessStackLayout::CardTransition cardTransition() const;
    // Where every card is drawn now, its rounded shape in the stack's coordinates: standing,
    // entering and leaving cards where they are on their way, a swiped card moved and tilted.
    QRegion drawnCardsRegion() const;

signals:
    // A card moved, tilted, came or went: drawnCardsRegion() changed.
    void drawnCardsChanged();

protected:
    // The cards' shadows; the cards paint themselves.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void layoutCards(bool animate);

    QuickAccessManager& m_manager;
    QuickAccessCardFactory m_makeCard;
    std::function<bool()> m_reduceMotion;
    std::map<QUuid, QPointer<QWidget>> m_cards;  // each card in the holder the stack moves and fades
    QList<QPointer<QWidget>> m_leaving;          // holders of cards running their way out
    QList<QUuid> m_order;
    QImage m_shadow;  // for cards of m_shadowCardSize
    QSize m_shadowCardSize;
};
