#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/QuickAccess/QuickAccessSettings.h"

#include <QCoreApplication>

#include <algorithm>

QuickAccessActionConfigurationStore::QuickAccessActionConfigurationStore(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults)
{
    m_order = normalizedOrder(defaults.stored(QuickAccessSettingKeys::actionsOrder));
    m_enabled = normalizedEnabledActions(defaults.stored(QuickAccessSettingKeys::enabledActions));
    std::optional<QVariantMap> storedSlots = defaults.stored(QuickAccessSettingKeys::actionSlots);
    if (storedSlots && !std::ranges::all_of(*storedSlots, [](const QVariant& v) { return v.typeId() == QMetaType::QString; }))
        storedSlots.reset();
    m_slots = normalizedSlotAssignments(storedSlots);
}

QuickAccessActionConfigurationStore& QuickAccessActionConfigurationStore::shared()
{
    static auto* store = new QuickAccessActionConfigurationStore(UserDefaults::shared(), qApp);
    return *store;
}

std::optional<QuickAccessActionKind> QuickAccessActionConfigurationStore::action(QuickAccessActionSlot slot) const
{
    const auto it = m_slots.find(slot);
    return it == m_slots.end() ? std::nullopt : std::optional(it->second);
}

std::optional<QuickAccessActionSlot> QuickAccessActionConfigurationStore::assignedSlot(QuickAccessActionKind kind) const
{
    for (const auto& [slot, assigned] : m_slots)  // std::map keeps slot declaration order
        if (assigned == kind)
            return slot;
    return std::nullopt;
}

bool QuickAccessActionConfigurationStore::isEnabled(QuickAccessActionKind kind) const
{
    return m_enabled.contains(kind);
}

std::vector<QuickAccessActionKind> QuickAccessActionConfigurationStore::orderedActions(bool includeDisabled) const
{
    if (includeDisabled)
        return m_order;
    std::vector<QuickAccessActionKind> result;
    std::ranges::copy_if(m_order, std::back_inserter(result), [this](QuickAccessActionKind k) { return isEnabled(k); });
    return result;
}

void QuickAccessActionConfigurationStore::setEnabled(QuickAccessActionKind kind, bool enabled)
{
    if (enabled)
        m_enabled.insert(kind);
    else
        m_enabled.erase(kind);
    emit enabledActionsChanged();
    save();
}

void QuickAccessActionConfigurationStore::assignAction(QuickAccessActionKind kind, QuickAccessActionSlot slot)
{
    std::erase_if(m_slots, [kind](const auto& entry) { return entry.second == kind; });
    m_slots[slot] = kind;
    emit slotAssignmentsChanged();
    save();
}

void QuickAccessActionConfigurationStore::clearSlot(QuickAccessActionSlot slot)
{
    m_slots.erase(slot);
    emit slotAssignmentsChanged();
    save();
}

void QuickAccessActionConfigurationStore::moveAction(const std::set<int>& offsets, int destination)
{
    std::set<int> valid;
    std::ranges::copy_if(offsets, std::inserter(valid, valid.end()),
                         [this](int o) { return o >= 0 && o < static_cast<int>(m_order.size()); });
    if (valid.empty())
        return;
    std::vector<QuickAccessActionKind> moved;
    for (int offset : valid)
        moved.push_back(m_order[static_cast<size_t>(offset)]);
    std::vector<QuickAccessActionKind> rest = m_order;
    for (auto it = valid.rbegin(); it != valid.rend(); ++it)
        rest.erase(rest.begin() + *it);
    const auto below = std::ranges::count_if(valid, [destination](int o) { return o < destination; });
    const auto insertAt = std::clamp<qsizetype>(destination - below, 0, static_cast<qsizetype>(rest.size()));
    rest.insert(rest.begin() + insertAt, moved.begin(), moved.end());

    QStringList raw;
    for (QuickAccessActionKind kind : rest)
        raw.append(toRaw(kind).toString());
    m_order = normalizedOrder(raw);
    emit actionOrderChanged();
    save();
}

