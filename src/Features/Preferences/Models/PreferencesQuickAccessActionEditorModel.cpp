#include "Features/Preferences/Models/PreferencesQuickAccessActionEditorModel.h"

#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"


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
    const QUuid id = m_reorder.begin(action);
    emit dragStateChanged();
    return id;
}

void PreferencesQuickAccessActionEditorModel::reorderEnded(const QUuid& id)
{
    m_reorder.endLater(this, id, [this] { emit dragStateChanged(); });
}

void PreferencesQuickAccessActionEditorModel::reorderEntered(QuickAccessActionKind targetAction, int targetIndex)
{
    if (const auto move = m_reorder.moveInto(m_actions.actionOrder(), targetAction, targetIndex))
        m_actions.moveAction({move->first}, move->second);
}

void PreferencesQuickAccessActionEditorModel::reorderDropped()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_reorder.clear(false))
                emit dragStateChanged();
        },
        Qt::QueuedConnection);
}

void PreferencesQuickAccessActionEditorModel::beginPayloadDrag()
{
    if (m_reorder.clear(false))
        emit dragStateChanged();
}
