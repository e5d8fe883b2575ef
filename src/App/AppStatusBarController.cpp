#include "App/AppStatusBarController.h"

#include "App/ActionTable.h"
#include "App/StatusMenuModel.h"
#include "Common/Components/AppToastManager.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/FeatureIntro/FeatureIntroManager.h"
#include "Features/Onboarding/VuroOnboardingWindowController.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Features/Preferences/PreferencesWindowController.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Platform/Core/PostAfterRepaints.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/MenuBar/MenuBarIconRenderer.h"
#include "Services/MenuBar/MenuBarIconStyle.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Shared/Extensions/UnbreakableText.h"
#include "Shared/Localization/Texts/Menu.h"
#include "Shared/Localization/Texts/RecordingToolbar.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QKeySequence configuredKeyEquivalent(MenuBarItemKind kind)
{
    const std::optional<Action> action = actionForMenuItem(kind);
    const std::optional<GlobalShortcutKind> shortcutKind = action ? actionInfo(*action).shortcut : std::nullopt;
    if (!shortcutKind)
        return {};
    auto& manager = KeyboardShortcutManager::shared();
    if (!manager.isShortcutEnabled(*shortcutKind))
        return {};
    const auto shortcut = manager.shortcut(*shortcutKind);
    return shortcut ? shortcut->menuKeySequence() : QKeySequence();
}

std::optional<AreaSelectionOverlayShortcut> storedOverlayShortcut(MenuBarItemKind kind)
{
    const SelectionMode mode = kind == MenuBarItemKind::captureApplication ? SelectionMode::dadevoviza : SelectionMode::recording;
    return AreaSelectionOverlayShortcut::stored(mode, UserDefaults::shared());
}

QIcon iconFor(const QString& symbol)
{
    // Only symbols the icon table knows: an unknown one would draw the generic icon.
    return SymbolIcon::themeName(symbol) ? SymbolIcon::named(symbol) : QIcon();
}

bool hoverBarVisible()
{
    return UserDefaults::shared().get(RecordingSettingKeys::hoverBarVisible);
}

bool showsRecordingTimeOnMenuBar()
{
    return UserDefaults::shared().get(RecordingSettingKeys::showTimeOnMenuBar);
}

QString menuBarTitleString(RecordingState state, const QString& duration, bool showTime)
{
    if (!showTime)
        return {};
    if (state == RecordingState::recording)
        return duration;
    if (state == RecordingState::paused)
        return u"|| "_s + duration;
    return {};
}

void log(DiagnosticLogLevel level, const QString& message, const DiagnosticContext& context = {},
         std::source_location where = std::source_location::current())
{
    DiagnosticLogger::shared().log(level, DiagnosticLogCategory::ui, message, context, where);
}

} // namespace

QString AppStatusBarController::noTrayNotice(const KeyboardShortcutManager& shortcuts)
{
    // Only keys the desktop really binds count: a portal without global shortcuts binds none.
    for (const auto& info : kGlobalShortcutKinds)
        if (shortcuts.isShortcutEnabled(info.kind) && shortcuts.isHotKeyBound(info.kind))
            return L10n::Menu::noTrayHotKeys();
    // The command on one line: a wrapped notice broke it after its "--".
    return L10n::Menu::noTrayCommands(unbreakableText(launchCommandFor(GlobalShortcutKind::area)));
}

void AppStatusBarController::afterWelcome(VuroOnboardingWindowController& welcome, std::function<void()> show)
{
    if (!welcome.window()) {
        show();
        return;
    }
    QObject::connect(&welcome, &VuroOnboardingWindowController::closed, &welcome, std::move(show), Qt::SingleShotConnection);
}

AppStatusBarController& AppStatusBarController::shared()
{
    static auto* instance = new AppStatusBarController();
    return *instance;
}

AppStatusBarController::AppStatusBarController() = default;
AppStatusBarController::~AppStatusBarController() = default;

