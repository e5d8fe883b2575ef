#include "Features/QuickAccess/QuickAccessManager.h"

#include "Features/QuickAccess/QuickAccessHoverShortcut.h"
#include "Features/QuickAccess/QuickAccessLogging.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowManaging.h"
#include "Features/QuickAccess/QuickAccessSound.h"
#include "Platform/HotKeyRegistrar.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryRecord.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Level = DiagnosticLogLevel;
using Category = DiagnosticLogCategory;

using QuickAccessLog::fileName;

QString idText(const QUuid& id)
{
    return QuickAccessLog::itemId(id);
}

QString decimal(double value)
{
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(u'0') && !text.endsWith(u".0"))
        text.chop(1);
    return text;
}

QString cleanPath(const QString& path)
{
    const QString local = path.startsWith(u"file:") ? QUrl(path).toLocalFile() : path;
    return QDir::cleanPath(QFileInfo(local).absoluteFilePath());
}

QImage generatorPlaceholder(int size)
{
    return ThumbnailGenerator::placeholderThumbnail(size);
}

} // namespace

QuickAccessManager::QuickAccessManager(QuickAccessManagerDependencies dependencies,
                                       QuickAccessCardOperations::Dependencies cards, QObject* parent)
    : QObject(parent),
      m_d(std::move(dependencies)),
      m_pinWindows(cards.pinWindows),
      m_fileAccess(cards.fileAccess),
      m_clearCachedSession(cards.sessions.clearCachedSession)
{
    Q_ASSERT(m_d.defaults && m_d.logger);
    if (!m_d.panel) {
        m_ownPanel = std::make_unique<QuickAccessHeadlessPanel>();
        m_d.panel = m_ownPanel.get();
    }
    if (!m_d.clock)
        m_d.clock = std::make_shared<ContinuousQuickAccessCountdownTimerClock>();
    if (!m_d.placeholderThumbnail)
        m_d.placeholderThumbnail = generatorPlaceholder;
    if (!m_d.makeThumbnail)
        m_d.makeThumbnail = [](const QString&, double, QObject*, std::function<void(ThumbnailResult)> done) { done({}); };
    cards.makeThumbnail = m_d.makeThumbnail;
    cards.placeholderThumbnail = m_d.placeholderThumbnail;
    m_cards = std::make_unique<QuickAccessCardOperations>(*this, std::move(cards));
    m_thumbnails = std::make_unique<QuickAccessThumbnailUpdater>(QuickAccessThumbnailUpdater::Dependencies{
        .host = this,
        .makeThumbnail = m_d.makeThumbnail,
        .logger = m_d.logger,
        .drawingScale = m_d.drawingScale,
        // The retry waits on the countdown clock.
        .schedule =
            [this](std::chrono::milliseconds delay, QObject* context, std::function<void()> task) {
                m_retrySleeps.push_back(m_d.clock->sleep(std::chrono::duration<double>(delay).count(),
                                                         [context = QPointer<QObject>(context), task = std::move(task)] {
                                                             if (context)
                                                                 task();
                                                         }));
            },
    });
    if (m_d.hotKeys)
        m_hotKeyConnection = connect(m_d.hotKeys, &HotKeyRegistrar::pressed, this, [this](uint32_t id) {
            if (id == editHotKeyID)
                QTimer::singleShot(0, this, [this] { openEditorForNewestItem(); });
        });
    if (m_d.hoverShortcuts) {
        m_d.hoverShortcuts->onTrigger = [self = QPointer<QuickAccessManager>(this)](QuickAccessActionKind action) {
            if (self)
                self->handleCardShortcut(action);
        };
        // Process-wide registries may go first when the application object deletes its children.
        connect(m_d.hoverShortcuts, &QObject::destroyed, this, [this] { m_d.hoverShortcuts = nullptr; });
    }
    loadSettings();
}

QuickAccessManager::~QuickAccessManager()
{
    *m_alive = false;
    if (m_d.hoverShortcuts)
        m_d.hoverShortcuts->onTrigger = {};
    m_dismissTimers.clear();
    m_retrySleeps.clear();
}

QuickAccessManager& QuickAccessManager::shared()
{
    return ProcessWiring<&QuickAccessManager::shared>::make();
}

// ---- Settings ----

