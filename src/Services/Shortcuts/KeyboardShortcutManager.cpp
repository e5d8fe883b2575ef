#include "Services/Shortcuts/KeyboardShortcutManager.h"

#include "Services/Shortcuts/ShortcutAction.h"
#include "Platform/HotKeyRegistrar.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Shortcuts/KeyboardShortcutDelegate.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// What each hot-key id fires, by id - 1.
constexpr std::array<ShortcutAction, 23> kHotkeyActions{
    ShortcutAction::fullscreen,     ShortcutAction::area,         ShortcutAction::scrolling,
    ShortcutAction::recording,      ShortcutAction::annotate,     ShortcutAction::videoEditor,
    ShortcutAction::ocr,            ShortcutAction::cloudUploads, ShortcutAction::objectCutout,
    ShortcutAction::shortcutList,   ShortcutAction::history,      ShortcutAction::applicationCapture,
    ShortcutAction::applicationRecording, ShortcutAction::areaAnnotate, ShortcutAction::activeWindow,
    ShortcutAction::smartElement,   ShortcutAction::pauseResume,  ShortcutAction::togglePen,
    ShortcutAction::restart,        ShortcutAction::delete_,      ShortcutAction::repeatArea,
    ShortcutAction::area,           ShortcutAction::uploadClipboardToCloud,
};

// The hot-key id of each kind, in declaration order of the kinds.
constexpr std::array<uint32_t, kGlobalShortcutKinds.size()> kKindHotkeyIDs{
    KeyboardShortcutManager::fullscreenHotkeyID,
    KeyboardShortcutManager::areaHotkeyID,
    KeyboardShortcutManager::repeatAreaHotkeyID,
    KeyboardShortcutManager::areaAnnotateHotkeyID,
    KeyboardShortcutManager::activeWindowHotkeyID,
    KeyboardShortcutManager::scrollingCaptureHotkeyID,
    KeyboardShortcutManager::recordingHotkeyID,
    KeyboardShortcutManager::pauseResumeRecordingHotkeyID,
    KeyboardShortcutManager::togglePenRecordingHotkeyID,
    KeyboardShortcutManager::restartRecordingHotkeyID,
    KeyboardShortcutManager::deleteRecordingHotkeyID,
    KeyboardShortcutManager::annotateHotkeyID,
    KeyboardShortcutManager::videoEditorHotkeyID,
    KeyboardShortcutManager::cloudUploadsHotkeyID,
    KeyboardShortcutManager::uploadClipboardToCloudHotkeyID,
    KeyboardShortcutManager::shortcutListHotkeyID,
    KeyboardShortcutManager::ocrHotkeyID,
    KeyboardShortcutManager::smartElementHotkeyID,
    KeyboardShortcutManager::objectCutoutHotkeyID,
    KeyboardShortcutManager::historyHotkeyID,
};

constexpr ShortcutConfig kControlShiftA{0, ShortcutConfig::controlMask | ShortcutConfig::shiftMask};

}  // namespace

