#pragma once

#include "Features/QuickAccess/QuickAccessActionKind.h"

#include <QLatin1StringView>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class UserDefaults;

// Which card actions are on, their order (context menu and settings list) and which of them sit
// in the card's six button slots. Whatever the settings hold is normalised when read: unknown
// names are dropped, duplicates resolved, gaps filled from the defaults. Every change writes all
// three keys. GUI thread.
class QuickAccessActionConfigurationStore : public QObject {
    Q_OBJECT
public:

    // Reads the three keys; writes nothing back.
    explicit QuickAccessActionConfigurationStore(UserDefaults& defaults, QObject* parent = nullptr);

    static QuickAccessActionConfigurationStore& shared();

    // Every kind exactly once.
    const std::vector<QuickAccessActionKind>& actionOrder() const { return m_order; }
    const std::set<QuickAccessActionKind>& enabledActions() const { return m_enabled; }
    // No kind is in two slots; a slot without an entry is empty.
    const QuickAccessSlotAssignments& slotAssignments() const { return m_slots; }

    std::optional<QuickAccessActionKind> action(QuickAccessActionSlot slot) const;
    // The first slot, in slot order, holding the kind.
    std::optional<QuickAccessActionSlot> assignedSlot(QuickAccessActionKind kind) const;
    bool isEnabled(QuickAccessActionKind kind) const;
    // The order, without the switched-off kinds unless asked.
    std::vector<QuickAccessActionKind> orderedActions(bool includeDisabled) const;

    // Each saves, also when nothing changed.
    void setEnabled(QuickAccessActionKind kind, bool enabled);
    // Takes the kind out of every slot first; the slot's former kind is left without a slot.
    void assignAction(QuickAccessActionKind kind, QuickAccessActionSlot slot);
    void clearSlot(QuickAccessActionSlot slot);
    // Moves the rows at `offsets` to `destination` (counted in the order before the move). An
    // empty set does nothing and saves nothing; offsets outside the order are ignored.
    void moveAction(const std::set<int>& offsets, int destination);
    void resetToDefaults();
    // For the configuration file import: the present arguments are normalised and applied, a slot
    // map naming only some slots empties the others. Saves once, also when all are absent.
    void applyConfiguration(std::optional<std::vector<QuickAccessActionKind>> order,
                            std::optional<std::set<QuickAccessActionKind>> enabledActions,
                            std::optional<QuickAccessSlotAssignments> slotAssignments);

    static std::vector<QuickAccessActionKind> normalizedOrder(const std::optional<QStringList>& stored);
    static std::set<QuickAccessActionKind> normalizedEnabledActions(const std::optional<QStringList>& stored);
    static QuickAccessSlotAssignments normalizedSlotAssignments(const std::optional<QVariantMap>& stored);
    // Six entries, the empty text for an empty slot.
    static QVariantMap rawSlotAssignments(const QuickAccessSlotAssignments& assignments);

signals:
    void actionOrderChanged();
    void enabledActionsChanged();
    void slotAssignmentsChanged();

private:
    void save();

    UserDefaults& m_defaults;
    std::vector<QuickAccessActionKind> m_order;
    std::set<QuickAccessActionKind> m_enabled;
    QuickAccessSlotAssignments m_slots;
};