void QuickAccessManager::loadSettings()
{
    // Each value goes through its setter, so its effect runs and the value read (the default when
    // nothing or another type is stored) is written back. A position or animation style is assigned
    // only when one naming a case is stored: otherwise it is neither assigned nor written.
    namespace K = QuickAccessSettingKeys;
    UserDefaults& defaults = *m_d.defaults;
    const auto number = [&](const Setting<double>& setting) {
        const double value = defaults.get(setting);
        return std::isfinite(value) ? value : setting.defaultValue;
    };
    setEnabled(defaults.get(K::enabled));
    if (const auto raw = defaults.stored(K::position))
        if (const auto position = quickAccessPositionFromRaw(*raw))
            assignPosition(*position);
    setAutoDismissEnabled(defaults.get(K::autoDismissEnabled));
    setHideCardWhenWindowOpen(defaults.get(K::hideCardWhenWindowOpen));
    if (const auto raw = defaults.stored(K::animationStyle))
        if (const auto style = quickAccessAnimationStyleFromRaw(*raw))
            setAnimationStyle(*style);
    setAutoDismissDelay(number(K::autoDismissDelay));
    setOverlayScale(number(K::overlayScale));
    setDragDropEnabled(defaults.get(K::dragDropEnabled));
    setTwoFingerSwipeToDismissEnabled(defaults.get(K::twoFingerSwipeToDismiss));
    setSwipeSensitivity(number(K::swipeSensitivity));
    setPauseCountdownOnHover(defaults.get(K::pauseCountdownOnHover));
    setOpenEditorShortcutEnabled(defaults.get(K::openEditorShortcutEnabled));
    // The shortcut itself is only read: nothing stored is the default, "null" is none, bad data the default.
    if (const auto data = defaults.data(K::openEditorShortcut.name()); !data)
        m_openEditorShortcut = defaultOpenEditorShortcut;
    else if (*data == explicitEmptyShortcutData)
        m_openEditorShortcut.reset();
    else
        m_openEditorShortcut = ShortcutConfig::fromJson(*data).value_or(defaultOpenEditorShortcut);

    if (m_d.logger->isEnabled())
        m_d.logger->log(Level::debug, Category::ui, u"Quick access settings loaded"_s,
                        {{u"enabled"_s, m_isEnabled},
                         {u"position"_s, toRaw(m_position)},
                         {u"autoDismiss"_s, m_autoDismissEnabled},
                         {u"delay"_s, decimal(m_autoDismissDelay)},
                         {u"twoFingerSwipeToDismiss"_s, m_twoFingerSwipe},
                         {u"swipeSensitivity"_s, decimal(m_swipeSensitivity)}});
}

void QuickAccessManager::setEnabled(bool enabled)
{
    m_isEnabled = enabled;
    m_d.defaults->set(QuickAccessSettingKeys::enabled, enabled);
    emit enabledChanged();
    if (!enabled)
        dismissAll();
}

void QuickAccessManager::assignPosition(QuickAccessPosition position)
{
    m_position = position;
    m_d.defaults->set(QuickAccessSettingKeys::position, toRaw(position));
    m_d.panel->updatePosition(position);
    emit positionChanged();
}

void QuickAccessManager::setPosition(QuickAccessPosition position)
{
    assignPosition(position);
    if (m_d.logger->isEnabled())
        m_d.logger->log(Level::info, Category::preferences, u"Quick access position changed"_s,
                        {{u"position"_s, toRaw(position)}});
}

void QuickAccessManager::setAutoDismissEnabled(bool enabled)
{
    m_autoDismissEnabled = enabled;
    m_d.defaults->set(QuickAccessSettingKeys::autoDismissEnabled, enabled);
    emit settingsChanged();
}

void QuickAccessManager::setAutoDismissDelay(double seconds)
{
    m_autoDismissDelay = seconds;
    m_d.defaults->set(QuickAccessSettingKeys::autoDismissDelay, seconds);
    emit settingsChanged();
}

void QuickAccessManager::setOverlayScale(double scale)
{
    m_overlayScale = scale;
    m_d.defaults->set(QuickAccessSettingKeys::overlayScale, scale);
    if (m_d.panel->isVisible())
        m_d.panel->updateSize(calculateMaxPanelSize());
    refreshPanelInteractionMetrics();
    emit settingsChanged();
}

