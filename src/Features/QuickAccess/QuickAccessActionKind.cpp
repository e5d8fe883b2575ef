#include "Features/QuickAccess/QuickAccessActionKind.h"

#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"

using K = QuickAccessActionKind;
using S = QuickAccessActionSlot;

const std::array<QuickAccessActionKindInfo, 7> kQuickAccessActionKinds{{
    {K::copy, u"copy", u"doc.on.doc", &L10n::Common::copy},
    {K::saveOrOpen, u"saveOrOpen", u"square.and.arrow.down", &L10n::PreferencesQuickAccess::saveOrOpenAction},
    {K::dismiss, u"dismiss", u"xmark", &L10n::Common::close},
    {K::delete_, u"delete", u"trash", &L10n::Common::deleteAction},
    {K::edit, u"edit", u"pencil", &L10n::PreferencesQuickAccess::editAction},
    {K::uploadToCloud, u"uploadToCloud", u"icloud.and.arrow.up", &L10n::AnnotateUI::uploadToCloud},
    {K::pinToScreen, u"pinToScreen", u"pin", &L10n::PreferencesQuickAccess::pinToScreenAction},
}};

const std::array<QuickAccessActionSlotInfo, 6> kQuickAccessActionSlots{{
    {S::centerTop, u"centerTop", &L10n::PreferencesQuickAccess::slotCenterTop, K::copy},
    {S::centerBottom, u"centerBottom", &L10n::PreferencesQuickAccess::slotCenterBottom, K::saveOrOpen},
    {S::topTrailing, u"topTrailing", &L10n::PreferencesQuickAccess::slotTopRight, K::dismiss},
    {S::topLeading, u"topLeading", &L10n::PreferencesQuickAccess::slotTopLeft, K::delete_},
    {S::bottomLeading, u"bottomLeading", &L10n::PreferencesQuickAccess::slotBottomLeft, K::edit},
    {S::bottomTrailing, u"bottomTrailing", &L10n::PreferencesQuickAccess::slotBottomRight, K::uploadToCloud},
}};

namespace {

const QuickAccessActionKindInfo& info(K kind)
{
    return kQuickAccessActionKinds[static_cast<size_t>(kind)];
}

const QuickAccessActionSlotInfo& info(S slot)
{
    return kQuickAccessActionSlots[static_cast<size_t>(slot)];
}

} // namespace

QStringView toRaw(QuickAccessActionKind kind)
{
    return info(kind).raw;
}

std::optional<QuickAccessActionKind> quickAccessActionKindFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kQuickAccessActionKinds, &QuickAccessActionKindInfo::kind, raw);
}

QStringView systemImage(QuickAccessActionKind kind)
{
    return info(kind).systemImage;
}

QString settingsTitle(QuickAccessActionKind kind)
{
    return info(kind).settingsTitle();
}

bool isContextMenuDestructiveGroup(QuickAccessActionKind kind)
{
    return kind == K::dismiss || kind == K::delete_;
}

QStringView toRaw(QuickAccessActionSlot slot)
{
    return info(slot).raw;
}

std::optional<QuickAccessActionSlot> quickAccessActionSlotFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kQuickAccessActionSlots, &QuickAccessActionSlotInfo::slot, raw);
}

QString settingsTitle(QuickAccessActionSlot slot)
{
    return info(slot).settingsTitle();
}

namespace QuickAccessActions {

std::vector<QuickAccessActionKind> defaultOrder()
{
    std::vector<QuickAccessActionKind> order;
    for (const auto& entry : kQuickAccessActionKinds)
        order.push_back(entry.kind);
    return order;
}

std::set<QuickAccessActionKind> defaultEnabledActions()
{
    const auto order = defaultOrder();
    return {order.begin(), order.end()};
}

QuickAccessSlotAssignments defaultAssignments()
{
    QuickAccessSlotAssignments assignments;
    for (const auto& entry : kQuickAccessActionSlots)
        if (entry.defaultAction)
            assignments[entry.slot] = *entry.defaultAction;
    return assignments;
}

} // namespace QuickAccessActions
