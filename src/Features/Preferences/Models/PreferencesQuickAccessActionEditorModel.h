#pragma once

#include "Features/Preferences/Models/PreferencesReorderState.h"
#include "Features/QuickAccess/QuickAccessActionKind.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QuickAccessActionConfigurationStore;
class QuickAccessSwipeActionStore;

// The card action editor without its widgets: the list of the seven actions in their order,
// each with its switch and placement badge, the reordering drag and the reset. It keeps no
// setting of its own: every change goes at once to the stores, which save it. GUI thread.
class PreferencesQuickAccessActionEditorModel : public QObject {
    Q_OBJECT
public:
    PreferencesQuickAccessActionEditorModel(QuickAccessActionConfigurationStore& actions, QuickAccessSwipeActionStore& swipes,
                                            QObject* parent = nullptr);

    QuickAccessActionConfigurationStore& actionStore() const { return m_actions; }
    QuickAccessSwipeActionStore& swipeActionStore() const { return m_swipes; }

    const std::vector<QuickAccessActionKind>& actionOrder() const;
    // The slot's title, or "Not on card".
    QString placementBadge(QuickAccessActionKind action) const;
    bool isEnabled(QuickAccessActionKind action) const;
    void setEnabled(QuickAccessActionKind action, bool enabled);
    // The stores' defaults, and dismiss for both swipe directions.
    void resetActions();

    // The reordering drag of a row's handle. It lasts until a drop on a row (the dragged action
    // only), or the end of its own drag (dragEnded, when QDrag::exec returns).
    std::optional<QuickAccessActionKind> draggedAction() const { return m_reorder.dragged(); }
    std::optional<QUuid> activeDragID() const { return m_reorder.id(); }
    bool isReordering() const { return m_reorder.dragged().has_value(); }
    // Marks the action as dragged under a new identifier, which it returns.
    QUuid beginReorder(QuickAccessActionKind action);
    // On a later turn: clears the drag when `id` still names the latest one; a stale end is ignored.
    void reorderEnded(const QUuid& id);
    // A row takes a reorder drop only while a reorder drag of this editor is in progress.
    bool validateReorderDrop() const { return isReordering(); }
    // The pointer entered the row at `targetIndex`: the dragged action takes that row's place
    // (after it when moving down, before it when moving up), stored at once.
    void reorderEntered(QuickAccessActionKind targetAction, int targetIndex);
    // Clears the dragged action on a later turn; the order was stored while moving.
    void reorderDropped();
    // A drag of a row's body (a payload for the preview card) ends any reorder highlight.
    void beginPayloadDrag();

signals:
    void dragStateChanged();
    // The order, the switches or the slots changed.
    void changed();

private:
    QuickAccessActionConfigurationStore& m_actions;
    QuickAccessSwipeActionStore& m_swipes;
    PreferencesReorderState<QuickAccessActionKind> m_reorder;
};