void QuickAccessManager::setHideCardWhenWindowOpen(bool hide)
{
    m_hideCardWhenWindowOpen = hide;
    m_d.defaults->set(QuickAccessSettingKeys::hideCardWhenWindowOpen, hide);
    refreshPanelInteractionMetrics();
    emit settingsChanged();
}

void QuickAccessManager::setAnimationStyle(QuickAccessAnimationStyle style)
{
    m_animationStyle = style;
    m_d.defaults->set(QuickAccessSettingKeys::animationStyle, toRaw(style));
    emit settingsChanged();
}

void QuickAccessManager::setDragDropEnabled(bool enabled)
{
    m_dragDropEnabled = enabled;
    m_d.defaults->set(QuickAccessSettingKeys::dragDropEnabled, enabled);
    emit settingsChanged();
}

void QuickAccessManager::setTwoFingerSwipeToDismissEnabled(bool enabled)
{
    m_twoFingerSwipe = enabled;
    m_d.defaults->set(QuickAccessSettingKeys::twoFingerSwipeToDismiss, enabled);
    emit settingsChanged();
}

void QuickAccessManager::setSwipeSensitivity(double sensitivity)
{
    m_swipeSensitivity = sensitivity;
    m_d.defaults->set(QuickAccessSettingKeys::swipeSensitivity, sensitivity);
    emit settingsChanged();
}

void QuickAccessManager::setPauseCountdownOnHover(bool pause)
{
    m_pauseOnHover = pause;
    m_d.defaults->set(QuickAccessSettingKeys::pauseCountdownOnHover, pause);
    emit settingsChanged();
}

void QuickAccessManager::setOpenEditorShortcut(std::optional<ShortcutConfig> shortcut)
{
    m_openEditorShortcut = shortcut;
    m_d.defaults->set(QuickAccessSettingKeys::openEditorShortcut, shortcut ? shortcut->toJson() : explicitEmptyShortcutData);
    if (m_editHotKeyRegistered || m_openEditorShortcutEnabled) {
        removeEditHotKey();
        installEditHotKeyIfNeeded();
    }
    emit settingsChanged();
}

void QuickAccessManager::setOpenEditorShortcutEnabled(bool enabled)
{
    m_openEditorShortcutEnabled = enabled;
    m_d.defaults->set(QuickAccessSettingKeys::openEditorShortcutEnabled, enabled);
    if (!enabled)
        removeEditHotKey();
    else if (m_d.panel->isVisible())
        installEditHotKeyIfNeeded();
    emit settingsChanged();
}

QSizeF QuickAccessManager::calculateMaxPanelSize() const
{
    const double s = m_overlayScale;
    return {QuickAccessLayout::scaledCardWidth(s) + 24, QuickAccessLayout::scaledCardHeight(s) * maxVisibleItems + 32 + 24};
}

int QuickAccessManager::visiblePanelItemCount() const
{
    const auto shown = std::ranges::count_if(m_items, [this](const QuickAccessItem& item) {
        return !(m_hideCardWhenWindowOpen && item.isWindowOpen);
    });
    return static_cast<int>(std::min<qsizetype>(shown, maxVisibleItems));
}

// ---- Cards ----

std::optional<QuickAccessItem> QuickAccessManager::item(const QUuid& id) const
{
    const int index = indexOf(id);
    return index < 0 ? std::nullopt : std::optional(m_items[index]);
}

std::optional<QuickAccessItem> QuickAccessManager::item(const QString& path) const
{
    const QString wanted = cleanPath(path);
    for (const QuickAccessItem& card : m_items)
        if (cleanPath(card.url) == wanted)
            return card;
    return std::nullopt;
}

const QuickAccessCountdownTimer* QuickAccessManager::countdown(const QUuid& id) const
{
    const auto it = m_dismissTimers.find(id);
    return it == m_dismissTimers.end() ? nullptr : it->second.get();
}

int QuickAccessManager::indexOf(const QUuid& id) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].id == id)
            return i;
    return -1;
}

void QuickAccessManager::updateFilePath(const QString& from, const QString& to)
{
    const QString old = QDir::cleanPath(from);
    QList<QuickAccessItem> items = m_items;
    bool changed = false;
    for (QuickAccessItem& item : items)
        if (QDir::cleanPath(item.url) == old) {
            item.url = to;
            changed = true;
        }
    if (changed)
        setItems(std::move(items));
}

