#pragma once

#include "Services/Shortcuts/GlobalShortcutKind.h"
#include "Platform/Core/SettingLatin1Key.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Services/Shortcuts/ShortcutSettings.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class DiagnosticLogger;
class HotKeyRegistrar;
class KeyboardShortcutDelegate;
class UserDefaults;
enum class SelectionMode;
enum class ShortcutAction;

// The user's twenty global shortcuts, registered as system-wide hot keys. A pressed hot key becomes
// a ShortcutAction handed to the delegate (the capture view model) on a later turn of the event loop.
//
// Besides a shortcut per kind it keeps the kinds switched off (kept, not registered) and cleared (no
// shortcut), a global switch, a suspension count raised by shortcut recorders while they listen,
// and a gate that registers the four recording controls only during a recording session. Every
// change rebuilds the whole registration. All of it is stored in the user defaults; the first start
// of this version moves old installations to the current defaults. GUI thread only.
class KeyboardShortcutManager : public QObject {
    Q_OBJECT
public:
    struct FnBinding {
        uint32_t id = 0;
        ShortcutConfig config;
    };

    // Loads, migrates and (unless ShortcutSettingKeys::shortcutsEnabled holds false) registers at once.
    // `isRecordingSessionActive` answers whether a recording session is under way; empty: never.
    KeyboardShortcutManager(UserDefaults& defaults, HotKeyRegistrar& registrar, DiagnosticLogger& logger,
                            std::function<bool()> isRecordingSessionActive = {}, QObject* parent = nullptr);
    ~KeyboardShortcutManager() override;

    // Over the process's user defaults, the display system's hot keys and the shared logger (App's
    // wiring builds it).
    static KeyboardShortcutManager& shared();

    // Hot-key ids.
    static constexpr uint32_t fullscreenHotkeyID = 1;
    static constexpr uint32_t areaHotkeyID = 2;
    static constexpr uint32_t scrollingCaptureHotkeyID = 3;
    static constexpr uint32_t recordingHotkeyID = 4;
    static constexpr uint32_t annotateHotkeyID = 5;
    static constexpr uint32_t videoEditorHotkeyID = 6;
    static constexpr uint32_t ocrHotkeyID = 7;
    static constexpr uint32_t cloudUploadsHotkeyID = 8;
    static constexpr uint32_t objectCutoutHotkeyID = 9;
    static constexpr uint32_t shortcutListHotkeyID = 10;
    static constexpr uint32_t historyHotkeyID = 11;
    static constexpr uint32_t applicationCaptureHotkeyID = 12;
    static constexpr uint32_t applicationRecordingHotkeyID = 13;
    static constexpr uint32_t areaAnnotateHotkeyID = 14;
    static constexpr uint32_t activeWindowHotkeyID = 15;
    static constexpr uint32_t smartElementHotkeyID = 16;
    static constexpr uint32_t pauseResumeRecordingHotkeyID = 17;
    static constexpr uint32_t togglePenRecordingHotkeyID = 18;
    static constexpr uint32_t restartRecordingHotkeyID = 19;
    static constexpr uint32_t deleteRecordingHotkeyID = 20;
    static constexpr uint32_t repeatAreaHotkeyID = 21;
    static constexpr uint32_t areaControlShiftAHotkeyID = 22;
    static constexpr uint32_t uploadClipboardToCloudHotkeyID = 23;
    // The four-character signature of an id ("ZSF1" … "ZSFN", packed big-endian); 0 outside 1 to 23.
    static uint32_t hotkeySignature(uint32_t id);
    // The action a hot-key id fires; nothing outside 1 to 23.
    static std::optional<ShortcutAction> action(uint32_t id);

    KeyboardShortcutDelegate* delegate() const;
    void setDelegate(KeyboardShortcutDelegate* delegate);

