#pragma once

#include "Features/QuickAccess/QuickAccessCardOperations.h"
#include "Features/QuickAccess/QuickAccessCardOperationsHost.h"
#include "Features/QuickAccess/QuickAccessCountdownTimer.h"
#include "Features/QuickAccess/QuickAccessHoverShortcut.h"
#include "Features/QuickAccess/QuickAccessPanelPresenting.h"
#include "Features/QuickAccess/QuickAccessPosition.h"
#include "Features/QuickAccess/QuickAccessThumbnailUpdater.h"
#include "Features/QuickAccess/ThumbnailGenerator.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Services/QuickAccess/QuickAccessManaging.h"
#include "Services/QuickAccess/QuickAccessSettings.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSizeF>

#include <map>
#include <memory>
#include <vector>

class DiagnosticLogger;
class HotKeyRegistrar;
class SoundManager;
class UserDefaults;
struct CaptureHistoryRecord;

// Everything the manager uses besides its card operations' parts; unset callbacks do nothing.
struct QuickAccessManagerDependencies {
    UserDefaults* defaults = nullptr;
    DiagnosticLogger* logger = nullptr;
    QuickAccessPanelPresenting* panel = nullptr;  // none: a headless panel
    HotKeyRegistrar* hotKeys = nullptr;  // none: the editor hot key is never registered
    SoundManager* sounds = nullptr;
    std::shared_ptr<QuickAccessCountdownTimerClock> clock = {};  // none: the boot-time clock
    // Card thumbnails (also for the card operations and the thumbnail updater); none makes none.
    // The one retry of a placeholder waits on `clock`.
    ThumbnailMaking makeThumbnail = {};
    std::function<QImage(int size)> placeholderThumbnail = {};  // none: the generator's placeholder
    // Pixels per point edited images are drawn at; none: 1.
    std::function<double()> drawingScale = {};
    std::function<void(const QuickAccessItem& item)> openAnnotation = {};
    std::function<void(const QuickAccessItem& item)> openVideoEditor = {};
    // The card shortcuts while a card is hovered; none: no hover shortcuts. The manager sets its
    // onTrigger.
    QuickAccessHoverShortcutRegistry* hoverShortcuts = nullptr;
    // Whether an action is switched on for the cards; none: every action is.
    std::function<bool(QuickAccessActionKind action)> isCardActionEnabled = {};
};

// Quick access: the stack of thumbnail cards of recent captures, newest first, at most five, each
// with its auto-dismiss countdown, and the card settings of QuickAccessSettingKeys. The panel and
// pinned windows are reached through their interfaces; what the user does to one card runs in its
// QuickAccessCardOperations, thumbnail replacement and retry in its QuickAccessThumbnailUpdater,
// both built over the manager. Settings are loaded once at construction through the setters, which
// store every value they are given unchanged (so the loaded or default value is written back);
// afterwards they change only through the setters. GUI thread only.
class QuickAccessManager : public QObject,
                           public QuickAccessManaging,
                           public QuickAccessCardOperationsHost,
                           public QuickAccessThumbnailHost {
    Q_OBJECT
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool autoDismissEnabled READ autoDismissEnabled WRITE setAutoDismissEnabled NOTIFY settingsChanged)
    Q_PROPERTY(double autoDismissDelay READ autoDismissDelay WRITE setAutoDismissDelay NOTIFY settingsChanged)
    Q_PROPERTY(double overlayScale READ overlayScale WRITE setOverlayScale NOTIFY settingsChanged)
    Q_PROPERTY(bool hideCardWhenWindowOpen READ hideCardWhenWindowOpen WRITE setHideCardWhenWindowOpen NOTIFY settingsChanged)
    Q_PROPERTY(bool openEditorShortcutEnabled READ openEditorShortcutEnabled WRITE setOpenEditorShortcutEnabled NOTIFY settingsChanged)
