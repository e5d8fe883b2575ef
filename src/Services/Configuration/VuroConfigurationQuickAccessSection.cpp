#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/QuickAccess/QuickAccessSettings.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace VuroConfigurationCollect;

namespace {

namespace QAKeys = QuickAccessSettingKeys;

QStringList quickAccessAllowedTexts(std::span<const QStringView> values)
{
    QStringList texts;
    for (QStringView value : values)
        texts.append(value.toString());
    return texts;
}

const QStringList kActionKinds{u"copy"_s, u"saveOrOpen"_s, u"dismiss"_s, u"delete"_s, u"edit"_s, u"uploadToCloud"_s, u"pinToScreen"_s};
// The slots' keys in slot order.
const QStringList kSlotKeys{u"center_top"_s,  u"center_bottom"_s, u"top_trailing"_s,
                            u"top_leading"_s, u"bottom_leading"_s, u"bottom_trailing"_s};

QStringList quickAccessPath(const QString& key)
{
    return {u"quick_access"_s, key};
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

void write(SimpleTOMLWriter& writer, const VuroConfigurationQuickAccessSettings& s, bool playSounds, bool asDefaults)
{
    writer.section(u"quick_access"_s);
    writer.value(u"enabled"_s, s.enabled);
    writer.value(u"play_sounds"_s, playSounds);
    writer.value(u"position"_s, s.position);
    writer.value(u"auto_dismiss"_s, s.autoDismiss);
    // The manager takes any delay, scale and sensitivity; the file only those its import takes.
    if (asDefaults)
        writer.value(u"auto_dismiss_delay"_s, std::int64_t(s.autoDismissDelay));
    else
        writer.value(u"auto_dismiss_delay"_s, importableNumber(s.autoDismissDelay, QAKeys::autoDismissDelay));
    writer.value(u"pause_countdown_on_hover"_s, s.pauseCountdownOnHover);
    writer.value(u"overlay_scale"_s, importableNumber(s.overlayScale, QAKeys::overlayScale));
    writer.value(u"drag_drop"_s, s.dragDrop);
    writer.value(u"two_finger_swipe_to_dismiss"_s, s.twoFingerSwipeToDismiss);
    writer.value(u"swipe_sensitivity"_s, importableNumber(s.swipeSensitivity, QAKeys::swipeSensitivity));
    writer.value(u"trackpad_swipe_mode"_s, s.trackpadSwipeMode);
    writer.value(u"swipe_left_action"_s, s.swipeLeftAction);
    writer.value(u"swipe_right_action"_s, s.swipeRightAction);
    writer.value(u"hide_card_when_window_open"_s, s.hideCardWhenWindowOpen);
    writer.value(u"animation_style"_s, s.animationStyle);
    writer.stringArray(u"actions_order"_s, s.actionsOrder);
    writer.stringArray(u"enabled_actions"_s, sorted(s.enabledActions));

    writer.section(u"quick_access.slots"_s);
    for (qsizetype i = 0; i < kSlotKeys.size(); ++i)
        writer.value(kSlotKeys[i], i < s.slotActions.size() ? s.slotActions[i] : QString());
}

std::optional<QStringList> knownActions(std::optional<QStringList> names)
{
    if (names)
        names->removeIf([](const QString& name) { return !kActionKinds.contains(name, Qt::CaseSensitive); });
    return names;
}

// The slots the table names with a valid action; none when it names no slot at all.
std::optional<std::map<QString, QString>> quickAccessSlots(VuroConfigurationReader& reader)
{
    std::optional<std::map<QString, QString>> slotMap;
    for (const QString& key : kSlotKeys) {
        const std::optional<QString> action = reader.string({u"quick_access"_s, u"slots"_s, key});
        if (!action)
            continue;
        if (!slotMap)
            slotMap.emplace();
        if (action->isEmpty())
            continue;
        if (!kActionKinds.contains(*action, Qt::CaseSensitive)) {
            reader.error(u"quick_access.slots.%1 is not a known Quick Access action"_s.arg(key));
            continue;
        }
        slotMap->emplace(key, *action);
    }
    return slotMap;
}

}  // namespace

void VuroConfigurationSections::writeQuickAccess(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context)
{
    const VuroConfigurationQuickAccessStores& stores = context.stores().quickAccess;
    write(writer, stores.current ? stores.current() : VuroConfigurationQuickAccessSettings{},
          boolValue(context.defaults, QAKeys::playSounds.name(), true), false);
}

void VuroConfigurationSections::writeQuickAccessDefaults(SimpleTOMLWriter& writer)
{
    write(writer, VuroConfigurationQuickAccessSettings{}, false, true);
}

void VuroConfigurationSections::collectQuickAccess(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                                                   VuroConfigurationStagedChanges& mutations)
{
    UserDefaults& defaults = context.defaults;
    const VuroConfigurationQuickAccessStores& stores = context.stores().quickAccess;
    const auto setter = [&stores](const QString& key) {
        return [&stores, key](const auto& value) {
            if (stores.setSetting)
                stores.setSetting(key, QVariant::fromValue(value));
        };
    };
    const auto storeBool = [&](const QString& key) { collectBool(reader, quickAccessPath(key), mutations, setter(key)); };
    const auto storeDouble = [&](const QString& key, const Setting<double>& setting) {
        collectDouble(reader, quickAccessPath(key), setting.range.lower, setting.range.upper, mutations, setter(key));
    };
    // A text of `allowed`, else `message`; false when the collector ends there.
    const auto storeChoice = [&](const QString& key, const QStringList& allowed, const QString& message) {
        const std::optional<QString> text = reader.string(quickAccessPath(key));
        if (!text)
            return true;
        if (!allowed.contains(*text, Qt::CaseSensitive)) {
            reader.error(message);
            return false;
        }
        mutations.push_back([set = setter(key), text = *text] { set(text); });
        return true;
    };

    storeBool(u"enabled"_s);
    collectBool(reader, quickAccessPath(u"play_sounds"_s), mutations,
                [&defaults](bool on) { defaults.set(QAKeys::playSounds, on); });
    if (!storeChoice(u"position"_s, quickAccessAllowedTexts(QAKeys::position.allowed), u"quick_access.position is invalid"_s))
        return;
    storeBool(u"auto_dismiss"_s);
    storeDouble(u"auto_dismiss_delay"_s, QAKeys::autoDismissDelay);
    storeBool(u"pause_countdown_on_hover"_s);
    storeDouble(u"overlay_scale"_s, QAKeys::overlayScale);
    storeBool(u"drag_drop"_s);
    storeBool(u"two_finger_swipe_to_dismiss"_s);
    storeDouble(u"swipe_sensitivity"_s, QAKeys::swipeSensitivity);
    if (!storeChoice(u"trackpad_swipe_mode"_s, quickAccessAllowedTexts(QAKeys::trackpadSwipeMode.allowed),
                     u"quick_access.trackpad_swipe_mode must be natural or inverted"_s))
        return;
    const QStringList swipeActions = quickAccessAllowedTexts(QAKeys::swipeLeftAction.allowed);
    storeChoice(u"swipe_left_action"_s, swipeActions, u"quick_access.swipe_left_action is invalid"_s);
    storeChoice(u"swipe_right_action"_s, swipeActions, u"quick_access.swipe_right_action is invalid"_s);
    storeBool(u"hide_card_when_window_open"_s);
    if (!storeChoice(u"animation_style"_s, quickAccessAllowedTexts(QAKeys::animationStyle.allowed),
                     u"quick_access.animation_style must be slide or scale"_s))
        return;

    std::optional<QStringList> order = knownActions(reader.stringArray(quickAccessPath(u"actions_order"_s)));
    std::optional<QStringList> enabled = knownActions(reader.stringArray(quickAccessPath(u"enabled_actions"_s)));
    std::optional<std::map<QString, QString>> slotMap = quickAccessSlots(reader);
    if (!order && !enabled && !slotMap)
        return;
    mutations.push_back([&stores, order = std::move(order), enabled = std::move(enabled), slotMap = std::move(slotMap)] {
        if (stores.applyActionConfiguration)
            stores.applyActionConfiguration(order, enabled, slotMap);
    });
}

std::vector<AnySetting> VuroConfigurationSections::quickAccessSettings()
{
    return {&QAKeys::enabled,
            &QAKeys::playSounds,
            &QAKeys::position,
            &QAKeys::autoDismissEnabled,
            &QAKeys::autoDismissDelay,
            &QAKeys::pauseCountdownOnHover,
            &QAKeys::overlayScale,
            &QAKeys::dragDropEnabled,
            &QAKeys::twoFingerSwipeToDismiss,
            &QAKeys::swipeSensitivity,
            &QAKeys::trackpadSwipeMode,
            &QAKeys::swipeLeftAction,
            &QAKeys::swipeRightAction,
            &QAKeys::hideCardWhenWindowOpen,
            &QAKeys::animationStyle,
            &QAKeys::actionsOrder,
            &QAKeys::enabledActions,
            &QAKeys::actionSlots};
}