void AppStatusBarController::setup(ScreenCaptureViewModel* viewModel, SoftwareUpdater* updater)
{
    m_viewModel = viewModel;
    m_updater = updater;
    // The hot keys run their rows of the action table.
    m_hotKeys.reset();
    if (m_viewModel)
        if (KeyboardShortcutManager* shortcuts = m_viewModel->shortcutManager()) {
            ActionContext context = actionContext();
            context.overlayTakesShortcut = [](bool isRecordingShortcut) {
                return AreaSelectionController::shared().handleOverlayShortcutHotKey(isRecordingShortcut);
            };
            m_hotKeys = std::make_unique<HotKeyActions>(std::move(context));
            shortcuts->setDelegate(m_hotKeys.get());
        }
    syncStatusItemVisibility();
    buildMenu();
    observeRecordingState();
    AreaSelectionController::shared().prepareWindowPool();
    log(DiagnosticLogLevel::info, u"Status bar item initialized"_s);
}

bool AppStatusBarController::isMenuBarIconVisible() const
{
    return m_statusItem != nullptr;
}

void AppStatusBarController::setMenuBarIconVisible(bool visible)
{
    UserDefaults::shared().set(GeneralSettingKeys::showMenuBarIcon, visible);
    syncStatusItemVisibility();
}

void AppStatusBarController::syncStatusItemVisibility()
{
    const QVariant stored = UserDefaults::shared().value(GeneralSettingKeys::showMenuBarIcon.name());
    if (stored.metaType().id() == QMetaType::Bool && !stored.toBool()) {
        removeStatusItem();
        return;
    }
    if (m_statusItem) {
        renderStatusItem();
        return;
    }
    setupStatusItem();
}

void AppStatusBarController::setupStatusItem()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable() && !m_toldNoTray) {
        m_toldNoTray = true;
        log(DiagnosticLogLevel::warning, u"System tray unavailable"_s);
        // After the launch-time notices, which would otherwise replace it at once; by then the
        // desktop has mostly answered for the hot keys.
        QTimer::singleShot(2000, this, [] {
            afterWelcome(VuroOnboardingWindowController::shared(), [] {
                AppToastManager::shared().show(noTrayNotice(KeyboardShortcutManager::shared()), AppToastStyle::info,
                                               AppToastPosition::bottomCenter, 4.0, AppToastVariant::regular,
                                               AppToastIconMode::symbol);
            });
        });
    }
    if (!m_menu)
        m_menu = std::make_unique<QMenu>();
    m_statusItem = new QSystemTrayIcon(this);
    // The menu is filled afresh every time it opens.
    connect(m_menu.get(), &QMenu::aboutToShow, this, &AppStatusBarController::buildMenu, Qt::UniqueConnection);
    m_statusItem->setContextMenu(m_menu.get());
    connect(m_statusItem, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { statusBarActivated(int(reason)); });
    renderStatusItem();
    m_statusItem->show();
}

void AppStatusBarController::removeStatusItem()
{
    if (!m_statusItem)
        return;
    if (m_spinnerTimer)
        m_spinnerTimer->stop();
    m_isProcessing = false;
    m_statusItem->hide();
    m_statusItem->setContextMenu(nullptr);
    m_statusItem->deleteLater();
    m_statusItem = nullptr;
}

bool AppStatusBarController::isMenuBarActingAsStopControl() const
{
    const RecordingState state = ScreenRecordingManager::shared().state();
    return (state == RecordingState::recording || state == RecordingState::paused) && !hoverBarVisible();
}

QImage AppStatusBarController::idleStatusImage()
{
    auto& renderer = MenuBarIconRenderer::shared();
    const MenuBarIconStyle style = MenuBarCustomizationStore::shared().iconStyle();
    const std::optional<QDateTime> date =
        style == MenuBarIconStyle::custom ? renderer.customIconModificationDate() : std::optional<QDateTime>();
    if (m_cachedIdleStatusImage && m_cachedIdleStatusStyle == style && m_cachedCustomIconDate == date)
        return *m_cachedIdleStatusImage;
    // A tray icon cannot be blank: a style whose symbol the icon theme lacks shows the default.
    const std::optional<QImage> image = renderer.statusImage(style).or_else([&renderer] {
        return renderer.statusImage(MenuBarIconStyle::default_);
    });
    m_cachedIdleStatusImage = image.value_or(QImage());
    m_cachedIdleStatusStyle = style;
    m_cachedCustomIconDate = date;
    return *m_cachedIdleStatusImage;
}