KeyboardShortcutManager::KeyboardShortcutManager(UserDefaults& defaults, HotKeyRegistrar& registrar, DiagnosticLogger& logger,
                                                 std::function<bool()> isRecordingSessionActive, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_registrar(registrar),
      m_logger(logger),
      m_isRecordingSessionActive(std::move(isRecordingSessionActive))
{
    // The desktop answers for its hot keys later (the portal): the audit is written again with
    // what it really bound.
    const auto answered = [this] {
        if (!m_lastAudit.isEmpty())
            logRegistrationAudit(true);
        emit registrationChanged();
    };
    // A desktop that offers hot keys again gets the ones skipped while it offered none.
    connect(&m_registrar, &HotKeyRegistrar::offeringChanged, this, [this, answered] {
        if (m_registrar.offersHotKeys() && std::exchange(m_skippedUnoffered, false))
            refreshShortcutRegistration();
        else
            answered();
    });
    connect(&m_registrar, &HotKeyRegistrar::bindingsChanged, this, answered);
    for (const auto& info : kGlobalShortcutKinds)
        m_shortcuts[index(info.kind)] = info.factoryShortcut;
    loadShortcuts();
    loadDisabledShortcuts();
    loadClearedShortcuts();
    applyLegacyCorrections();
    seedDefaultClearedShortcutsOnFirstLaunchIfNeeded();
    applyOvetShortcutDefaultsIfNeeded();

    // The action runs on a later turn of the event loop than the key press.
    connect(&m_registrar, &HotKeyRegistrar::pressed, this, [this](uint32_t id) {
        QMetaObject::invokeMethod(this, [this, id] { handleHotkey(id); }, Qt::QueuedConnection);
    });
    m_lastSessionActivity = m_isRecordingSessionActive ? m_isRecordingSessionActive() : false;

    if (!m_defaults.get(ShortcutSettingKeys::shortcutsEnabled))
        return;
    enable();
}

KeyboardShortcutManager::~KeyboardShortcutManager()
{
    unregisterAllShortcuts();
}

KeyboardShortcutManager& KeyboardShortcutManager::shared()
{
    return ProcessWiring<&KeyboardShortcutManager::shared>::make();
}

uint32_t KeyboardShortcutManager::hotkeyID(GlobalShortcutKind kind)
{
    return kKindHotkeyIDs[index(kind)];
}

uint32_t KeyboardShortcutManager::hotkeySignature(uint32_t id)
{
    if (id < 1 || id > 23)
        return 0;
    const char last = id <= 9 ? char('0' + id) : char('A' + (id - 10));
    return (uint32_t('Z') << 24) | (uint32_t('S') << 16) | (uint32_t('F') << 8) | uint32_t(uint8_t(last));
}

std::optional<ShortcutAction> KeyboardShortcutManager::action(uint32_t id)
{
    if (id < 1 || id > kHotkeyActions.size())
        return std::nullopt;
    return kHotkeyActions[id - 1];
}

KeyboardShortcutDelegate* KeyboardShortcutManager::delegate() const
{
    const auto alive = m_delegate.lock();
    return alive ? *alive : nullptr;
}

void KeyboardShortcutManager::setDelegate(KeyboardShortcutDelegate* delegate)
{
    m_delegate = delegate ? std::weak_ptr<KeyboardShortcutDelegate*>(delegate->m_lifetime) : std::weak_ptr<KeyboardShortcutDelegate*>();
}

std::optional<ShortcutConfig> KeyboardShortcutManager::shortcut(GlobalShortcutKind kind) const
{
    if (isCleared(kind))
        return std::nullopt;
    return m_shortcuts[index(kind)];
}

bool KeyboardShortcutManager::isShortcutEnabled(GlobalShortcutKind kind) const
{
    return !m_disabled.contains(kind);
}

bool KeyboardShortcutManager::hasFnBoundShortcuts() const
{
    for (const auto& info : kGlobalShortcutKinds)
        if (isShortcutEnabled(info.kind) && !isCleared(info.kind) && (m_shortcuts[index(info.kind)].modifiers & ShortcutConfig::fnMask))
            return true;
    return false;
}

bool KeyboardShortcutManager::sessionActive() const
{
    if (m_sessionActivityOverride)
        return *m_sessionActivityOverride;
    return m_isRecordingSessionActive ? m_isRecordingSessionActive() : false;
}

bool KeyboardShortcutManager::shouldRegisterNow(GlobalShortcutKind kind) const
{
    return !isRecordingControl(kind) || sessionActive();
}

bool KeyboardShortcutManager::shouldRegisterShortcuts() const
{
    return m_isEnabled && m_temporarySuspensionCount <= 0;
}

std::vector<uint32_t> KeyboardShortcutManager::registeredHotkeyIDs() const
{
    return {m_registered.begin(), m_registered.end()};
}

// --- Changing

void KeyboardShortcutManager::setShortcut(GlobalShortcutKind kind, std::optional<ShortcutConfig> config)
{
    if (config) {
        m_shortcuts[index(kind)] = *config;
        m_cleared.erase(kind);
    } else {
        m_cleared.insert(kind);
    }
    saveShortcuts();
    saveClearedShortcuts();
    refreshShortcutRegistration();
}

void KeyboardShortcutManager::setShortcutEnabled(bool enabled, GlobalShortcutKind kind)
{
    if (isShortcutEnabled(kind) == enabled)
        return;
    if (enabled)
        m_disabled.erase(kind);
    else
        m_disabled.insert(kind);
    saveDisabledShortcuts();
    refreshShortcutRegistration();
}

void KeyboardShortcutManager::enable()
{
    if (m_isEnabled)
        return;
    m_isEnabled = true;
    m_defaults.set(ShortcutSettingKeys::shortcutsEnabled, true);
    refreshShortcutRegistration();
}

void KeyboardShortcutManager::disable()
{
    if (!m_isEnabled)
        return;
    m_isEnabled = false;
    m_defaults.set(ShortcutSettingKeys::shortcutsEnabled, false);
    refreshShortcutRegistration();
}

void KeyboardShortcutManager::beginTemporaryShortcutSuppression()
{
    ++m_temporarySuspensionCount;
    refreshShortcutRegistration();
}

void KeyboardShortcutManager::endTemporaryShortcutSuppression()
{
    if (m_temporarySuspensionCount < 1)
        return;
    --m_temporarySuspensionCount;
    refreshShortcutRegistration();
}

void KeyboardShortcutManager::recordingSessionActivityChanged(bool active)
{
    if (m_lastSessionActivity == active)
        return;
    m_lastSessionActivity = active;
    // The engine announces the new state before its own value changes: use the announced one.
    m_sessionActivityOverride = active;
    refreshShortcutRegistration();
    m_sessionActivityOverride.reset();
}

// --- Registration

void KeyboardShortcutManager::beginRegistrationBatch()
{
    ++m_registrationBatchDepth;
}

void KeyboardShortcutManager::endRegistrationBatch()
{
    if (m_registrationBatchDepth < 1 || --m_registrationBatchDepth > 0)
        return;
    if (std::exchange(m_registrationPending, false))
        refreshShortcutRegistration();
}

void KeyboardShortcutManager::refreshShortcutRegistration()
{
    if (m_registrationBatchDepth > 0) {
        m_registrationPending = true;
        return;
    }
    unregisterAllShortcuts();
    m_fnBindings.clear();
    if (shouldRegisterShortcuts())
        registerShortcuts();
    // Fn shortcuts are kept in fnBindings, but X11 has no Fn key to watch for.
    emit registrationChanged();
}

void KeyboardShortcutManager::setYieldedShortcuts(std::vector<ShortcutConfig> shortcuts)
{
    if (shortcuts == m_yielded)
        return;
    m_yielded = std::move(shortcuts);
    // A hovered card's keys come and go with the hover: those passes are not audited.
    const bool audited = std::exchange(m_auditsPasses, false);
    refreshShortcutRegistration();
    m_auditsPasses = audited;
}

void KeyboardShortcutManager::unregisterAllShortcuts()
{
    for (const uint32_t id : m_registered)
        m_registrar.unregisterHotKey(id);
    m_registered.clear();
    m_refused.clear();
}

void KeyboardShortcutManager::registerShortcuts()
{
    if (!shouldRegisterShortcuts())
        return;
    // Where the desktop binds no keys for programs, asking for each would only be refused.
    if (!m_registrar.offersHotKeys()) {
        m_skippedUnoffered = true;
        logNotOfferedOnce();
        logRegistrationAudit();
        return;
    }
    using K = GlobalShortcutKind;
    registerShortcutIfNeeded(K::fullscreen, fullscreenHotkeyID);
    registerShortcutIfNeeded(K::area, areaHotkeyID);
    if (!isCleared(K::area) && m_shortcuts[index(K::area)] == ShortcutConfig::defaultArea)
        registerOverlayShortcutIfNeeded(u"area-ctrl-shift-a", K::area, kControlShiftA, areaControlShiftAHotkeyID);
    for (const K kind : {K::repeatArea, K::areaAnnotate, K::activeWindow, K::scrollingCapture, K::recording,
                         K::pauseResumeRecording, K::togglePenRecording, K::restartRecording, K::deleteRecording})
        registerShortcutIfNeeded(kind, kKindHotkeyIDs[index(kind)]);
    registerOverlayShortcutIfNeeded(u"application-capture", K::area, overlayIndependentShortcut(SelectionMode::dadevoviza),
                                    applicationCaptureHotkeyID);
    registerOverlayShortcutIfNeeded(u"application-recording", K::recording, overlayIndependentShortcut(SelectionMode::recording),
                                    applicationRecordingHotkeyID);
    for (const K kind : {K::annotate, K::videoEditor, K::ocr, K::smartElement, K::cloudUploads, K::uploadClipboardToCloud,
                         K::shortcutList, K::objectCutout, K::history})
        registerShortcutIfNeeded(kind, kKindHotkeyIDs[index(kind)]);
    logRegistrationAudit();
}

bool KeyboardShortcutManager::desktopOffersHotKeys() const
{
    return m_registrar.offersHotKeys();
}

void KeyboardShortcutManager::registerShortcutIfNeeded(GlobalShortcutKind kind, uint32_t hotkeyID)
{
    const auto config = shortcut(kind);
    if (!isShortcutEnabled(kind) || !config)
        return;
    if (!shouldRegisterNow(kind))
        return;
    registerHotKey(toRaw(kind), *config, hotkeyID);
}

void KeyboardShortcutManager::registerOverlayShortcutIfNeeded(QStringView label, GlobalShortcutKind parentKind,
                                                              std::optional<ShortcutConfig> config, uint32_t hotkeyID)
{
    if (!isShortcutEnabled(parentKind) || !config)
        return;
    registerHotKey(label, *config, hotkeyID);
}

void KeyboardShortcutManager::registerHotKey(QStringView name, const ShortcutConfig& config, uint32_t hotkeyID)
{
    if (config.modifiers & ShortcutConfig::fnMask) {
        m_fnBindings.push_back({hotkeyID, config});
        return;
    }
    if (config.modifiers == 0 || std::ranges::find(m_yielded, config) != m_yielded.end())
        return;
    const auto result = m_registrar.registerHotKey(hotkeyID, config.keyCode, config.modifiers);
    if (!result && result.error().kind == HotKeyRegistrationError::Kind::notOffered) {
        logNotOfferedOnce();
        return;
    }
    if (!result) {
        if (result.error().kind == HotKeyRegistrationError::Kind::alreadyTaken)
            m_refused.insert(hotkeyID);
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action, u"Failed to register shortcut "_s + name.toString(),
                     {{u"status"_s, result.error().status}, {u"reason"_s, result.error().description()},
                      {u"shortcut"_s, config.displayString()}});
        return;
    }
    m_registered.insert(hotkeyID);
    // A desktop that binds later (the portal) answers in the audit.
    const bool bound = m_registrar.isBound(hotkeyID) == true;
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                 (bound ? u"Registered shortcut "_s : u"Asked the desktop to bind shortcut "_s) + name.toString() + u": "_s
                     + config.displayString());
}

