#include "Features/History/HistoryFloatingManager.h"

#include "Features/History/HistoryCloudUploader.h"
#include "Features/History/HistoryFloatingLayout.h"
#include "Features/History/HistoryFloatingPanel.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/History/CaptureHistoryType.h"
#include "Shared/Settings/HistorySettings.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Extensions/ScreenUtility.h"
#include "Shared/Extensions/RawValueTable.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

namespace HistoryKeys = HistorySettingKeys;

// The stored integer, else the declared default; one that an int does not hold is the default too.
int storedInt(const UserDefaults& defaults, const Setting<qint64>& setting)
{
    const qint64 value = defaults.get(setting);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return static_cast<int>(setting.defaultValue);
    return static_cast<int>(value);
}

}  // namespace

QStringView toRaw(HistoryPanelPosition position)
{
    return kHistoryPanelPositions[static_cast<std::size_t>(position)].raw;
}

std::optional<HistoryPanelPosition> historyPanelPositionFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kHistoryPanelPositions, &HistoryPanelPositionInfo::position, raw);
}

namespace {

QString modeName(HistoryFloatingPresentationMode mode)
{
    return mode == HistoryFloatingPresentationMode::compact ? u"compact"_s : u"expanded"_s;
}

QString flag(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

}  // namespace

HistoryFloatingManager::HistoryFloatingManager(UserDefaults& defaults, const FeatureAvailability& availability,
                                               DiagnosticLogger& logger, HistoryFloatingPresentation presentation, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_availability(availability), m_logger(logger), m_presentation(std::move(presentation))
{
    QPointer<HistoryFloatingManager> self(this);
    m_panelController = std::make_unique<HistoryFloatingPanelController>(HistoryFloatingPanelController::Dependencies{
        .defaults = defaults,
        .theme = m_presentation.theme,
        .environment = m_presentation.environment,
        .animator = m_presentation.animator,
        .configurePanel = [self](HistoryFloatingPanel& panel) {
            if (self)
                self->configurePanel(panel);
        },
    });
    m_panelController->onPanelDidResignKey = [self] {
        if (self)
            self->handlePanelDidResignKey();
    };
    loadSettings();
}

HistoryFloatingManager::~HistoryFloatingManager()
{
    removeEscapeMonitors();
    m_panelController.reset();
}

void HistoryFloatingManager::loadSettings()
{
    setEnabled(m_defaults.get(HistoryKeys::floatingEnabled));
    if (const std::optional<QString> raw = m_defaults.string(HistoryKeys::floatingPosition.name()))
        if (const std::optional<HistoryPanelPosition> position = historyPanelPositionFromRaw(*raw))
            setPosition(*position);
    if (const std::optional<QString> raw = m_defaults.string(HistoryKeys::floatingDefaultFilter.name()))
        if (const std::optional<CaptureHistoryType> filter = captureHistoryTypeFromRaw(*raw))
            setDefaultFilter(*filter);
    setMaxDisplayedItems(storedInt(m_defaults, HistoryKeys::floatingMaxDisplayedItems));
    setAutoClearDays(storedInt(m_defaults, HistoryKeys::floatingAutoClearDays));
    setPanelScale(HistoryFloatingLayout::storedScale(m_defaults));
    setExpandedFilter(m_defaultFilter);
    // Read as they are, not written back.
    m_isToggleModeShortcutEnabled = m_defaults.get(HistoryKeys::toggleModeShortcutEnabled);
    const std::optional<QByteArray> shortcut = m_defaults.stored(HistoryKeys::toggleModeShortcut);
    m_toggleModeShortcut = (shortcut ? ShortcutConfig::fromJson(*shortcut) : std::nullopt).value_or(defaultToggleModeShortcut);
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Floating history settings loaded"_s,
                 {{u"enabled"_s, m_isEnabled ? u"true"_s : u"false"_s},
                  {u"position"_s, toRaw(m_position).toString()},
                  {u"maxDisplayedItems"_s, QString::number(m_maxDisplayedItems)}});
}

HistoryFloatingManager& HistoryFloatingManager::shared()
{
    return ProcessWiring<&HistoryFloatingManager::shared>::make();
}

bool HistoryFloatingManager::isVisible() const
{
    return m_panelController->isVisible();
}

bool HistoryFloatingManager::isPresenting() const
{
    return m_panelController->isPresenting();
}

void HistoryFloatingManager::toggle()
{
    const bool presenting = m_panelController->isPresenting();
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::history, u"Floating history toggled"_s,
                 {{u"isPresenting"_s, flag(presenting)}, {u"enabled"_s, flag(m_isEnabled)}});
    if (presenting)
        hide();
    else if (m_isEnabled)
        showCompact();
    else
        showExpanded(std::nullopt);
}

