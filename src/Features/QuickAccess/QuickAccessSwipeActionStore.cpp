#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"

#include <QCoreApplication>

QStringView toRaw(QuickAccessSwipeDirection direction)
{
    return direction == QuickAccessSwipeDirection::left ? u"left" : u"right";
}

std::optional<QuickAccessSwipeDirection> quickAccessSwipeDirectionFromRaw(QStringView raw)
{
    for (QuickAccessSwipeDirection direction : kQuickAccessSwipeDirections)
        if (toRaw(direction) == raw)
            return direction;
    return std::nullopt;
}

QString displayName(QuickAccessSwipeDirection direction)
{
    return direction == QuickAccessSwipeDirection::left ? L10n::PreferencesQuickAccess::swipeLeftAction()
                                                        : L10n::PreferencesQuickAccess::swipeRightAction();
}

QStringView systemImage(QuickAccessSwipeDirection direction)
{
    return direction == QuickAccessSwipeDirection::left ? u"arrow.left" : u"arrow.right";
}

namespace {

std::optional<QuickAccessActionKind> readSwipeAction(const UserDefaults& defaults, const Setting<QString>& setting)
{
    return quickAccessActionKindFromRaw(defaults.get(setting));  // "none" names no action either
}

} // namespace

QuickAccessSwipeActionStore::QuickAccessSwipeActionStore(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_left(readSwipeAction(defaults, QuickAccessSettingKeys::swipeLeftAction)),
      m_right(readSwipeAction(defaults, QuickAccessSettingKeys::swipeRightAction))
{
}

QuickAccessSwipeActionStore& QuickAccessSwipeActionStore::shared()
{
    static auto* store = new QuickAccessSwipeActionStore(UserDefaults::shared(), qApp);
    return *store;
}

std::optional<QuickAccessActionKind> QuickAccessSwipeActionStore::action(QuickAccessSwipeDirection direction) const
{
    return direction == QuickAccessSwipeDirection::left ? m_left : m_right;
}

void QuickAccessSwipeActionStore::setAction(QuickAccessSwipeDirection direction, std::optional<QuickAccessActionKind> action)
{
    const bool left = direction == QuickAccessSwipeDirection::left;
    std::optional<QuickAccessActionKind>& current = left ? m_left : m_right;
    if (current == action)
        return;
    current = action;
    if (left)
        emit swipeLeftActionChanged();
    else
        emit swipeRightActionChanged();
    m_defaults.set(left ? QuickAccessSettingKeys::swipeLeftAction : QuickAccessSettingKeys::swipeRightAction,
                   action ? toRaw(*action).toString() : QString(noneValue));
}

void QuickAccessSwipeActionStore::resetToDefaults()
{
    setAction(QuickAccessSwipeDirection::left, QuickAccessActionKind::dismiss);
    setAction(QuickAccessSwipeDirection::right, QuickAccessActionKind::dismiss);
}