void QuickAccessManager::setItems(QList<QuickAccessItem> items)
{
    m_items = std::move(items);
    refreshPanelInteractionMetrics();
    invalidateHoverIfItemGone();
    emit itemsChanged();
}

void QuickAccessManager::addDadevoviza(const QString& url, ItemCompletion done)
{
    addCard(url, false, std::move(done));
}

void QuickAccessManager::addVideo(const QString& url, ItemCompletion done)
{
    addCard(url, true, std::move(done));
}

void QuickAccessManager::addCard(const QString& url, bool video, ItemCompletion done)
{
    const QString path = url.startsWith(u"file:") ? QUrl(url).toLocalFile() : url;
    const QString kind = video ? u"video"_s : u"screenshot"_s;
    if (!m_isEnabled) {
        if (m_d.logger->isEnabled())
            m_d.logger->log(Level::debug, Category::action, u"Quick access %1 skipped; feature disabled"_s.arg(kind),
                            {{u"fileName"_s, fileName(path)}});
        if (done)
            done(std::nullopt);
        return;
    }
    auto finish = [this, path, video, kind, done = std::move(done)](ThumbnailResult result) {
        const bool needsRetry = !result.image || result.image->isNull();
        QImage thumbnail = needsRetry ? placeholderThumbnail(path, video ? u"Video thumbnail failed for %s, using placeholder"_s
                                                                         : u"Thumbnail failed for %s, using placeholder"_s)
                                      : std::move(*result.image);
        if (needsRetry && m_d.logger->isEnabled())
            m_d.logger->log(Level::warning, Category::ui,
                            u"Quick access %1 thumbnail failed; using placeholder"_s.arg(kind),
                            {{u"fileName"_s, fileName(path)}});
        const QuickAccessItem card = video ? QuickAccessItem::video(path, thumbnail, result.duration.value_or(0))
                                           : QuickAccessItem::dadevoviza(path, thumbnail);
        insertItem(card, u"Quick access trimmed oldest item"_s);
        if (!video && m_d.logger->isEnabled())
            m_d.logger->log(Level::info, Category::action, u"Quick access screenshot added"_s,
                            {{u"fileName"_s, fileName(path)}, {u"itemCount"_s, itemCount()}});
        presentInserted(card.id, needsRetry, path);
        if (video && m_d.logger->isEnabled())
            m_d.logger->log(Level::info, Category::action, u"Quick access video added"_s,
                            {{u"fileName"_s, fileName(path)},
                             {u"itemCount"_s, itemCount()},
                             {u"duration"_s, decimal(card.duration.value_or(0))}});
        if (done)
            done(card);
    };
    makeThumbnail(path, std::move(finish));
}

void QuickAccessManager::makeThumbnail(const QString& path, std::function<void(ThumbnailResult)> done)
{
    m_d.makeThumbnail(path, thumbnailMaxSize, this, std::move(done));
}

QImage QuickAccessManager::placeholderThumbnail(const QString& path, const QString& systemLogFormat) const
{
    qCCritical(lcQuickAccessManager, "%s", qUtf8Printable(QString(systemLogFormat).replace(u"%s"_s, fileName(path))));
    return m_d.placeholderThumbnail(thumbnailMaxSize);
}

void QuickAccessManager::presentInserted(const QUuid& id, bool needsRetry, const QString& path)
{
    showPanelIfNeeded();
    if (m_autoDismissEnabled)
        startDismissTimer(id);
    if (needsRetry)
        m_thumbnails->scheduleThumbnailRetry(id, path);
}