void KeyboardShortcutManager::logNotOfferedOnce()
{
    if (std::exchange(m_toldNotOffered, true))
        return;
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                 u"The desktop lets programs set no global shortcuts: none registered"_s);
}

std::optional<ShortcutConfig> KeyboardShortcutManager::overlayIndependentShortcut(SelectionMode mode) const
{
    // Only a stored shortcut with modifiers is a global hot key; a removed one is none, and single
    // keys (an older text value, the default) are handled inside the selection overlay.
    const auto stored = AreaSelectionOverlayShortcut::stored(mode, m_defaults);
    if (!stored || stored->modifiers == 0)
        return std::nullopt;
    return ShortcutConfig{stored->keyCode, stored->modifiers};
}

void KeyboardShortcutManager::logRegistrationAudit(bool onlyWhenChanged)
{
    if (!m_auditsPasses)
        return;
    QStringList items;
    for (const auto& info : kGlobalShortcutKinds) {
        QString item = info.raw.toString();
        const ShortcutConfig config = m_shortcuts[index(info.kind)];
        if (!isShortcutEnabled(info.kind))
            item += u"=disabled"_s;
        else if (isCleared(info.kind))
            item += u"=cleared"_s;
        else {
            item += u'=' + config.displayString();
            if (isRecordingControl(info.kind) && !sessionActive())
                item += u"[session-gated]"_s;
            else if (config.modifiers & ShortcutConfig::fnMask)
                item += u"[fn-monitor]"_s;
            else if (config.modifiers == 0)
                item += u"[skipped:no-modifier]"_s;
            else
                item += u'[' + hotKeyState(hotkeyID(info.kind), config) + u']';
        }
        items << item;
    }
    const QString audit = u"Shortcut registration audit (session "_s + (sessionActive() ? u"active"_s : u"idle"_s) + u"): "_s
        + items.join(u", "_s);
    // A later answer of the desktop that changes nothing is not written again.
    if (audit == std::exchange(m_lastAudit, audit) && onlyWhenChanged)
        return;
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, audit);
}