public:
    static inline const QByteArray explicitEmptyShortcutData{"null"};

    static constexpr int maxVisibleItems = 5;
    static constexpr int thumbnailMaxSize = 200;
    // The hot-key id of the open-editor shortcut, "ZQAE", apart from the global shortcuts' ids.
    static constexpr uint32_t editHotKeyID = 0x5A514145;
    static constexpr ShortcutConfig defaultOpenEditorShortcut = QuickAccessSettingKeys::builtInOpenEditorShortcut;

    // The card operations get the manager's thumbnail maker and placeholder in place of their own.
    QuickAccessManager(QuickAccessManagerDependencies dependencies, QuickAccessCardOperations::Dependencies cards,
                       QObject* parent = nullptr);
    ~QuickAccessManager() override;

    static QuickAccessManager& shared();

    // The cards, newest first.
    const QList<QuickAccessItem>& items() const { return m_items; }
    int itemCount() const { return static_cast<int>(m_items.size()); }
    std::optional<QuickAccessItem> item(const QUuid& id) const override;
    // The first card whose file is this path (compared as cleaned absolute paths).
    std::optional<QuickAccessItem> item(const QString& path) const override;
    std::optional<QUuid> hoveredItemID() const { return m_hoveredItemID; }
    bool hasCountdown(const QUuid& id) const { return m_dismissTimers.contains(id); }
    // The card's countdown, for those that pause or inspect it.
    const QuickAccessCountdownTimer* countdown(const QUuid& id) const;

    // Settings.
    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled);
    QuickAccessPosition position() const { return m_position; }
    void setPosition(QuickAccessPosition position);
    bool autoDismissEnabled() const override { return m_autoDismissEnabled; }
    void setAutoDismissEnabled(bool enabled);
    // Used unchanged by new and restarted countdowns; one of zero or less runs out at once.
    double autoDismissDelay() const { return m_autoDismissDelay; }
    void setAutoDismissDelay(double seconds);
    double overlayScale() const { return m_overlayScale; }
    void setOverlayScale(double scale);
    bool hideCardWhenWindowOpen() const { return m_hideCardWhenWindowOpen; }
    void setHideCardWhenWindowOpen(bool hide);
    QuickAccessAnimationStyle animationStyle() const { return m_animationStyle; }
    void setAnimationStyle(QuickAccessAnimationStyle style);
    bool dragDropEnabled() const { return m_dragDropEnabled; }
    void setDragDropEnabled(bool enabled);
    bool twoFingerSwipeToDismissEnabled() const { return m_twoFingerSwipe; }
    void setTwoFingerSwipeToDismissEnabled(bool enabled);
    double swipeSensitivity() const { return m_swipeSensitivity; }
    void setSwipeSensitivity(double sensitivity);
    bool pauseCountdownOnHover() const { return m_pauseOnHover; }
    void setPauseCountdownOnHover(bool pause);
    std::optional<ShortcutConfig> openEditorShortcut() const { return m_openEditorShortcut; }
    // Stores it ("null" for none) and registers it again when it is on or registered.
    void setOpenEditorShortcut(std::optional<ShortcutConfig> shortcut);
    bool openEditorShortcutEnabled() const { return m_openEditorShortcutEnabled; }
    void setOpenEditorShortcutEnabled(bool enabled);
    bool isEditHotKeyRegistered() const { return m_editHotKeyRegistered; }

    // Room for five cards at the overlay scale: 180s + 24 by 5 × 112s + 56.
    QSizeF calculateMaxPanelSize() const;
    // Cards shown (not hidden by an open window), at most five.
    int visiblePanelItemCount() const;

    // After-capture cards. Completions run on the GUI thread.
    void addDadevoviza(const QString& url, ItemCompletion done) override;
    void addVideo(const QString& url, ItemCompletion done) override;
    void pinDadevoviza(const QUuid& id) override;
    void pinDadevoviza(const QString& url, ItemCompletion done) override;

    // A history record's file as a card, or the card already showing it (the panel shown, its
    // countdown left alone); none when the file is missing. Also while quick access is off.
    void restoreHistoryItem(const CaptureHistoryRecord& record, ItemCompletion done);

    // Every card goes at once and the panel hides; no file is touched.
    void dismissAll();

    // What the user does to one card (QuickAccessCardOperations says what each does).
    void removeItem(const QUuid& id);
    void removeDadevoviza(const QUuid& id) { removeItem(id); }
    void dismissCard(const QUuid& id);
    void deleteItem(const QUuid& id);
    void copyToClipboard(const QUuid& id);
    void saveItem(const QUuid& id);
    void openInFinder(const QUuid& id);
    void togglePin(const QUuid& id);

    // Card state.
    void setCloudURL(const QUuid& id, const QUrl& url, const QString& key) override;
    void markCloudStale(const QUuid& id);
    // After the file of cards moved (renamed in an editor): the cards naming `from` name `to`.
    void updateFilePath(const QString& from, const QString& to);
    void setWindowOpen(const QUuid& id, bool isOpen) override;
    void setProcessingState(const QUuid& id, QuickAccessProcessingState state);
    void replaceItem(const QuickAccessItem& item) override;

    // Thumbnails (QuickAccessThumbnailUpdater says what each does).
    uint64_t nextThumbnailGeneration(const QUuid& id);
    void updateItemThumbnail(const QUuid& id, const QImage& image);
    void updateItemThumbnail(const QUuid& id, const QImage& thumbnail, const std::optional<QImage>& fullResImage,
                             std::optional<uint64_t> generation);
    void refreshItemThumbnail(const QUuid& id, std::function<void()> done = {});

    // Countdowns. Starting replaces a running one; a pinned card or an unknown id gets none.
    void startDismissTimer(const QUuid& id) override;
    void cancelDismissTimer(const QUuid& id) override;
    void pauseCountdown(const QUuid& id);
    void resumeCountdown(const QUuid& id);
    void pauseCountdownForEditingItem(const QUuid& id);
    void resumeCountdownForEditingItem(const QUuid& id);
    void pauseCountdownForActivity(const QUuid& id) override;
    void resumeCountdownForActivity(const QUuid& id) override;

    // Hover.
    void setHoveredItem(const QUuid& id, bool hovering);
    void clearHoveredItem();

    // Keeps the panel's and pinned windows' mouse monitors out of a selection overlay's way.
    void suspendForCapture();
    void resumeAfterCapture();

    // Opens the newest card in its editor; false while off, hidden or empty.
    bool openEditorForNewestItem();

