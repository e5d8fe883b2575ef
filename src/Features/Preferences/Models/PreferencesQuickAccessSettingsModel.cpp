#include "Features/Preferences/Models/PreferencesQuickAccessSettingsModel.h"

#include "Features/QuickAccess/QuickAccessManager.h"
#include "Platform/Core/UserDefaults.h"
#include "Shared/Extensions/WholeNumberText.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

PreferencesQuickAccessSettingsModel::PreferencesQuickAccessSettingsModel(QuickAccessManager& manager,
                                                                         QuickAccessTrackpadSwipeModeStore& trackpadModes,
                                                                         UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_manager(manager), m_trackpadModes(trackpadModes), m_defaults(defaults)
{
    connect(&m_manager, &QuickAccessManager::settingsChanged, this, &PreferencesQuickAccessSettingsModel::changed);
    connect(&m_manager, &QuickAccessManager::enabledChanged, this, &PreferencesQuickAccessSettingsModel::changed);
    connect(&m_trackpadModes, &QuickAccessTrackpadSwipeModeStore::modeChanged, this, &PreferencesQuickAccessSettingsModel::changed);
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QuickAccessSettingKeys::playSounds.key)
            emit changed();
    });
}

void PreferencesQuickAccessSettingsModel::appear()
{
    // The pane offers a side only: showing the stored side is a change of side like a pick, so a
    // stack on the left (top or bottom) moves to the bottom-left corner; one on the right is left alone.
    pickSide(isLeftSide(m_manager.position()));
}

void PreferencesQuickAccessSettingsModel::pickSide(bool left)
{
    if (left == m_positionIsLeft)
        return;
    m_positionIsLeft = left;
    m_manager.setPosition(left ? QuickAccessPosition::bottomLeft : QuickAccessPosition::bottomRight);
    emit changed();
}

Binding<double> PreferencesQuickAccessSettingsModel::overlayScale() const
{
    QuickAccessManager* manager = &m_manager;
    const SliderRange r = overlayScaleRange;
    return stepped(Binding<double>{[manager] { return manager->overlayScale(); }, [manager](double v) { manager->setOverlayScale(v); }},
                   r.step, r.lower, r.upper);
}

Binding<double> PreferencesQuickAccessSettingsModel::autoDismissDelay() const
{
    QuickAccessManager* manager = &m_manager;
    const SliderRange r = autoDismissDelayRange;
    return stepped(Binding<double>{[manager] { return manager->autoDismissDelay(); },
                                   [manager](double v) { manager->setAutoDismissDelay(v); }},
                   r.step, r.lower, r.upper);
}

Binding<double> PreferencesQuickAccessSettingsModel::swipeSensitivity() const
{
    QuickAccessManager* manager = &m_manager;
    const SliderRange r = swipeSensitivityRange;
    return stepped(Binding<double>{[manager] { return manager->swipeSensitivity(); },
                                   [manager](double v) { manager->setSwipeSensitivity(v); }},
                   r.step, r.lower, r.upper);
}

int PreferencesQuickAccessSettingsModel::sliderPosition(double value, SliderRange range)
{
    if (std::isnan(value))
        return 0;
    const double fraction = (std::clamp(value, range.lower, range.upper) - range.lower) / (range.upper - range.lower);
    return static_cast<int>(std::lround(fraction * sliderPositions));
}

double PreferencesQuickAccessSettingsModel::sliderValue(int position, SliderRange range)
{
    const double fraction = std::clamp(position, 0, sliderPositions) / double(sliderPositions);
    return range.lower + fraction * (range.upper - range.lower);
}

QString PreferencesQuickAccessSettingsModel::autoCloseDescription() const
{
    if (!m_manager.autoDismissEnabled())
        return L10n::PreferencesQuickAccess::keepOpenUntilDismissed();
    // A count the plural text can take: past the 64-bit range, its limit.
    const double delay = m_manager.autoDismissDelay();
    const qint64 beyond = delay > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return L10n::PreferencesQuickAccess::closesAfter(truncatedWholeNumber(delay).value_or(beyond));
}

QString PreferencesQuickAccessSettingsModel::closeAfterValueText() const
{
    return wholeNumberText(m_manager.autoDismissDelay(), u"s"_s);
}

QString PreferencesQuickAccessSettingsModel::swipeSensitivityValueText() const
{
    return wholeNumberText(m_manager.swipeSensitivity() * 100, u"%"_s);
}

bool PreferencesQuickAccessSettingsModel::showsAutoCloseRows() const
{
    return m_manager.autoDismissEnabled();
}

bool PreferencesQuickAccessSettingsModel::showsSwipeRows() const
{
    return m_manager.twoFingerSwipeToDismissEnabled();
}

bool PreferencesQuickAccessSettingsModel::playSounds() const
{
    return m_defaults.get(QuickAccessSettingKeys::playSounds);
}

void PreferencesQuickAccessSettingsModel::setPlaySounds(bool on)
{
    m_defaults.set(QuickAccessSettingKeys::playSounds, on);
}
