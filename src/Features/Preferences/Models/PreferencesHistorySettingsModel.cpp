#include "Features/Preferences/Models/PreferencesHistorySettingsModel.h"

#include "Platform/Desktop/FileManagerFolderReveal.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureStorageManager.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Shared/Extensions/SteppedBinding.h"
#include "Shared/Extensions/WholeNumberText.h"
#include "Shared/Localization/Texts/HistoryBackgroundStyle.h"
#include "Shared/Localization/Texts/HistoryPanelPosition.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"

#include <QFutureWatcher>
#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kUnlimited = u"∞"_s;

}  // namespace

const HistorySettingsSliderSpec& PreferencesHistorySettingsModel::spec(HistorySettingsSlider slider)
{
    for (const HistorySettingsSliderSpec& s : sliders)
        if (s.slider == slider)
            return s;
    return sliders.front();
}

const std::array<std::optional<CaptureHistoryType>, 4>& PreferencesHistorySettingsModel::filterOptions()
{
    static const std::array<std::optional<CaptureHistoryType>, 4> options{
        std::nullopt, CaptureHistoryType::dadevoviza, CaptureHistoryType::video, CaptureHistoryType::gif};
    return options;
}

QString PreferencesHistorySettingsModel::filterLabel(std::optional<CaptureHistoryType> filter)
{
    namespace T = L10n::PreferencesHistory;
    if (!filter)
        return T::defaultFilterAll();
    switch (*filter) {
    case CaptureHistoryType::dadevoviza: return T::defaultFilterDadevovizas();
    case CaptureHistoryType::video: return T::defaultFilterVideos();
    case CaptureHistoryType::gif: return T::defaultFilterGifs();
    }
    return {};
}

QString PreferencesHistorySettingsModel::positionLabel(HistoryPanelPosition position)
{
    switch (position) {
    case HistoryPanelPosition::topCenter: return L10n::HistoryPanelPosition::topCenter();
    case HistoryPanelPosition::bottomCenter: return L10n::HistoryPanelPosition::bottomCenter();
    case HistoryPanelPosition::center: return L10n::HistoryPanelPosition::center();
    }
    return {};
}

QString PreferencesHistorySettingsModel::backgroundStyleLabel(HistoryBackgroundStyle style)
{
    return style == HistoryBackgroundStyle::solid ? L10n::HistoryBackgroundStyle::solid() : L10n::HistoryBackgroundStyle::hud();
}

PreferencesHistorySettingsModel::PreferencesHistorySettingsModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_storageSizeText(L10n::PreferencesGeneral::calculating())
{
    if (!m_deps.showFolder)
        m_deps.showFolder = [](const QString& folder) { FileManagerFolderReveal::shared().showFolder(folder); };
    connect(&m_deps.manager, &HistoryFloatingManager::settingsChanged, this, &PreferencesHistorySettingsModel::changed);
    connect(&m_deps.defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == HistorySettingKeys::retentionDays.key || key == HistorySettingKeys::maxCount.key
            || key == HistorySettingKeys::backgroundStyle.key)
            emit changed();
    });
}

void PreferencesHistorySettingsModel::appear()
{
    updateStorageSize();
}

bool PreferencesHistorySettingsModel::isFloatingPanelEnabled() const
{
    return m_deps.manager.isEnabled();
}

void PreferencesHistorySettingsModel::setFloatingPanelEnabled(bool enabled)
{
    m_deps.manager.setEnabled(enabled);
}

std::optional<HistoryPanelPosition> PreferencesHistorySettingsModel::chosenPosition() const
{
    const HistoryPanelPosition position = m_deps.manager.position();
    if (std::ranges::find(positionOptions, position) == positionOptions.end())
        return std::nullopt;
    return position;
}

void PreferencesHistorySettingsModel::choosePosition(HistoryPanelPosition position)
{
    m_deps.manager.setPosition(position);
}

std::optional<CaptureHistoryType> PreferencesHistorySettingsModel::defaultFilter() const
{
    return m_deps.manager.defaultFilter();
}

void PreferencesHistorySettingsModel::chooseDefaultFilter(std::optional<CaptureHistoryType> filter)
{
    m_deps.manager.setDefaultFilter(filter);
}

HistoryBackgroundStyle PreferencesHistorySettingsModel::backgroundStyle() const
{
    return currentStoredHistoryBackgroundStyle(m_deps.defaults);
}

void PreferencesHistorySettingsModel::chooseBackgroundStyle(HistoryBackgroundStyle style)
{
    m_deps.defaults.set(HistorySettingKeys::backgroundStyle, toRaw(style));
}

qint64 PreferencesHistorySettingsModel::storedCount(const Setting<qint64>& setting) const
{
    // As the retention sweep reads it: an absent key holds the default the program writes at
    // launch; a value of another kind counts as no limit.
    const QString key = setting.name();
    if (!m_deps.defaults.value(key).isValid())
        return setting.defaultValue;
    return m_deps.defaults.integer(key).value_or(0);
}

qint64 PreferencesHistorySettingsModel::retentionDays() const
{
    return storedCount(HistorySettingKeys::retentionDays);
}

