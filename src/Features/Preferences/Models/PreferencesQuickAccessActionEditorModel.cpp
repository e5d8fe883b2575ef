#include "Features/Preferences/Models/PreferencesQuickAccessActionEditorModel.h"

#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Shared/Localization/L10nQuickAccess.h"

#include <algorithm>

PreferencesQuickAccessActionEditorModel::PreferencesQuickAccessActionEditorModel(QuickAccessActionConfigurationStore& actions,
                                                                                 QuickAccessSwipeActionStore& swipes,
                                                                                 QObject* parent)
    : QObject(parent), m_actions(actions), m_swipes(swipes)
{
    for (auto signal : {&QuickAccessActionConfigurationStore::actionOrderChanged, &QuickAccessActionConfigurationStore::enabledActionsChanged,
                        &QuickAccessActionConfigurationStore::slotAssignmentsChanged})
        connect(&m_actions, signal, this, &PreferencesQuickAccessActionEditorModel::changed);
}

const std::vector<QuickAccessActionKind>& PreferencesQuickAccessActionEditorModel::actionOrder() const
{
    return m_actions.actionOrder();
}

QString PreferencesQuickAccessActionEditorModel::placementBadge(QuickAccessActionKind action) const
{
    const auto slot = m_actions.assignedSlot(action);
    return slot ? settingsTitle(*slot) : L10n::PreferencesQuickAccess::notOnCard();
}

bool PreferencesQuickAccessActionEditorModel::isEnabled(QuickAccessActionKind action) const
{
    return m_actions.isEnabled(action);
}

void PreferencesQuickAccessActionEditorModel::setEnabled(QuickAccessActionKind action, bool enabled)
{
    m_actions.setEnabled(action, enabled);
}

void PreferencesQuickAccessActionEditorModel::resetActions()
{
    m_actions.resetToDefaults();
    m_swipes.setAction(QuickAccessSwipeDirection::left, QuickAccessActionKind::dismiss);
    m_swipes.setAction(QuickAccessSwipeDirection::right, QuickAccessActionKind::dismiss);
}

QUuid PreferencesQuickAccessActionEditorModel::beginReorder(QuickAccessActionKind action)
{
    const QUuid id = QUuid::createUuid();
    m_activeDragID = id;
    m_draggedAction = action;
    emit dragStateChanged();
    return id;
}

void PreferencesQuickAccessActionEditorModel::reorderEnded(const QUuid& id)
{
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            if (m_activeDragID != id)
                return;
            m_activeDragID.reset();
            m_draggedAction.reset();
            emit dragStateChanged();
        },
        Qt::QueuedConnection);
}

void PreferencesQuickAccessActionEditorModel::reorderEntered(QuickAccessActionKind targetAction, int targetIndex)
{
    if (!m_draggedAction || *m_draggedAction == targetAction)
        return;
    const auto& order = m_actions.actionOrder();
    const auto found = std::ranges::find(order, *m_draggedAction);
    if (found == order.end())
        return;
    const int from = static_cast<int>(found - order.begin());
    if (from == targetIndex)
        return;
    m_actions.moveAction({from}, from < targetIndex ? targetIndex + 1 : targetIndex);
}

void PreferencesQuickAccessActionEditorModel::reorderDropped()
{
    QMetaObject::invokeMethod(this, [this] { setDraggedAction(std::nullopt); }, Qt::QueuedConnection);
}

void PreferencesQuickAccessActionEditorModel::beginPayloadDrag()
{
    setDraggedAction(std::nullopt);
}

void PreferencesQuickAccessActionEditorModel::setDraggedAction(std::optional<QuickAccessActionKind> action)
{
    if (m_draggedAction == action)
        return;
    m_draggedAction = action;
    emit dragStateChanged();
}