void AppStatusBarController::renderStatusItem()
{
    if (!m_statusItem)
        return;
    auto& recorder = ScreenRecordingManager::shared();
    const RecordingState state = recorder.state();
    const QString duration = recorder.formattedDuration();
    const bool stopControl = isMenuBarActingAsStopControl();

    if (!m_isProcessing) {
        QIcon icon;
        if (stopControl)
            icon = iconFor(u"stop.circle.fill"_s);
        QImage image = icon.isNull() ? idleStatusImage() : icon.pixmap(15, 15).toImage();
        // Most settings changes leave the icon as it is: the tray is not redrawn for them.
        if (image != m_currentImage || m_statusItem->icon().isNull()) {
            if (icon.isNull())
                icon = QIcon(QPixmap::fromImage(image));
            icon.setIsMask(true);
            m_currentImage = std::move(image);
            m_statusItem->setIcon(icon);
        }
    }

    QString tip;
    if (stopControl)
        tip = L10n::RecordingToolbar::clickToStop(duration);
    else if (state == RecordingState::recording)
        tip = L10n::RecordingToolbar::recordingInProgress() + u" ("_s + duration + u")"_s;
    else if (state == RecordingState::paused)
        tip = L10n::RecordingToolbar::recordingPaused() + u" ("_s + duration + u")"_s;
    else
        tip = u"Dezavovuru V"_s;
    // Trays show no text beside the icon: the title leads the tool tip.
    const QString title = menuBarTitleString(state, duration, showsRecordingTimeOnMenuBar());
    const QString toolTip = title.isEmpty() ? tip : title + u'\n' + tip;
    if (toolTip != m_currentToolTip || m_statusItem->toolTip() != toolTip) {
        m_currentToolTip = toolTip;
        m_statusItem->setToolTip(m_currentToolTip);
    }
}

namespace {

const QEvent::Type kRenderStatusItemEvent = QEvent::Type(QEvent::registerEventType());

} // namespace

// A settings change redraws the tray item once the windows have repainted: a field typed
// into shows its key first.
void AppStatusBarController::scheduleRenderStatusItem()
{
    if (m_isStatusItemRenderScheduled)
        return;
    m_isStatusItemRenderScheduled = true;
    postAfterRepaints(this, new QEvent(kRenderStatusItemEvent));
}

bool AppStatusBarController::event(QEvent* event)
{
    if (event->type() != kRenderStatusItemEvent)
        return QObject::event(event);
    m_isStatusItemRenderScheduled = false;
    renderStatusItem();
    return true;
}

void AppStatusBarController::observeRecordingState()
{
    if (m_observing)
        return;
    m_observing = true;
    connect(&ScreenRecordingManager::shared(), &ScreenRecordingManager::stateChanged, this, [this] {
        renderStatusItem();
        syncTrackedPreferencesWindowExclusion();
    });
    connect(&ScreenRecordingManager::shared(), &ScreenRecordingManager::elapsedSecondsChanged, this, [this] {
        renderStatusItem();
        refreshOpenMenuDuration();
    });
    connect(&UserDefaults::shared(), &UserDefaults::changed, this, [this] { scheduleRenderStatusItem(); });
}

void AppStatusBarController::statusBarActivated(int reason)
{
    switch (QSystemTrayIcon::ActivationReason(reason)) {
    case QSystemTrayIcon::Trigger:
        if (isMenuBarActingAsStopControl()) {
            log(DiagnosticLogLevel::debug, u"Status bar direct stop (hover bar hidden)"_s);
            stopRecording();
            return;
        }
        log(DiagnosticLogLevel::debug, u"Status bar menu opened"_s, {{u"event"_s, u"leftMouseUp"_s}});
        showMenu();
        return;
    case QSystemTrayIcon::Context:
        // The tray opens the context menu itself; it is rebuilt as it shows.
        log(DiagnosticLogLevel::debug, u"Status bar menu opened"_s, {{u"event"_s, u"rightMouseUp"_s}});
        return;
    default:
        return;
    }
}

void AppStatusBarController::showMenu()
{
    if (!m_statusItem || !m_menu)
        return;
    m_menu->popup(QCursor::pos());
}