void QuickAccessManager::restoreHistoryItem(const CaptureHistoryRecord& record, ItemCompletion done)
{
    const QString path = record.filePath;
    const QString type = toRaw(record.captureType).toString();
    if (const std::optional<QuickAccessItem> shown = item(path)) {
        showPanelIfNeeded();
        if (m_d.logger->isEnabled())
            m_d.logger->log(Level::info, Category::history, u"History restore reused quick access item"_s,
                            {{u"fileName"_s, record.fileName}, {u"type"_s, type}, {u"itemId"_s, idText(shown->id)}});
        if (done)
            done(shown);
        return;
    }
    auto access = std::make_shared<ScopedAccess>(m_fileAccess.beginAccessingURL(path));
    if (!QFileInfo::exists(path)) {
        if (m_d.logger->isEnabled())
            m_d.logger->log(Level::warning, Category::history, u"History restore skipped; file missing"_s,
                            {{u"fileName"_s, record.fileName}, {u"type"_s, type}});
        access->stop();
        if (done)
            done(std::nullopt);
        return;
    }
    auto finish = [this, record, path, type, access, done = std::move(done)](ThumbnailResult result) {
        const bool needsRetry = !result.image || result.image->isNull();
        QImage thumbnail = needsRetry ? m_d.placeholderThumbnail(thumbnailMaxSize) : std::move(*result.image);
        if (needsRetry && m_d.logger->isEnabled())
            m_d.logger->log(Level::warning, Category::ui, u"History restore thumbnail failed; using placeholder"_s,
                            {{u"fileName"_s, record.fileName}, {u"type"_s, type}});
        const bool video = record.captureType != CaptureHistoryType::dadevoviza;
        const QuickAccessItem card =
            video ? QuickAccessItem::video(path, std::move(thumbnail), record.duration.value_or(result.duration.value_or(0)),
                                           record.capturedAt)
                  : QuickAccessItem::dadevoviza(path, std::move(thumbnail), record.capturedAt);
        insertRestoredHistoryItem(card, needsRetry, path);
        if (m_d.logger->isEnabled())
            m_d.logger->log(Level::info, Category::history, u"History restored into quick access"_s,
                            {{u"fileName"_s, record.fileName}, {u"type"_s, type}, {u"itemId"_s, idText(card.id)}});
        access->stop();
        if (done)
            done(card);
    };
    makeThumbnail(path, std::move(finish));
}

void QuickAccessManager::insertRestoredHistoryItem(const QuickAccessItem& card, bool needsRetry, const QString& retryPath)
{
    insertItem(card, u"Quick access trimmed oldest item for history restore"_s);
    presentInserted(card.id, needsRetry, retryPath);
}

void QuickAccessManager::insertItem(const QuickAccessItem& card, const QString& trimMessage)
{
    QList<QuickAccessItem> next = m_items;
    if (next.size() >= maxVisibleItems) {
        const QUuid oldest = next.back().id;
        cancelDismissTimer(oldest);
        m_pinWindows.close(oldest);
        next.pop_back();
        if (m_d.logger->isEnabled())
            m_d.logger->log(Level::debug, Category::ui, trimMessage, {{u"maxVisibleItems"_s, maxVisibleItems}});
    }
    next.prepend(card);
    setItems(std::move(next));
}

void QuickAccessManager::pinDadevoviza(const QUuid& id)
{
    m_cards->pinDadevoviza(id);
}

void QuickAccessManager::pinDadevoviza(const QString& url, ItemCompletion done)
{
    m_cards->pinDadevoviza(url.startsWith(u"file:") ? QUrl(url).toLocalFile() : url, std::move(done));
}

void QuickAccessManager::removeItem(const QUuid& id)
{
    m_cards->removeItem(id);
}

void QuickAccessManager::dismissCard(const QUuid& id)
{
    m_cards->dismissCard(id);
}

void QuickAccessManager::deleteItem(const QUuid& id)
{
    m_cards->deleteItem(id);
}

void QuickAccessManager::copyToClipboard(const QUuid& id)
{
    m_cards->copyToClipboard(id);
}

void QuickAccessManager::saveItem(const QUuid& id)
{
    m_cards->saveItem(id);
}

void QuickAccessManager::openInFinder(const QUuid& id)
{
    m_cards->openInFinder(id);
}

void QuickAccessManager::togglePin(const QUuid& id)
{
    m_cards->togglePin(id);
}

void QuickAccessManager::dismissAll()
{
    const int count = itemCount();
    for (const QuickAccessItem& card : std::as_const(m_items)) {
        cancelDismissTimer(card.id);
        if (m_clearCachedSession)
            m_clearCachedSession(card.id);
    }
    m_pinWindows.closeAll();
    setItems({});
    m_editingItemIds.clear();
    m_activityHoldItemIds.clear();
    hidePanel();
    if (m_d.logger->isEnabled())
        m_d.logger->log(Level::info, Category::action, u"Quick access dismissed all items"_s, {{u"itemCount"_s, count}});
}