void QuickAccessActionConfigurationStore::resetToDefaults()
{
    m_order = QuickAccessActions::defaultOrder();
    m_enabled = QuickAccessActions::defaultEnabledActions();
    m_slots = QuickAccessActions::defaultAssignments();
    emit actionOrderChanged();
    emit enabledActionsChanged();
    emit slotAssignmentsChanged();
    save();
}

void QuickAccessActionConfigurationStore::applyConfiguration(std::optional<std::vector<QuickAccessActionKind>> order,
                                                             std::optional<std::set<QuickAccessActionKind>> enabledActions,
                                                             std::optional<QuickAccessSlotAssignments> slotAssignments)
{
    if (order) {
        QStringList raw;
        for (QuickAccessActionKind kind : *order)
            raw.append(toRaw(kind).toString());
        m_order = normalizedOrder(raw);
        emit actionOrderChanged();
    }
    if (enabledActions) {
        m_enabled = *enabledActions;
        emit enabledActionsChanged();
    }
    if (slotAssignments) {
        m_slots = normalizedSlotAssignments(rawSlotAssignments(*slotAssignments));
        emit slotAssignmentsChanged();
    }
    save();
}

std::vector<QuickAccessActionKind> QuickAccessActionConfigurationStore::normalizedOrder(const std::optional<QStringList>& stored)
{
    std::vector<QuickAccessActionKind> result;
    std::set<QuickAccessActionKind> seen;
    for (const QString& raw : stored.value_or(QStringList()))
        if (const auto kind = quickAccessActionKindFromRaw(raw); kind && seen.insert(*kind).second)
            result.push_back(*kind);
    for (QuickAccessActionKind kind : QuickAccessActions::defaultOrder())
        if (seen.insert(kind).second)
            result.push_back(kind);
    return result;
}

std::set<QuickAccessActionKind> QuickAccessActionConfigurationStore::normalizedEnabledActions(const std::optional<QStringList>& stored)
{
    if (!stored)
        return QuickAccessActions::defaultEnabledActions();
    std::set<QuickAccessActionKind> result;
    for (const QString& raw : *stored)
        if (const auto kind = quickAccessActionKindFromRaw(raw))
            result.insert(*kind);
    return result;
}

QuickAccessSlotAssignments QuickAccessActionConfigurationStore::normalizedSlotAssignments(const std::optional<QVariantMap>& stored)
{
    if (!stored)
        return QuickAccessActions::defaultAssignments();
    QuickAccessSlotAssignments result;
    std::set<QuickAccessActionKind> used;
    for (const auto& slot : kQuickAccessActionSlots) {
        std::optional<QuickAccessActionKind> candidate;
        const auto it = stored->find(slot.raw.toString());
        if (it != stored->end())
            candidate = quickAccessActionKindFromRaw(it->toString());  // the empty text names none
        else
            candidate = slot.defaultAction;
        if (candidate && used.insert(*candidate).second)
            result[slot.slot] = *candidate;
    }
    return result;
}

QVariantMap QuickAccessActionConfigurationStore::rawSlotAssignments(const QuickAccessSlotAssignments& assignments)
{
    QVariantMap raw;
    for (const auto& slot : kQuickAccessActionSlots) {
        const auto it = assignments.find(slot.slot);
        raw.insert(slot.raw.toString(), it == assignments.end() ? QString() : toRaw(it->second).toString());
    }
    return raw;
}

void QuickAccessActionConfigurationStore::save()
{
    QStringList order, enabled;
    for (QuickAccessActionKind kind : m_order) {
        order.append(toRaw(kind).toString());
        if (isEnabled(kind))
            enabled.append(toRaw(kind).toString());
    }
    m_defaults.set(QuickAccessSettingKeys::actionsOrder, order);
    m_defaults.set(QuickAccessSettingKeys::enabledActions, enabled);
    m_defaults.set(QuickAccessSettingKeys::actionSlots, rawSlotAssignments(m_slots));
}