    // --- Reading
    // Nothing when the kind is cleared; otherwise its shortcut (also when switched off).
    std::optional<ShortcutConfig> shortcut(GlobalShortcutKind kind) const;
    // The kind's field, kept while the kind is cleared.
    ShortcutConfig storedShortcut(GlobalShortcutKind kind) const { return m_shortcuts[index(kind)]; }
    ShortcutConfig fullscreenShortcut() const { return storedShortcut(GlobalShortcutKind::fullscreen); }
    ShortcutConfig areaShortcut() const { return storedShortcut(GlobalShortcutKind::area); }
    ShortcutConfig repeatAreaShortcut() const { return storedShortcut(GlobalShortcutKind::repeatArea); }
    ShortcutConfig areaAnnotateShortcut() const { return storedShortcut(GlobalShortcutKind::areaAnnotate); }
    ShortcutConfig scrollingCaptureShortcut() const { return storedShortcut(GlobalShortcutKind::scrollingCapture); }
    ShortcutConfig recordingShortcut() const { return storedShortcut(GlobalShortcutKind::recording); }
    ShortcutConfig pauseResumeRecordingShortcut() const { return storedShortcut(GlobalShortcutKind::pauseResumeRecording); }
    ShortcutConfig annotateShortcut() const { return storedShortcut(GlobalShortcutKind::annotate); }
    ShortcutConfig videoEditorShortcut() const { return storedShortcut(GlobalShortcutKind::videoEditor); }
    ShortcutConfig cloudUploadsShortcut() const { return storedShortcut(GlobalShortcutKind::cloudUploads); }
    ShortcutConfig uploadClipboardToCloudShortcut() const { return storedShortcut(GlobalShortcutKind::uploadClipboardToCloud); }
    ShortcutConfig shortcutListShortcut() const { return storedShortcut(GlobalShortcutKind::shortcutList); }
    ShortcutConfig ocrShortcut() const { return storedShortcut(GlobalShortcutKind::ocr); }
    ShortcutConfig smartElementShortcut() const { return storedShortcut(GlobalShortcutKind::smartElement); }
    ShortcutConfig objectCutoutShortcut() const { return storedShortcut(GlobalShortcutKind::objectCutout); }
    ShortcutConfig historyShortcut() const { return storedShortcut(GlobalShortcutKind::history); }
    ShortcutConfig activeWindowShortcut() const { return storedShortcut(GlobalShortcutKind::activeWindow); }
    ShortcutConfig togglePenRecordingShortcut() const { return storedShortcut(GlobalShortcutKind::togglePenRecording); }
    ShortcutConfig restartRecordingShortcut() const { return storedShortcut(GlobalShortcutKind::restartRecording); }
    ShortcutConfig deleteRecordingShortcut() const { return storedShortcut(GlobalShortcutKind::deleteRecording); }

    bool isShortcutEnabled(GlobalShortcutKind kind) const;
    bool isEnabled() const { return m_isEnabled; }
    bool isTemporarilySuspended() const { return m_temporarySuspensionCount > 0; }
    // Some kind that is switched on, not cleared and uses Fn (which X11 does not have).
    bool hasFnBoundShortcuts() const;
    // A recording control only during a recording session; every other kind always.
    bool shouldRegisterNow(GlobalShortcutKind kind) const;
    // The Fn shortcuts of the last registration pass; they are kept but cannot fire on X11.
    const std::vector<FnBinding>& fnBindings() const { return m_fnBindings; }
    // The ids the last registration pass holds with the display server, ascending.
    std::vector<uint32_t> registeredHotkeyIDs() const;
    // The ids whose grab the last registration pass lost to another program holding the
    // combination, ascending.
    std::vector<uint32_t> refusedHotkeyIDs() const { return {m_refused.begin(), m_refused.end()}; }
    // Whether the desktop lets programs set system-wide hot keys at all (a Wayland desktop whose
    // portal has no global shortcuts does not); registrationChanged() follows a change.
    bool desktopOffersHotKeys() const;
    // The kind's own hot key is held and the desktop has bound it: pressing it runs the action.
    // False while the desktop has not answered; registrationChanged() follows its answer.
    bool isHotKeyBound(GlobalShortcutKind kind) const;
    // The key caps of the key the desktop bound for a hot key of the last pass where it bound
    // another than the one asked for; nothing otherwise. registrationChanged() follows a change.
    std::optional<QStringList> desktopChosenKey(uint32_t hotkeyID) const;
    // The hot-key id of a kind's own shortcut.
    static uint32_t hotkeyID(GlobalShortcutKind kind);