void QuickAccessManager::removeFromStack(const QUuid& id)
{
    QList<QuickAccessItem> next = m_items;
    if (next.removeIf([&](const QuickAccessItem& card) { return card.id == id; }) == 0)
        return;
    setItems(std::move(next));
    if (m_items.isEmpty())
        hidePanel();
}

void QuickAccessManager::releaseHolds(const QUuid& id)
{
    m_editingItemIds.remove(id);
    m_activityHoldItemIds.remove(id);
}

void QuickAccessManager::playCopySound(bool reduceMotion)
{
    if (m_d.sounds)
        QuickAccessSounds::play(QuickAccessSound::copy, reduceMotion, *m_d.defaults, *m_d.sounds);
}

void QuickAccessManager::replaceItem(const QuickAccessItem& card)
{
    const int index = indexOf(card.id);
    if (index < 0)
        return;
    QList<QuickAccessItem> next = m_items;
    next[index] = card;
    setItems(std::move(next));
}

void QuickAccessManager::updatePinWindow(const QuickAccessItem& card, const std::optional<QImage>& imageOverride)
{
    m_pinWindows.update(card, imageOverride);
}

// ---- Panel ----

void QuickAccessManager::showPanelIfNeeded()
{
    if (m_d.panel->isVisible() && !m_d.panel->isDismissing())
        m_d.panel->moveToActiveScreenIfNeeded();
    else
        showPanel();
}

void QuickAccessManager::showPanel()
{
    m_d.panel->show(calculateMaxPanelSize(), visiblePanelItemCount(), m_overlayScale);
    if (m_d.sounds)
        QuickAccessSounds::play(QuickAccessSound::appear, m_d.panel->reducesMotion(), *m_d.defaults, *m_d.sounds);
    installEditHotKeyIfNeeded();
    if (m_d.logger->isEnabled())
        m_d.logger->log(Level::debug, Category::ui, u"Quick access panel shown"_s, {{u"itemCount"_s, itemCount()}});
}

void QuickAccessManager::hidePanel()
{
    clearHoveredItem();
    removeEditHotKey();
    m_d.panel->hide();
}

void QuickAccessManager::refreshPanelInteractionMetrics()
{
    m_d.panel->updateInteractionMetrics(visiblePanelItemCount(), m_overlayScale);
}

void QuickAccessManager::invalidateHoverIfItemGone()
{
    if (m_hoveredItemID && indexOf(*m_hoveredItemID) < 0)
        clearHoveredItem();
}

void QuickAccessManager::setHoveredItem(const QUuid& id, bool hovering)
{
    if (hovering) {
        if (indexOf(id) < 0)
            return;
        m_hoveredItemID = id;
    } else {
        if (m_hoveredItemID != id)
            return;  // a late leave of another card
        m_hoveredItemID.reset();
    }
    if (m_d.hoverShortcuts)
        m_d.hoverShortcuts->setHoverActive(m_hoveredItemID.has_value());
}

void QuickAccessManager::handleCardShortcut(QuickAccessActionKind action)
{
    const auto trigger = QuickAccessHoverShortcut::cardShortcutTrigger(
        action, {.hoveredItemID = m_hoveredItemID,
                 .hasItem = [this](const QUuid& id) { return indexOf(id) >= 0; },
                 .isActionEnabled = [this](QuickAccessActionKind a) { return !m_d.isCardActionEnabled || m_d.isCardActionEnabled(a); }});
    if (!trigger)
        return;
    emit cardShortcutTrigger(*trigger);
    QuickAccessHoverShortcut::logCardShortcutTrigger(*m_d.logger, *trigger);
}

void QuickAccessManager::clearHoveredItem()
{
    if (!m_hoveredItemID)
        return;
    m_hoveredItemID.reset();
    if (m_d.hoverShortcuts)
        m_d.hoverShortcuts->setHoverActive(false);
}

void QuickAccessManager::suspendForCapture()
{
    clearHoveredItem();
    m_d.panel->suspendMouseMonitors();
    m_pinWindows.suspendAllMouseMonitors();
}

void QuickAccessManager::resumeAfterCapture()
{
    m_d.panel->resumeMouseMonitors();
    m_pinWindows.resumeAllMouseMonitors();
}

