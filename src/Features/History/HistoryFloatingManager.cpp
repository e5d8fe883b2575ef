#include "Features/History/HistoryFloatingManager.h"

#include "Features/History/HistoryCloudUploader.h"
#include "Features/History/HistoryFloatingLayout.h"
#include "Platform/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/History/CaptureHistoryType.h"
#include "Shared/Localization/L10nCommon.h"
#include "Shared/Localization/L10nSettings.h"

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
const QString kToggleModeShortcutKey = u"history.toggleModeShortcut"_s;
const QString kToggleModeShortcutEnabledKey = u"history.isToggleModeShortcutEnabled"_s;

int storedInt(const UserDefaults& defaults, const QString& key, int fallback)
{
    const std::optional<qint64> value = defaults.integer(key);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(*value);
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

HistoryFloatingManager::HistoryFloatingManager(UserDefaults& defaults, const FeatureAvailability& availability,
                                               DiagnosticLogger& logger, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_availability(availability), m_logger(logger)
{
    loadSettings();
}

void HistoryFloatingManager::loadSettings()
{
    setEnabled(m_defaults.boolValue(kEnabledKey).value_or(true));
    if (const std::optional<QString> raw = m_defaults.string(kPositionKey))
        if (const std::optional<HistoryPanelPosition> position = historyPanelPositionFromRaw(*raw))
            setPosition(*position);
    if (const std::optional<QString> raw = m_defaults.string(kDefaultFilterKey))
        if (const std::optional<CaptureHistoryType> filter = captureHistoryTypeFromRaw(*raw))
            setDefaultFilter(*filter);
    setMaxDisplayedItems(storedInt(m_defaults, kMaxDisplayedItemsKey, 10));
    setAutoClearDays(storedInt(m_defaults, kAutoClearDaysKey, 0));
    setPanelScale(HistoryFloatingLayout::storedScale(m_defaults));
    // Read as they are, not written back.
    m_isToggleModeShortcutEnabled = m_defaults.boolValue(kToggleModeShortcutEnabledKey).value_or(true);
    const std::optional<QByteArray> shortcut = m_defaults.data(kToggleModeShortcutKey);
    m_toggleModeShortcut = (shortcut ? ShortcutConfig::fromJson(*shortcut) : std::nullopt).value_or(defaultToggleModeShortcut);
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Floating history settings loaded"_s,
                 {{u"enabled"_s, m_isEnabled ? u"true"_s : u"false"_s},
                  {u"position"_s, toRaw(m_position).toString()},
                  {u"maxDisplayedItems"_s, QString::number(m_maxDisplayedItems)}});
}

HistoryFloatingManager& HistoryFloatingManager::shared()
{
    static HistoryFloatingManager manager(UserDefaults::shared(), FeatureAvailability::shared(), DiagnosticLogger::shared());
    static HistoryCloudUploader uploader(manager, HistoryCloudUploader::defaultDependencies());
    manager.setCloudUploader(&uploader);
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
    m_panelScale = HistoryFloatingLayout::clampedScale(scale);
    m_defaults.set(kScaleKey, m_panelScale);
    emit settingsChanged();
}

void HistoryFloatingManager::setAutoClearDays(int days)
{
    m_autoClearDays = days;
    m_defaults.set(kAutoClearDaysKey, days);
    emit settingsChanged();
}

void HistoryFloatingManager::setToggleModeShortcut(std::optional<ShortcutConfig> shortcut)
{
    m_toggleModeShortcut = shortcut;
    if (shortcut)
        m_defaults.set(kToggleModeShortcutKey, shortcut->toJson());
    else
        m_defaults.remove(kToggleModeShortcutKey);
    emit settingsChanged();
}

void HistoryFloatingManager::setToggleModeShortcutEnabled(bool enabled)
{
    m_isToggleModeShortcutEnabled = enabled;
    m_defaults.set(kToggleModeShortcutEnabledKey, enabled);
    emit settingsChanged();
}

void HistoryFloatingManager::setPresentationMode(HistoryFloatingPresentationMode mode)
{
    if (m_presentationMode == mode)
        return;
    m_presentationMode = mode;
    emit presentationModeChanged();
}

void HistoryFloatingManager::setSearchText(const QString& text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void HistoryFloatingManager::setExpandedFilter(std::optional<CaptureHistoryType> filter)
{
    if (m_expandedFilter == filter)
        return;
    m_expandedFilter = filter;
    emit expandedFilterChanged();
}

void HistoryFloatingManager::setExpandedTimeFilter(HistoryFloatingTimeFilter filter)
{
    if (m_expandedTimeFilter == filter)
        return;
    m_expandedTimeFilter = filter;
    emit expandedTimeFilterChanged();
}

void HistoryFloatingManager::showExpanded(std::optional<CaptureHistoryType> initialFilter)
{
    const std::optional<CaptureHistoryType> filter = initialFilter ? initialFilter : m_expandedFilter ? m_expandedFilter : m_defaultFilter;
    setExpandedFilter(filter);
    setExpandedTimeFilter(HistoryFloatingTimeFilter::all);
    setSearchText(QString());
    setPresentationMode(HistoryFloatingPresentationMode::expanded);
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::history, u"Floating history expanded"_s,
                 {{u"filter"_s, filter ? toRaw(*filter).toString() : u"all"_s}});
}

void HistoryFloatingManager::collapse()
{
    setPresentationMode(HistoryFloatingPresentationMode::compact);
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::history, u"Floating history collapsed"_s);
}

std::optional<HistoryCloudUploadState> HistoryFloatingManager::cloudUploadState(const CaptureHistoryRecord& record) const
{
    const auto it = m_cloudUploadStates.constFind(record.id);
    if (it == m_cloudUploadStates.cend())
        return std::nullopt;
    return *it;
}

void HistoryFloatingManager::uploadToCloud(const CaptureHistoryRecord& record)
{
    if (!m_cloudUploader) {
        m_availability.reportUnavailable(L10n::PreferencesHistory::uploadToCloud(), DiagnosticLogCategory::cloud);
        return;
    }
    m_cloudUploader->uploadToCloud(record);
}

void HistoryFloatingManager::markCloudUploadCompleted(const QUuid& recordId)
{
    if (m_cloudUploader)
        m_cloudUploader->markCloudUploadCompleted(recordId);
}

void HistoryFloatingManager::setCloudUploadState(const QUuid& recordId, std::optional<HistoryCloudUploadState> state)
{
    if (state ? m_cloudUploadStates.value(recordId) == *state && m_cloudUploadStates.contains(recordId)
              : !m_cloudUploadStates.contains(recordId))
        return;
    if (state)
        m_cloudUploadStates.insert(recordId, *state);
    else
        m_cloudUploadStates.remove(recordId);
    emit cloudUploadStatesChanged();
}
