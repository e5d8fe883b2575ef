#include "Features/History/HistoryFloatingManager.h"

#include "Platform/UserDefaults.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/History/CaptureHistoryType.h"
#include "Shared/Localization/L10nCommon.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString kEnabledKey = u"history.floating.enabled"_s;
const QString kPositionKey = u"history.floating.position"_s;
const QString kDefaultFilterKey = u"history.floating.defaultFilter"_s;
const QString kMaxDisplayedItemsKey = u"history.floating.maxDisplayedItems"_s;
const QString kScaleKey = u"history.floating.scale"_s;
const QString kAutoClearDaysKey = u"history.floating.autoClearDays"_s;

int storedInt(const UserDefaults& defaults, const QString& key, int fallback)
{
    const std::optional<qint64> value = defaults.integer(key);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(*value);
}

double clampedScale(double scale)
{
    if (!std::isfinite(scale))
        return 1.0;
    return std::clamp(scale, HistoryFloatingManager::minPanelScale, HistoryFloatingManager::maxPanelScale);
}

}  // namespace

QStringView toRaw(HistoryPanelPosition position)
{
    return kHistoryPanelPositions[static_cast<std::size_t>(position)].raw;
}

std::optional<HistoryPanelPosition> historyPanelPositionFromRaw(QStringView raw)
{
    for (const HistoryPanelPositionInfo& info : kHistoryPanelPositions)
        if (info.raw == raw)
            return info.position;
    return std::nullopt;
}

HistoryFloatingManager::HistoryFloatingManager(UserDefaults& defaults, const FeatureAvailability& availability, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_availability(availability)
{
    m_isEnabled = defaults.boolValue(kEnabledKey).value_or(true);
    if (const std::optional<QString> raw = defaults.string(kPositionKey))
        m_position = historyPanelPositionFromRaw(*raw).value_or(HistoryPanelPosition::topCenter);
    if (const std::optional<QString> raw = defaults.string(kDefaultFilterKey))
        m_defaultFilter = captureHistoryTypeFromRaw(*raw);
    m_maxDisplayedItems = storedInt(defaults, kMaxDisplayedItemsKey, 10);
    m_panelScale = clampedScale(defaults.doubleValue(kScaleKey).value_or(1.0));
    m_autoClearDays = storedInt(defaults, kAutoClearDaysKey, 0);
}

HistoryFloatingManager& HistoryFloatingManager::shared()
{
    static HistoryFloatingManager manager(UserDefaults::shared(), FeatureAvailability::shared());
    return manager;
}

void HistoryFloatingManager::toggle()
{
    m_availability.reportUnavailable(L10n::Actions::openHistory(), DiagnosticLogCategory::history);
}

void HistoryFloatingManager::setEnabled(bool enabled)
{
    m_isEnabled = enabled;
    m_defaults.set(kEnabledKey, enabled);
    emit settingsChanged();
}

void HistoryFloatingManager::setPosition(HistoryPanelPosition position)
{
    m_position = position;
    m_defaults.set(kPositionKey, toRaw(position).toString());
    emit settingsChanged();
}

void HistoryFloatingManager::setDefaultFilter(std::optional<CaptureHistoryType> filter)
{
    m_defaultFilter = filter;
    if (filter)
        m_defaults.set(kDefaultFilterKey, toRaw(*filter).toString());
    else
        m_defaults.remove(kDefaultFilterKey);
    emit settingsChanged();
}

void HistoryFloatingManager::setMaxDisplayedItems(int count)
{
    m_maxDisplayedItems = count;
    m_defaults.set(kMaxDisplayedItemsKey, count);
    emit settingsChanged();
}

void HistoryFloatingManager::setPanelScale(double scale)
{
    m_panelScale = clampedScale(scale);
    m_defaults.set(kScaleKey, m_panelScale);
    emit settingsChanged();
}

void HistoryFloatingManager::setAutoClearDays(int days)
{
    m_autoClearDays = days;
    m_defaults.set(kAutoClearDaysKey, days);
    emit settingsChanged();
}
