#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

// The seven actions every card offers, in declaration order.
enum class QuickAccessActionKind { copy, saveOrOpen, dismiss, delete_, edit, uploadToCloud, pinToScreen };

struct QuickAccessActionKindInfo {
    QuickAccessActionKind kind;
    QStringView raw;
    QStringView systemImage;  // symbol name for SymbolIcon
    QString (*settingsTitle)();
};

extern const std::array<QuickAccessActionKindInfo, 7> kQuickAccessActionKinds;

QStringView toRaw(QuickAccessActionKind kind);
// Exact, case-sensitive.
std::optional<QuickAccessActionKind> quickAccessActionKindFromRaw(QStringView raw);
QStringView systemImage(QuickAccessActionKind kind);
QString settingsTitle(QuickAccessActionKind kind);
// Close and delete: the context menu puts one separator before the first of them.
bool isContextMenuDestructiveGroup(QuickAccessActionKind kind);

namespace QuickAccessActions {
// All seven in declaration order.
std::vector<QuickAccessActionKind> defaultOrder();
std::set<QuickAccessActionKind> defaultEnabledActions();
} // namespace QuickAccessActions

// The six button positions of a card. Declaration order is the order slots are scanned in and in
// which duplicates are resolved (the earlier slot wins).
enum class QuickAccessActionSlot { centerTop, centerBottom, topTrailing, topLeading, bottomLeading, bottomTrailing };

struct QuickAccessActionSlotInfo {
    QuickAccessActionSlot slot;
    QStringView raw;
    QString (*settingsTitle)();
    std::optional<QuickAccessActionKind> defaultAction;
};

extern const std::array<QuickAccessActionSlotInfo, 6> kQuickAccessActionSlots;

QStringView toRaw(QuickAccessActionSlot slot);
std::optional<QuickAccessActionSlot> quickAccessActionSlotFromRaw(QStringView raw);
QString settingsTitle(QuickAccessActionSlot slot);

using QuickAccessSlotAssignments = std::map<QuickAccessActionSlot, QuickAccessActionKind>;

namespace QuickAccessActions {
// Every slot but none holds pinToScreen: copy, saveOrOpen, dismiss, delete, edit, uploadToCloud.
QuickAccessSlotAssignments defaultAssignments();
} // namespace QuickAccessActions