QString KeyboardShortcutManager::hotKeyState(uint32_t hotkeyID, const ShortcutConfig& config) const
{
    if (m_registered.contains(hotkeyID)) {
        const std::optional<bool> bound = m_registrar.isBound(hotkeyID);
        if (const auto chosen = desktopChosenKey(hotkeyID))
            return u"bound-as:"_s + chosen->join(u'+');
        return !bound ? u"pending"_s : *bound ? u"registered"_s : u"not-bound"_s;
    }
    if (m_refused.contains(hotkeyID))
        return u"refused"_s;
    if (!m_registrar.offersHotKeys())
        return u"not-offered"_s;
    if (std::ranges::find(m_yielded, config) != m_yielded.end())
        return u"yielded"_s;
    return u"failed"_s;
}

bool KeyboardShortcutManager::isHotKeyBound(GlobalShortcutKind kind) const
{
    const uint32_t id = hotkeyID(kind);
    return m_registered.contains(id) && m_registrar.isBound(id) == true;
}

std::optional<QStringList> KeyboardShortcutManager::desktopChosenKey(uint32_t hotkeyID) const
{
    if (!m_registered.contains(hotkeyID) || m_registrar.isBound(hotkeyID) != true)
        return std::nullopt;
    return m_registrar.desktopChosenKey(hotkeyID);
}

// --- Dispatch

void KeyboardShortcutManager::handleHotkey(uint32_t id)
{
    const auto fired = action(id);
    if (!fired)
        return;
    const QString label = toRaw(*fired).toString();
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Shortcut triggered: "_s + label);
    if (KeyboardShortcutDelegate* receiver = delegate())
        receiver->shortcutTriggered(*fired);
    else
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action,
                     u"Shortcut "_s + label + u" ignored: delegate is nil"_s);
}
