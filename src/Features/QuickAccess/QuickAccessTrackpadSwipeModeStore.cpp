#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"

#include <QCoreApplication>

QStringView toRaw(QuickAccessTrackpadSwipeMode mode)
{
    return mode == QuickAccessTrackpadSwipeMode::natural ? u"natural" : u"inverted";
}

std::optional<QuickAccessTrackpadSwipeMode> quickAccessTrackpadSwipeModeFromRaw(QStringView raw)
{
    for (QuickAccessTrackpadSwipeMode mode : kQuickAccessTrackpadSwipeModes)
        if (toRaw(mode) == raw)
            return mode;
    return std::nullopt;
}

QString displayName(QuickAccessTrackpadSwipeMode mode)
{
    return mode == QuickAccessTrackpadSwipeMode::natural ? L10n::PreferencesQuickAccess::trackpadSwipeModeNatural()
                                                         : L10n::PreferencesQuickAccess::trackpadSwipeModeInverted();
}

double translationMultiplier(QuickAccessTrackpadSwipeMode mode)
{
    return mode == QuickAccessTrackpadSwipeMode::natural ? -1.0 : 1.0;
}

QuickAccessTrackpadSwipeModeStore::QuickAccessTrackpadSwipeModeStore(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults),
      m_mode(quickAccessTrackpadSwipeModeFromRaw(defaults.get(QuickAccessSettingKeys::trackpadSwipeMode))
                 .value_or(QuickAccessTrackpadSwipeMode::inverted))
{
}

QuickAccessTrackpadSwipeModeStore& QuickAccessTrackpadSwipeModeStore::shared()
{
    static auto* store = new QuickAccessTrackpadSwipeModeStore(UserDefaults::shared(), qApp);
    return *store;
}

void QuickAccessTrackpadSwipeModeStore::setMode(QuickAccessTrackpadSwipeMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
    m_defaults.set(QuickAccessSettingKeys::trackpadSwipeMode, toRaw(mode));
}