qint64 PreferencesHistorySettingsModel::maxCount() const
{
    return storedCount(HistorySettingKeys::maxCount);
}

double PreferencesHistorySettingsModel::sliderValue(HistorySettingsSlider slider) const
{
    switch (slider) {
    case HistorySettingsSlider::panelSize: return m_deps.manager.panelScale();
    case HistorySettingsSlider::maxDisplayedItems: return m_deps.manager.maxDisplayedItems();
    case HistorySettingsSlider::retentionDays: return double(retentionDays());
    case HistorySettingsSlider::maxCount: return double(maxCount());
    }
    return 0;
}

void PreferencesHistorySettingsModel::moveSlider(HistorySettingsSlider slider, double value)
{
    if (!std::isfinite(value))
        return;
    const auto count = [this](const Setting<qint64>& setting) {
        return [this, &setting](double v) { m_deps.defaults.set(setting, qint64(v)); };
    };
    Binding<double> binding{[this, slider] { return sliderValue(slider); }, {}};
    switch (slider) {
    case HistorySettingsSlider::panelSize: binding.set = [this](double v) { m_deps.manager.setPanelScale(v); }; break;
    case HistorySettingsSlider::maxDisplayedItems:
        binding.set = [this](double v) { m_deps.manager.setMaxDisplayedItems(int(v)); };
        break;
    case HistorySettingsSlider::retentionDays: binding.set = count(HistorySettingKeys::retentionDays); break;
    case HistorySettingsSlider::maxCount: binding.set = count(HistorySettingKeys::maxCount); break;
    }
    // The stepped value lies inside the range, so the integer conversions above are exact.
    const HistorySettingsSliderSpec& s = spec(slider);
    stepped(std::move(binding), s.step, s.lower, s.upper).set(value);
}

QString PreferencesHistorySettingsModel::valueText(HistorySettingsSlider slider) const
{
    // Zero is unlimited; so is a negative age or count, which the sweep leaves off as well.
    const auto limit = [](qint64 value) { return value <= 0 ? kUnlimited : QString::number(value); };
    switch (slider) {
    case HistorySettingsSlider::panelSize: return wholeNumberText(m_deps.manager.panelScale() * 100, u"%"_s, u"100%"_s);
    case HistorySettingsSlider::maxDisplayedItems: return QString::number(m_deps.manager.maxDisplayedItems());
    case HistorySettingsSlider::retentionDays: return limit(retentionDays());
    case HistorySettingsSlider::maxCount: return limit(maxCount());
    }
    return {};
}

QString PreferencesHistorySettingsModel::retentionDescription() const
{
    const qint64 days = retentionDays();
    return days <= 0 ? L10n::PreferencesHistory::keepForever() : L10n::PreferencesHistory::deleteAfterDays(days);
}

void PreferencesHistorySettingsModel::updateStorageSize()
{
    // The watcher goes with the model, so a total that arrives after the pane closed is dropped.
    auto* watcher = new QFutureWatcher<qint64>(this);
    connect(watcher, &QFutureWatcher<qint64>::finished, this, [this, watcher] {
        const QString text = CaptureStorageManager::formattedSize(watcher->result());
        watcher->deleteLater();
        if (text == m_storageSizeText)
            return;
        m_storageSizeText = text;
        emit changed();
    });
    watcher->setFuture(m_deps.storage.calculateCacheSize());
}

void PreferencesHistorySettingsModel::revealStorage()
{
    if (const std::optional<QString> folder = m_deps.storage.ensureCapturesDirectory())
        m_deps.showFolder(*folder);
}

void PreferencesHistorySettingsModel::requestClearHistory()
{
    m_clearConfirmationPresented = true;
    emit clearConfirmationRequested();
}

void PreferencesHistorySettingsModel::cancelClearHistory()
{
    m_clearConfirmationPresented = false;
}

void PreferencesHistorySettingsModel::performClearHistory()
{
    m_clearConfirmationPresented = false;
    CaptureHistoryStore& store = m_deps.store;
    // The rows as the table holds them now; the published list may not have caught up yet.
    const QList<CaptureHistoryRecord> records = store.readRecords().value_or(store.records());
    if (m_deps.deleteRecords)
        m_deps.deleteRecords(records);

    QSet<QUuid> remaining;
    for (const CaptureHistoryRecord& r : store.readRecords().value_or(store.records()))
        remaining.insert(r.id);
    QStringList kept;
    QSet<QUuid> seen;
    for (const CaptureHistoryRecord& r : records)
        if (remaining.contains(r.id) && !seen.contains(r.id)) {
            seen.insert(r.id);
            kept << r.fileName;
        }
    if (!kept.isEmpty()) {
        QStringList shown = kept.mid(0, keptNamesShown);
        if (kept.size() > keptNamesShown)
            shown << u"…"_s;
        m_keptAlert = HistoryClearKeptAlert{L10n::PreferencesHistory::keptCaptures(kept.size()), shown.join(u'\n')};
        emit keptAlertRequested();
    }
    updateStorageSize();
}

void PreferencesHistorySettingsModel::dismissKeptAlert()
{
    m_keptAlert.reset();
}