void AppStatusBarController::buildMenu()
{
    if (!m_menu)
        m_menu = std::make_unique<QMenu>();
    m_menu->clear();
    if (!m_viewModel) {
        log(DiagnosticLogLevel::warning, u"Status bar menu requested before view model setup"_s);
        return;
    }
    auto& recorder = ScreenRecordingManager::shared();
    auto& store = MenuBarCustomizationStore::shared();
    StatusMenuState state;
    state.hasViewModel = true;
    state.recorderState = recorder.state();
    state.formattedDuration = recorder.formattedDuration();
    state.hasPermission = m_viewModel->hasPermission();
    state.scrollingCaptureActive = ScrollingCaptureCoordinator::shared().isActive();
    state.cloudConfigured = CloudManager::shared().isConfigured();
    if (const auto campaign = FeatureIntroManager::shared().getPendingCampaign())
        state.pendingCampaignTitle = campaign->menuTitle.value_or(QString());
    state.visibleItems = [&store](MenuBarItemGroup group) { return store.orderedVisibleItems(group); };
    state.showsCheckForUpdates = !store.isHidden(MenuBarItemKind::checkForUpdates);
    state.globalKeyEquivalent = configuredKeyEquivalent;
    state.overlayShortcut = storedOverlayShortcut;
    state.overlayKeySequence = [](const AreaSelectionOverlayShortcut& shortcut) {
        return ShortcutConfig{shortcut.keyCode, shortcut.modifiers}.menuKeySequence();
    };
    state.keyDisplayText = [](uint32_t keyCode) { return ShortcutConfig::keyCodeToDisplayString(keyCode); };

    for (const StatusMenuEntry& entry : buildStatusMenuEntries(state)) {
        if (entry.isSeparator()) {
            m_menu->addSeparator();
            continue;
        }
        QAction* action = m_menu->addAction(iconFor(entry.symbol), entry.title);
        action->setShortcut(entry.keyEquivalent);
        action->setShortcutVisibleInContextMenu(true);
        action->setEnabled(entry.enabled);
        action->setData(entry.action);
        const QString name = entry.action;
        connect(action, &QAction::triggered, this, [this, name] { performMenuAction(name); });
    }
}

// An open menu keeps counting: its stop item shows the time the bar shows, not the time it opened at.
void AppStatusBarController::refreshOpenMenuDuration()
{
    if (!m_menu || !m_menu->isVisible())
        return;
    const QString stop = actionInfo(Action::stopRecording).raw().toString();
    for (QAction* action : m_menu->actions()) {
        if (action->data().toString() == stop)
            action->setText(L10n::Menu::stopRecording(ScreenRecordingManager::shared().formattedDuration()));
    }
}

void AppStatusBarController::logMenuAction(const QString& action, const QMap<QString, QString>& context)
{
    DiagnosticContext details;
    for (auto it = context.begin(); it != context.end(); ++it)
        details.insert(it.key(), it.value());
    details.insert(u"action"_s, action);
    DiagnosticLogger::shared().log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Menu action invoked"_s, details);
}

ActionContext AppStatusBarController::actionContext()
{
    ActionContext context;
    context.viewModel = m_viewModel;
    context.openPreferences = [this](std::optional<PreferencesTab> tab) { openPreferencesWindow(tab); };
    context.preferencesTab = std::nullopt;  // the Settings entry keeps the window's tab
    return context;
}

bool AppStatusBarController::performMenuAction(const QString& name, const QList<QUrl>& files)
{
    const std::optional<Action> action = requestedAction(name);
    if (!action)
        return false;
    QMap<QString, QString> context;
    if (*action == Action::stopRecording || *action == Action::togglePauseRecording)
        context = {{u"state"_s, toRaw(ScreenRecordingManager::shared().state()).toString()}};
    else if (*action == Action::openCloudUploads)
        context = {{u"cloudConfigured"_s, CloudManager::shared().isConfigured() ? u"true"_s : u"false"_s}};
    logMenuAction(name, context);
    ActionContext run = actionContext();
    run.files = files;
    runAction(*action, run);
    return true;
}

void AppStatusBarController::setProcessing(bool processing)
{
    if (processing == m_isProcessing)
        return;
    m_isProcessing = processing;
    if (!m_statusItem)
        return;
    if (processing) {
        if (!m_spinnerTimer) {
            m_spinnerTimer = new QTimer(this);
            m_spinnerTimer->setInterval(80);
            connect(m_spinnerTimer, &QTimer::timeout, this, &AppStatusBarController::advanceSpinner);
        }
        m_spinnerPhase = 0;
        advanceSpinner();
        m_spinnerTimer->start();
        log(DiagnosticLogLevel::debug, u"Status bar processing indicator started"_s);
    } else {
        if (m_spinnerTimer)
            m_spinnerTimer->stop();
        renderStatusItem();
        log(DiagnosticLogLevel::debug, u"Status bar processing indicator stopped"_s);
    }
}