    // --- Changing (each saves and rebuilds the registration; none validates)
    // With a value: the kind's shortcut, no longer cleared. Nothing: the kind is cleared, its field
    // kept.
    void setShortcut(GlobalShortcutKind kind, std::optional<ShortcutConfig> config);
    void setFullscreenShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::fullscreen, c); }
    void setAreaShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::area, c); }
    void setRepeatAreaShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::repeatArea, c); }
    void setAreaAnnotateShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::areaAnnotate, c); }
    void setActiveWindowShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::activeWindow, c); }
    void setScrollingCaptureShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::scrollingCapture, c); }
    void setRecordingShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::recording, c); }
    void setPauseResumeRecordingShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::pauseResumeRecording, c); }
    void setTogglePenRecordingShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::togglePenRecording, c); }
    void setRestartRecordingShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::restartRecording, c); }
    void setDeleteRecordingShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::deleteRecording, c); }
    void setAnnotateShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::annotate, c); }
    void setVideoEditorShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::videoEditor, c); }
    void setCloudUploadsShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::cloudUploads, c); }
    void setUploadClipboardToCloudShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::uploadClipboardToCloud, c); }
    void setShortcutListShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::shortcutList, c); }
    void setOCRShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::ocr, c); }
    void setSmartElementShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::smartElement, c); }
    void setObjectCutoutShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::objectCutout, c); }
    void setHistoryShortcut(std::optional<ShortcutConfig> c) { setShortcut(GlobalShortcutKind::history, c); }

    void setShortcutEnabled(bool enabled, GlobalShortcutKind kind);
    void enable();
    void disable();
    // Shortcut recorders: begin when listening starts, end once when it stops. Nested calls count.
    void beginTemporaryShortcutSuppression();
    void endTemporaryShortcutSuppression();
    // Rebuilds every registration from the current state (after the overlay shortcuts or an
    // imported configuration changed).
    void refreshShortcutRegistration();
    // Many changes at once (an imported configuration): between begin and the matching end no
    // registration pass runs; the end runs one when any was asked for. Nested calls count.
    void beginRegistrationBatch();
    void endRegistrationBatch();
    // Combinations another grab of this program needs for a while (the card shortcuts while a card
    // is hovered): X grants a combination once, so ours are released until the list is emptied.
    void setYieldedShortcuts(std::vector<ShortcutConfig> shortcuts);
    const std::vector<ShortcutConfig>& yieldedShortcuts() const { return m_yielded; }

    // The recording engine reports each change of whether a session is active (values repeated or
    // unchanged are ignored).
    void recordingSessionActivityChanged(bool active);

    // A pressed hot key: logs and hands its action to the delegate at once. Ids outside 1 to 23 are
    // ignored.
    void handleHotkey(uint32_t id);

    // --- Persistence statics
    // Every kind except area, recording and uploadClipboardToCloud.
    static const std::set<GlobalShortcutKind>& unboundByDefaultKinds();
    // What earlier versions seeded for a kind.
    static std::optional<ShortcutConfig> legacySeededShortcut(GlobalShortcutKind kind);
    // The shortcut of a fresh installation; nothing for the kinds without one.
    static std::optional<ShortcutConfig> ovetDefaultShortcut(GlobalShortcutKind kind);
    // The kinds named in the list, other texts skipped; nothing gives the empty set.
    static std::set<GlobalShortcutKind> disabledShortcutSet(const std::optional<QStringList>& names);

    static constexpr QLatin1StringView shortcutsEnabledKey = latin1Key<ShortcutSettingKeys::shortcutsEnabled>;
    static constexpr QLatin1StringView disabledShortcutsKey = latin1Key<ShortcutSettingKeys::disabledGlobalActions>;
    static constexpr QLatin1StringView clearedShortcutsKey = latin1Key<ShortcutSettingKeys::clearedGlobalActions>;
    static constexpr QLatin1StringView ovetDefaultsKey = latin1Key<ShortcutSettingKeys::ovetDefaultsMigrated>;