void HistoryFloatingManager::showCompact()
{
    if (!m_isEnabled) {
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Floating history compact show skipped; disabled"_s);
        return;
    }
    setPresentationMode(HistoryFloatingPresentationMode::compact);
    presentCurrentMode();
}

void HistoryFloatingManager::togglePresentationMode()
{
    if (!m_isEnabled)
        return;
    if (m_presentationMode == HistoryFloatingPresentationMode::expanded)
        collapse();
    else
        showExpanded(std::nullopt);
}

void HistoryFloatingManager::presentCurrentMode()
{
    // Every showing of the panel starts from a new root view; one still held by a panel that is
    // closing stays with it, so a show during that animation moves it into the new panel.
    if (m_panelContentView && m_panelController->state() == HistoryFloatingPanelController::State::hidden)
        m_panelContentView.release()->deleteLater();
    if (!m_panelContentView) {
        m_panelContentView.reset(m_presentation.makeContent ? m_presentation.makeContent(*this, nullptr) : new QWidget);
        // The controller hands it back, parentless, whenever a panel closes; it is never a window.
        m_panelContentView->hide();
    }
    const QScreen* screen = ScreenUtility::activeScreen();
    const QSizeF size = HistoryFloatingLayout::panelSize(m_panelScale, m_presentationMode, screen);
    const double radius = HistoryFloatingLayout::cornerRadius(m_panelScale, m_presentationMode, screen);
    m_panelController->show(m_panelContentView.get(), size, m_position, radius);
    setupEscapeMonitors();
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Floating history presented"_s,
                 {{u"mode"_s, modeName(m_presentationMode)}, {u"position"_s, toRaw(m_position).toString()}});
}

void HistoryFloatingManager::hide()
{
    if (m_isPinned) {
        m_isPinned = false;
        emit pinnedChanged();
    }
    m_panelController->updatePinnedState(false);
    removeEscapeMonitors();
    m_panelController->hide();
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Floating history hidden"_s);
}

void HistoryFloatingManager::togglePin()
{
    m_isPinned = !m_isPinned;
    emit pinnedChanged();
    m_panelController->updatePinnedState(m_isPinned);
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::history,
                 m_isPinned ? u"Floating history pinned"_s : u"Floating history unpinned"_s);
}

void HistoryFloatingManager::focusPanel()
{
    m_panelController->focusPanel();
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Floating history focused"_s);
}

void HistoryFloatingManager::refreshPanel()
{
    if (!m_panelController->isVisible())
        return;
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Floating history refreshed"_s,
                 {{u"mode"_s, modeName(m_presentationMode)}});
    presentCurrentMode();
}

void HistoryFloatingManager::handlePanelDidResignKey()
{
    if (isModalInteractionActive()) {
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history,
                     u"Floating history resign-key ignored during modal interaction"_s);
        return;
    }
    if (m_isPinned) {
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Floating history resign-key ignored while pinned"_s);
        return;
    }
    hide();
}

void HistoryFloatingManager::configurePanel(HistoryFloatingPanel& panel)
{
    QPointer<HistoryFloatingManager> self(this);
    panel.toggleModeShortcut = [self]() -> std::optional<ShortcutConfig> {
        if (!self || !self->m_isToggleModeShortcutEnabled)
            return std::nullopt;
        return self->m_toggleModeShortcut;
    };
    panel.onTogglePin = [self] {
        if (self)
            self->togglePin();
    };
    panel.onToggleMode = [self] {
        if (self)
            self->togglePresentationMode();
    };
}

void HistoryFloatingManager::setupEscapeMonitors()
{
    removeEscapeMonitors();
    qApp->installEventFilter(this);
    m_localEscapeMonitor = true;
    if (!m_presentation.globalInput)
        return;
    // On the next turn: opening the monitor's own connection and keyboard map takes round trips
    // to the X server, which the panel's first frame need not wait for.
    QTimer::singleShot(0, this, [this, generation = ++m_escapeMonitorGeneration] {
        if (generation != m_escapeMonitorGeneration || !m_localEscapeMonitor)
            return;
        QPointer<HistoryFloatingManager> self(this);
        m_globalEscapeMonitor = std::make_unique<GlobalInputMonitor::Subscription>(m_presentation.globalInput->subscribe({
            .escape = [self] {
                // Read on a later turn, as the local filter has seen the key by then.
                QTimer::singleShot(0, self, [self] {
                    if (self)
                        self->handleGlobalEscape();
                });
            },
        }));
    });
}

void HistoryFloatingManager::removeEscapeMonitors()
{
    if (m_localEscapeMonitor) {
        qApp->removeEventFilter(this);
        m_localEscapeMonitor = false;
    }
    ++m_escapeMonitorGeneration; // a subscription still to come is not made
    m_globalEscapeMonitor.reset();
}