void AppStatusBarController::advanceSpinner()
{
    if (!m_statusItem)
        return;
    // A 16-point ring with a turning arc in place of the icon, which keeps its size.
    const qreal ratio = 2.0;
    QImage image(qRound(18 * ratio), qRound(18 * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(2.5, 2.5, 13, 13);
    painter.setPen(QPen(QColor(0, 0, 0, 60), 2));
    painter.drawEllipse(ring);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, -m_spinnerPhase * 30 * 16, 90 * 16);
    painter.end();
    m_spinnerPhase = (m_spinnerPhase + 1) % 12;
    m_currentImage = image;
    QIcon icon(QPixmap::fromImage(image));
    icon.setIsMask(true);
    m_statusItem->setIcon(icon);
}

void AppStatusBarController::stopRecording()
{
    RecordingCoordinator::shared().stopFromStatusItem();
}

void AppStatusBarController::openPreferencesWindow(std::optional<PreferencesTab> tab)
{
    DiagnosticLogger::shared().log(DiagnosticLogLevel::info, DiagnosticLogCategory::preferences, u"Preferences window requested"_s,
                                   {{u"tab"_s, tab ? toRaw(*tab).toString() : u"current"_s}});
    PreferencesWindowController& preferences = PreferencesWindowController::shared();
    preferences.show(tab);
    QWidget* window = preferences.window();
    if (!window)
        return;
    if (window != m_trackedPreferencesWindow) {
        if (m_trackedPreferencesWindow)
            m_trackedPreferencesWindow->removeEventFilter(this);
        m_trackedPreferencesWindow = window;
        window->installEventFilter(this);
    }
    syncTrackedPreferencesWindowExclusion();
}

bool AppStatusBarController::eventFilter(QObject* watched, QEvent* event)
{
    // Closing the preferences window only hides it; a window hidden for a capture is not closed
    // and comes back.
    if (watched == m_trackedPreferencesWindow && event->type() == QEvent::Close && event->isAccepted()) {
        m_trackedPreferencesWindow->removeEventFilter(this);
        m_trackedPreferencesWindow = nullptr;
        DiagnosticLogger::shared().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::preferences, u"Tracked preferences window closed"_s);
        removeTrackedPreferencesWindowExclusion();
    }
    return QObject::eventFilter(watched, event);
}

// The preferences window stays out of a running recording while it is visible.
void AppStatusBarController::syncTrackedPreferencesWindowExclusion()
{
    if (!m_trackedPreferencesWindow || !m_trackedPreferencesWindow->isVisible()
        || ScreenRecordingManager::shared().state() == RecordingState::idle) {
        removeTrackedPreferencesWindowExclusion();
        return;
    }
    const auto windowID = static_cast<uint32_t>(m_trackedPreferencesWindow->winId());
    if (m_trackedPreferencesExcludedWindowID == windowID)
        return;
    const std::optional<uint32_t> previous = m_trackedPreferencesExcludedWindowID;
    m_trackedPreferencesExcludedWindowID = windowID;
    DiagnosticLogger::shared().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording,
                                   u"Preferences window added to runtime recording exclusion"_s,
                                   {{u"windowID"_s, QString::number(windowID)}});
    QTimer::singleShot(0, this, [previous, windowID] {
        if (previous)
            ScreenRecordingManager::shared().removeRuntimeExcludedWindow(*previous);
        ScreenRecordingManager::shared().addRuntimeExcludedWindow(windowID);
    });
}

void AppStatusBarController::removeTrackedPreferencesWindowExclusion()
{
    if (!m_trackedPreferencesExcludedWindowID)
        return;
    const uint32_t windowID = *std::exchange(m_trackedPreferencesExcludedWindowID, std::nullopt);
    DiagnosticLogger::shared().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording,
                                   u"Preferences window removed from runtime recording exclusion"_s,
                                   {{u"windowID"_s, QString::number(windowID)}});
    QTimer::singleShot(0, this, [windowID] { ScreenRecordingManager::shared().removeRuntimeExcludedWindow(windowID); });
}