// ---- Countdowns ----

void QuickAccessManager::startDismissTimer(const QUuid& id)
{
    const int index = indexOf(id);
    if (index < 0 || m_items[index].isPinned)
        return;
    auto timer = std::make_unique<QuickAccessCountdownTimer>(
        m_autoDismissDelay, m_d.clock, [this, alive = std::weak_ptr<bool>(m_alive), id] {
            if (!alive.expired())
                m_cards->removeItem(id);
        });
    QuickAccessCountdownTimer& started = *timer;
    m_dismissTimers[id] = std::move(timer);
    started.start();
    if (isItemCountdownHeld(id))
        started.pause();
}

void QuickAccessManager::cancelDismissTimer(const QUuid& id)
{
    const auto it = m_dismissTimers.find(id);
    if (it == m_dismissTimers.end())
        return;
    it->second->cancel();
    // The timer may be the one whose expiry runs now: let that call return first.
    QTimer::singleShot(0, this, [timer = std::shared_ptr<QuickAccessCountdownTimer>(std::move(it->second))] {});
    m_dismissTimers.erase(it);
}

bool QuickAccessManager::isItemPausedByEditing(const QUuid& id) const
{
    if (m_editingItemIds.isEmpty())
        return false;
    if (m_editingItemIds.contains(id))
        return true;
    const int index = indexOf(id);
    if (index < 0)
        return false;
    for (int i = index + 1; i < m_items.size(); ++i)
        if (m_editingItemIds.contains(m_items[i].id))
            return true;
    return false;
}

bool QuickAccessManager::isItemCountdownHeld(const QUuid& id) const
{
    return m_activityHoldItemIds.contains(id) || isItemPausedByEditing(id);
}

void QuickAccessManager::pauseCountdown(const QUuid& id)
{
    if (const auto it = m_dismissTimers.find(id); it != m_dismissTimers.end())
        it->second->pause();
}

void QuickAccessManager::resumeCountdown(const QUuid& id)
{
    if (isItemCountdownHeld(id))
        return;
    if (const auto it = m_dismissTimers.find(id); it != m_dismissTimers.end())
        it->second->resume();
}

void QuickAccessManager::pauseCountdownForEditingItem(const QUuid& id)
{
    m_editingItemIds.insert(id);
    const int index = indexOf(id);
    if (index < 0)
        return;
    if (m_d.logger->isEnabled())
        m_d.logger->log(Level::debug, Category::action, u"Quick access countdown paused for editing"_s,
                        {{u"itemId"_s, idText(id)}, {u"affectedCount"_s, index + 1}});
    for (int i = 0; i <= index; ++i)
        pauseCountdown(m_items[i].id);
}

void QuickAccessManager::resumeCountdownForEditingItem(const QUuid& id)
{
    m_editingItemIds.remove(id);
    if (m_d.logger->isEnabled())
        m_d.logger->log(Level::debug, Category::action, u"Quick access countdown resumed after editing"_s,
                        {{u"itemId"_s, idText(id)}});
    const int index = indexOf(id);
    QList<QUuid> ids;
    for (int i = 0; i < (index < 0 ? m_items.size() : index + 1); ++i)
        ids.append(m_items[i].id);
    for (const QUuid& card : ids) {
        if (isItemCountdownHeld(card))
            continue;
        const auto it = m_dismissTimers.find(card);
        if (it == m_dismissTimers.end())
            continue;
        if (index < 0)
            it->second->resume();  // may remove the card
        else
            it->second->restart(m_autoDismissDelay);
    }
}

void QuickAccessManager::pauseCountdownForActivity(const QUuid& id)
{
    m_activityHoldItemIds.insert(id);
    pauseCountdown(id);
}

void QuickAccessManager::resumeCountdownForActivity(const QUuid& id)
{
    m_activityHoldItemIds.remove(id);
    resumeCountdown(id);
}

// ---- Card state ----

