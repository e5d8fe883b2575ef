#pragma once

#include "Features/QuickAccess/QuickAccessActionKind.h"
#include "Platform/Desktop/ShortcutConfig.h"

#include <QObject>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class DiagnosticLogger;
class HotKeyRegistrar;
class QuickAccessActionShortcutStore;

// One card action asked for by keyboard, for the card view of `itemID`.
struct QuickAccessCardShortcutTrigger {
    QUuid itemID;
    QuickAccessActionKind action = QuickAccessActionKind::copy;
    friend bool operator==(const QuickAccessCardShortcutTrigger&, const QuickAccessCardShortcutTrigger&) = default;
};

using QuickAccessShortcutBindings = std::vector<std::pair<QuickAccessActionKind, ShortcutConfig>>;

namespace QuickAccessHoverShortcut {

// The action of the first binding whose shortcut is exactly the pressed one (key position and the
// Command, Shift, Option, Control and Fn bits; the lock keys never reach a ShortcutConfig).
std::optional<QuickAccessActionKind> matchingAction(const ShortcutConfig& pressed, const QuickAccessShortcutBindings& bindings);

// What the card shortcut of `action` asks for: nothing without a hovered card, when that card is
// gone, or when the action is switched off for the cards.
struct CardShortcutContext {
    std::optional<QUuid> hoveredItemID;
    std::function<bool(const QUuid&)> hasItem;
    std::function<bool(QuickAccessActionKind)> isActionEnabled;
};
std::optional<QuickAccessCardShortcutTrigger> cardShortcutTrigger(QuickAccessActionKind action, const CardShortcutContext& context);
// "Quick access card action triggered via shortcut" with "itemId" and "action".
void logCardShortcutTrigger(DiagnosticLogger& logger, const QuickAccessCardShortcutTrigger& trigger);

} // namespace QuickAccessHoverShortcut

// The card shortcuts while the pointer rests on a card: each active binding of the store is grabbed
// system-wide through a hot-key registrar of its own (on X11 a passive key grab), so the key acts
// on the card and the focused program never sees it, and is released as soon as the hover ends (a
// grab cannot hand a key on, so keeping it longer would swallow keys meant for the focused program).
// A combination another program holds falls back to the observed path: key presses the card panel
// itself receives go to handleObservedKey(), which runs the action and lets the key through
// elsewhere. Nothing is grabbed while no binding is active. Keys that match nothing are neither
// logged nor kept. GUI thread.
class QuickAccessHoverShortcutRegistry : public QObject {
    Q_OBJECT
public:
    QuickAccessHoverShortcutRegistry(QuickAccessActionShortcutStore& store, HotKeyRegistrar& keys, DiagnosticLogger& logger,
                                     QObject* parent = nullptr);
    ~QuickAccessHoverShortcutRegistry() override;

    // The process instance, over the shortcut store and a registrar of its own; App's wiring builds it.
    static QuickAccessHoverShortcutRegistry& shared();

    // Runs in a later turn of the event loop after a shortcut fired while a card is hovered.
    std::function<void(QuickAccessActionKind)> onTrigger;
    // Called with the combinations about to be grabbed, and with none when the hover ends: the
    // program's own global hot keys on them must let go first, or the grab is refused.
    std::function<void(const std::vector<ShortcutConfig>&)> yieldGlobalHotKeys;

    // Grabs on true, releases on false; an unchanged value does nothing.
    void setHoverActive(bool active);
    bool isHoverActive() const { return m_hoverActive; }
    // Everything is released and taken again from the store's bindings; only while hovered.
    void refreshRegistration();

    bool isRegistered() const { return m_registered; }
    // The combinations held now (for the settings pane and tests).
    std::vector<ShortcutConfig> grabbedShortcuts() const;

    // A key press the program's own windows received while hovered: true when it ran (or, being an
    // auto-repeat, swallowed) a card action, so the window should not handle it further.
    bool handleObservedKey(const ShortcutConfig& pressed, bool autoRepeat);

private:
    void registerAll();
    void unregisterAll();
    void scheduleRefresh();
    void grabbedKeyPressed(uint32_t id);
    void handleTrigger(QuickAccessActionKind action);

    QuickAccessActionShortcutStore& m_store;
    HotKeyRegistrar& m_keys;
    DiagnosticLogger& m_logger;
    bool m_hoverActive = false;
    bool m_registered = false;
    bool m_refreshQueued = false;
    std::map<uint32_t, ShortcutConfig> m_grabs;  // registrar id → combination
};