signals:
    // After every registration pass (what is held and what was refused may have changed).
    void registrationChanged();

private:
    static constexpr std::size_t index(GlobalShortcutKind kind) { return static_cast<std::size_t>(kind); }
    bool isCleared(GlobalShortcutKind kind) const { return m_cleared.contains(kind); }
    bool sessionActive() const;
    bool shouldRegisterShortcuts() const;

    // Persistence
    void loadShortcuts();
    void loadDisabledShortcuts();
    void loadClearedShortcuts();
    void applyLegacyCorrections();
    void seedDefaultClearedShortcutsOnFirstLaunchIfNeeded();
    void applyOvetShortcutDefaultsIfNeeded();
    void saveShortcuts();
    void saveDisabledShortcuts();
    void saveClearedShortcuts();
    void writeKindSet(const Setting<QStringList>& setting, const std::set<GlobalShortcutKind>& kinds);

    // Registration
    void unregisterAllShortcuts();
    void registerShortcuts();
    void registerShortcutIfNeeded(GlobalShortcutKind kind, uint32_t hotkeyID);
    void registerOverlayShortcutIfNeeded(QStringView label, GlobalShortcutKind parentKind,
                                         std::optional<ShortcutConfig> config, uint32_t hotkeyID);
    void registerHotKey(QStringView name, const ShortcutConfig& config, uint32_t hotkeyID);
    std::optional<ShortcutConfig> overlayIndependentShortcut(SelectionMode mode) const;
    // `onlyWhenChanged`: nothing when the audit reads as the last one written.
    void logRegistrationAudit(bool onlyWhenChanged = false);
    // Logs once that the desktop lets programs set no global shortcuts.
    void logNotOfferedOnce();
    // What became of a hot key of the last pass: registered, bound-as:<the desktop's key>, pending,
    // not-bound, refused, not-offered (the desktop binds none), yielded, failed.
    QString hotKeyState(uint32_t hotkeyID, const ShortcutConfig& config) const;

    UserDefaults& m_defaults;
    HotKeyRegistrar& m_registrar;
    DiagnosticLogger& m_logger;
    std::function<bool()> m_isRecordingSessionActive;

    std::weak_ptr<KeyboardShortcutDelegate*> m_delegate;
    std::array<ShortcutConfig, kGlobalShortcutKinds.size()> m_shortcuts{};
    bool m_isEnabled = false;
    std::set<GlobalShortcutKind> m_disabled;
    std::set<GlobalShortcutKind> m_cleared;
    std::set<GlobalShortcutKind> m_storedAtLoad;  // kinds that had data under their key at creation
    int m_temporarySuspensionCount = 0;
    int m_registrationBatchDepth = 0;
    bool m_registrationPending = false;  // a pass was asked for inside the batch
    std::optional<bool> m_sessionActivityOverride;
    std::optional<bool> m_lastSessionActivity;
    std::set<uint32_t> m_registered;
    std::set<uint32_t> m_refused;
    QString m_lastAudit;
    // Registration was skipped: the desktop offered no hot keys then.
    bool m_skippedUnoffered = false;
    bool m_toldNotOffered = false;
    std::vector<FnBinding> m_fnBindings;
    std::vector<ShortcutConfig> m_yielded;
    bool m_auditsPasses = true;
};