void QuickAccessManager::setCloudURL(const QUuid& id, const QUrl& url, const QString& key)
{
    const int index = indexOf(id);
    if (index < 0) {
        if (m_d.logger->isEnabled())
            m_d.logger->log(Level::warning, Category::cloud, u"Quick access cloud URL update missed item"_s,
                            {{u"itemId"_s, idText(id)}});
        return;
    }
    // Three writes, each seen by the observers: the link, its key, then the fresh state.
    const auto write = [this, index](auto change) {
        QList<QuickAccessItem> next = m_items;
        change(next[index]);
        setItems(std::move(next));
    };
    write([&url](QuickAccessItem& item) { item.cloudURL = url; });
    write([&key](QuickAccessItem& item) { item.cloudKey = key; });
    write([](QuickAccessItem& item) { item.isCloudStale = false; });
    if (m_d.logger->isEnabled())
        m_d.logger->log(Level::info, Category::cloud, u"Quick access cloud URL attached"_s,
                        {{u"itemId"_s, idText(id)}, {u"fileName"_s, fileName(m_items[index].url)}});
}

void QuickAccessManager::markCloudStale(const QUuid& id)
{
    const int index = indexOf(id);
    if (index < 0) {
        if (m_d.logger->isEnabled())
            m_d.logger->log(Level::warning, Category::cloud, u"Quick access cloud stale mark missed item"_s,
                            {{u"itemId"_s, idText(id)}});
        return;
    }
    if (!m_items[index].cloudURL)
        return;
    QList<QuickAccessItem> next = m_items;
    next[index].isCloudStale = true;
    setItems(std::move(next));
    if (m_d.logger->isEnabled())
        m_d.logger->log(Level::debug, Category::cloud, u"Quick access cloud state marked stale"_s,
                        {{u"itemId"_s, idText(id)}, {u"fileName"_s, fileName(m_items[index].url)}});
}

uint64_t QuickAccessManager::nextThumbnailGeneration(const QUuid& id)
{
    return m_thumbnails->nextThumbnailGeneration(id);
}

void QuickAccessManager::updateItemThumbnail(const QUuid& id, const QImage& image)
{
    m_thumbnails->updateItemThumbnail(id, image);
}

void QuickAccessManager::updateItemThumbnail(const QUuid& id, const QImage& thumbnail,
                                             const std::optional<QImage>& fullResImage, std::optional<uint64_t> generation)
{
    m_thumbnails->updateItemThumbnail(id, thumbnail, fullResImage, generation);
}

void QuickAccessManager::refreshItemThumbnail(const QUuid& id, std::function<void()> done)
{
    m_thumbnails->refreshItemThumbnail(id, std::move(done));
}

void QuickAccessManager::setWindowOpen(const QUuid& id, bool isOpen)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    QList<QuickAccessItem> next = m_items;
    next[index].isWindowOpen = isOpen;
    setItems(std::move(next));
    if (!isOpen)
        m_d.panel->reinstallMouseMonitors();
}

void QuickAccessManager::setProcessingState(const QUuid& id, QuickAccessProcessingState state)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    QList<QuickAccessItem> next = m_items;
    next[index].processingState = state;
    setItems(std::move(next));
}

// ---- Editor hot key ----

bool QuickAccessManager::openEditorForNewestItem()
{
    if (!m_isEnabled || !m_d.panel->isVisible() || m_items.isEmpty())
        return false;
    const QuickAccessItem newest = m_items.front();
    const auto& open = newest.isVideo() ? m_d.openVideoEditor : m_d.openAnnotation;
    if (open)
        open(newest);
    if (m_d.logger->isEnabled())
        m_d.logger->log(Level::info, Category::action, u"Quick access editor opened via keyboard shortcut"_s,
                        {{u"itemId"_s, idText(newest.id)}, {u"isVideo"_s, newest.isVideo()}});
    return true;
}

void QuickAccessManager::installEditHotKeyIfNeeded()
{
    if (!m_openEditorShortcutEnabled || m_editHotKeyRegistered || !m_openEditorShortcut || !m_d.hotKeys)
        return;
    const auto registered = m_d.hotKeys->registerHotKey(editHotKeyID, m_openEditorShortcut->keyCode, m_openEditorShortcut->modifiers);
    m_editHotKeyRegistered = registered.has_value();
}

void QuickAccessManager::removeEditHotKey()
{
    if (!m_editHotKeyRegistered)
        return;
    if (m_d.hotKeys)
        m_d.hotKeys->unregisterHotKey(editHotKeyID);
    m_editHotKeyRegistered = false;
}