void HistoryFloatingManager::handleGlobalEscape()
{
    // The program's own windows are the local filter's.
    const bool ours = m_presentation.programHasFocus ? m_presentation.programHasFocus() : QGuiApplication::focusWindow() != nullptr;
    if (ours || isModalInteractionActive() || m_isPinned)
        return;
    hide();
}

bool HistoryFloatingManager::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<const QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    if (!m_localEscapeMonitor || isModalInteractionActive())
        return false;
    // Only the panel's own Escape is taken; another window of the program still gets its key.
    const QWidget* target = watched->isWidgetType() ? static_cast<const QWidget*>(watched)->window() : nullptr;
    const bool inPanel = target && target == m_panelController->panel();
    hide();
    return inPanel;
}

void HistoryFloatingManager::beginModalInteraction()
{
    ++m_modalInteractionDepth;
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Floating history modal interaction began"_s,
                 {{u"depth"_s, QString::number(m_modalInteractionDepth)}});
}

void HistoryFloatingManager::endModalInteractionLater()
{
    QPointer<HistoryFloatingManager> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->m_modalInteractionDepth = std::max(self->m_modalInteractionDepth - 1, 0);
        self->m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Floating history modal interaction ended"_s,
                           {{u"depth"_s, QString::number(self->m_modalInteractionDepth)}});
        if (self->m_panelController->isPresenting())
            self->focusPanel();
    });
}

void HistoryFloatingManager::setEnabled(bool enabled)
{
    m_isEnabled = enabled;
    m_defaults.set(HistoryKeys::floatingEnabled, enabled);
    emit settingsChanged();
    if (!enabled)
        hide();
}

void HistoryFloatingManager::setPosition(HistoryPanelPosition position)
{
    m_position = position;
    m_defaults.set(HistoryKeys::floatingPosition, toRaw(position));
    emit settingsChanged();
    // The browser keeps its place until it is next presented.
    if (m_presentationMode == HistoryFloatingPresentationMode::compact)
        m_panelController->updatePosition(position);
}

void HistoryFloatingManager::setDefaultFilter(std::optional<CaptureHistoryType> filter)
{
    m_defaultFilter = filter;
    if (filter)
        m_defaults.set(HistoryKeys::floatingDefaultFilter, toRaw(*filter));
    else
        m_defaults.remove(HistoryKeys::floatingDefaultFilter);
    emit settingsChanged();
}

void HistoryFloatingManager::setMaxDisplayedItems(int count)
{
    m_maxDisplayedItems = count;
    m_defaults.set(HistoryKeys::floatingMaxDisplayedItems, qint64(count));
    emit settingsChanged();
}

void HistoryFloatingManager::setPanelScale(double scale)
{
    m_panelScale = HistoryFloatingLayout::clampedScale(scale);
    m_defaults.set(HistoryKeys::floatingScale, m_panelScale);
    emit settingsChanged();
    refreshPanel();
}

void HistoryFloatingManager::setAutoClearDays(int days)
{
    m_autoClearDays = days;
    m_defaults.set(HistoryKeys::floatingAutoClearDays, qint64(days));
    emit settingsChanged();
}

void HistoryFloatingManager::setToggleModeShortcut(std::optional<ShortcutConfig> shortcut)
{
    m_toggleModeShortcut = shortcut;
    if (shortcut)
        m_defaults.set(HistoryKeys::toggleModeShortcut, shortcut->toJson());
    else
        m_defaults.remove(HistoryKeys::toggleModeShortcut);
    emit settingsChanged();
}

void HistoryFloatingManager::setToggleModeShortcutEnabled(bool enabled)
{
    m_isToggleModeShortcutEnabled = enabled;
    m_defaults.set(HistoryKeys::toggleModeShortcutEnabled, enabled);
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
    resetExpandedState(initialFilter ? initialFilter : m_expandedFilter ? m_expandedFilter : m_defaultFilter);
    setPresentationMode(HistoryFloatingPresentationMode::expanded);
    const std::optional<CaptureHistoryType> filter = m_expandedFilter ? m_expandedFilter : m_defaultFilter;
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::history, u"Floating history expanded"_s,
                 {{u"filter"_s, filter ? toRaw(*filter).toString() : u"all"_s}});
    presentCurrentMode();
}

void HistoryFloatingManager::resetExpandedState(std::optional<CaptureHistoryType> filter)
{
    setExpandedFilter(filter ? filter : m_defaultFilter);
    setExpandedTimeFilter(HistoryFloatingTimeFilter::all);
    setSearchText(QString());
}

void HistoryFloatingManager::collapse()
{
    if (!m_isEnabled) {
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Floating history collapse routed to hide; disabled"_s);
        hide();
        return;
    }
    setPresentationMode(HistoryFloatingPresentationMode::compact);
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Floating history collapsed"_s);
    presentCurrentMode();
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