signals:
    // A hover shortcut for the hovered card; the card view of `trigger.itemID` performs it.
    void cardShortcutTrigger(const QuickAccessCardShortcutTrigger& trigger);
    void itemsChanged();
    void enabledChanged();
    void positionChanged();
    void settingsChanged();

private:
    // QuickAccessCardOperationsHost and QuickAccessThumbnailHost.
    void removeFromStack(const QUuid& id) override;
    void releaseHolds(const QUuid& id) override;
    void playCopySound(bool reduceMotion) override;
    void updatePinWindow(const QuickAccessItem& item, const std::optional<QImage>& imageOverride) override;

    void loadSettings();
    void handleCardShortcut(QuickAccessActionKind action);
    void assignPosition(QuickAccessPosition position);
    void setItems(QList<QuickAccessItem> items);
    int indexOf(const QUuid& id) const;
    void addCard(const QString& url, bool video, ItemCompletion done);
    void insertItem(const QuickAccessItem& item, const QString& trimMessage);
    void insertRestoredHistoryItem(const QuickAccessItem& item, bool needsRetry, const QString& retryPath);
    // Shows the panel, starts the new card's countdown and, for a placeholder, its one retry.
    void presentInserted(const QUuid& id, bool needsRetry, const QString& path);
    void makeThumbnail(const QString& path, std::function<void(ThumbnailResult)> done);
    // The placeholder, with the failure in the system log (`systemLogFormat`'s %s is the file name).
    QImage placeholderThumbnail(const QString& path, const QString& systemLogFormat) const;
    void showPanelIfNeeded();
    void showPanel();
    void hidePanel();
    void refreshPanelInteractionMetrics();
    void invalidateHoverIfItemGone();
    bool isItemPausedByEditing(const QUuid& id) const;
    bool isItemCountdownHeld(const QUuid& id) const;
    void installEditHotKeyIfNeeded();
    void removeEditHotKey();

    QuickAccessManagerDependencies m_d;
    std::unique_ptr<QuickAccessPanelPresenting> m_ownPanel;
    QuickAccessPinWindowManaging& m_pinWindows;
    SandboxFileAccessing& m_fileAccess;
    std::function<void(const QUuid& id)> m_clearCachedSession;
    std::unique_ptr<QuickAccessCardOperations> m_cards;
    std::unique_ptr<QuickAccessThumbnailUpdater> m_thumbnails;
    std::vector<std::unique_ptr<QuickAccessCountdownSleep>> m_retrySleeps;

    QList<QuickAccessItem> m_items;
    QuickAccessPosition m_position = QuickAccessPosition::bottomRight;
    bool m_isEnabled = true;
    bool m_autoDismissEnabled = true;
    bool m_hideCardWhenWindowOpen = true;
    QuickAccessAnimationStyle m_animationStyle = QuickAccessAnimationStyle::slide;
    double m_autoDismissDelay = 10.0;
    double m_overlayScale = 1.0;
    bool m_dragDropEnabled = true;
    bool m_twoFingerSwipe = true;
    double m_swipeSensitivity = 1.0;
    bool m_pauseOnHover = true;
    std::optional<ShortcutConfig> m_openEditorShortcut;
    bool m_openEditorShortcutEnabled = false;

    std::optional<QUuid> m_hoveredItemID;
    std::map<QUuid, std::unique_ptr<QuickAccessCountdownTimer>> m_dismissTimers;
    QSet<QUuid> m_editingItemIds;
    QSet<QUuid> m_activityHoldItemIds;
    bool m_editHotKeyRegistered = false;
    QMetaObject::Connection m_hotKeyConnection;
    // Lets callbacks of work still under way see that the manager is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
