#include "Features/QuickAccess/QuickAccessHoverShortcut.h"

#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessLogging.h"
#include "Platform/HotKeyRegistrar.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace QuickAccessHoverShortcut {

std::optional<QuickAccessActionKind> matchingAction(const ShortcutConfig& pressed, const QuickAccessShortcutBindings& bindings)
{
    for (const auto& [action, shortcut] : bindings)
        if (shortcut == pressed)
            return action;
    return std::nullopt;
}

std::optional<QuickAccessCardShortcutTrigger> cardShortcutTrigger(QuickAccessActionKind action, const CardShortcutContext& context)
{
    if (!context.hoveredItemID)
        return std::nullopt;
    if (!context.hasItem || !context.hasItem(*context.hoveredItemID))
        return std::nullopt;
    if (context.isActionEnabled && !context.isActionEnabled(action))
        return std::nullopt;
    return QuickAccessCardShortcutTrigger{*context.hoveredItemID, action};
}

void logCardShortcutTrigger(DiagnosticLogger& logger, const QuickAccessCardShortcutTrigger& trigger)
{
    if (!logger.isEnabled())
        return;
    logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Quick access card action triggered via shortcut"_s,
               {{u"itemId"_s, QuickAccessLog::itemId(trigger.itemID)}, {u"action"_s, toRaw(trigger.action).toString()}});
}

} // namespace QuickAccessHoverShortcut

QuickAccessHoverShortcutRegistry::QuickAccessHoverShortcutRegistry(QuickAccessActionShortcutStore& store, HotKeyRegistrar& keys,
                                                                   DiagnosticLogger& logger, QObject* parent)
    : QObject(parent), m_store(store), m_keys(keys), m_logger(logger)
{
    connect(&m_store, &QuickAccessActionShortcutStore::shortcutsChanged, this, &QuickAccessHoverShortcutRegistry::scheduleRefresh);
    connect(&m_store, &QuickAccessActionShortcutStore::disabledActionsChanged, this,
            &QuickAccessHoverShortcutRegistry::scheduleRefresh);
    connect(&m_store, &QuickAccessActionShortcutStore::enabledChanged, this, &QuickAccessHoverShortcutRegistry::scheduleRefresh);
    connect(&m_keys, &HotKeyRegistrar::pressed, this, &QuickAccessHoverShortcutRegistry::grabbedKeyPressed);
}

QuickAccessHoverShortcutRegistry::~QuickAccessHoverShortcutRegistry()
{
    unregisterAll();
}

QuickAccessHoverShortcutRegistry& QuickAccessHoverShortcutRegistry::shared()
{
    return ProcessWiring<&QuickAccessHoverShortcutRegistry::shared>::make();
}

void QuickAccessHoverShortcutRegistry::setHoverActive(bool active)
{
    if (active == m_hoverActive)
        return;
    m_hoverActive = active;
    if (active) {
        if (!m_registered)
            registerAll();
    } else {
        unregisterAll();
        if (yieldGlobalHotKeys)
            yieldGlobalHotKeys({});
    }
}

void QuickAccessHoverShortcutRegistry::refreshRegistration()
{
    if (!m_hoverActive)
        return;
    unregisterAll();
    registerAll();
}

std::vector<ShortcutConfig> QuickAccessHoverShortcutRegistry::grabbedShortcuts() const
{
    std::vector<ShortcutConfig> shortcuts;
    for (const auto& [id, shortcut] : m_grabs)
        shortcuts.push_back(shortcut);
    return shortcuts;
}

void QuickAccessHoverShortcutRegistry::registerAll()
{
    const QuickAccessShortcutBindings bindings = m_store.activeBindings();
    // Where this registrar can grab nothing (Wayland), the global hot keys keep their keys.
    if (yieldGlobalHotKeys && m_keys.offersHotKeys()) {
        std::vector<ShortcutConfig> wanted;
        for (const auto& binding : bindings)
            wanted.push_back(binding.second);
        yieldGlobalHotKeys(wanted);
    }
    bool fellBack = false;
    uint32_t id = 1;
    for (const auto& [action, shortcut] : bindings) {
        // Two actions on one combination: the first binding wins when it fires anyway.
        bool alreadyHeld = false;
        for (const auto& [heldId, held] : m_grabs)
            alreadyHeld = alreadyHeld || held == shortcut;
        if (alreadyHeld)
            continue;
        if (m_keys.registerHotKey(id, shortcut.keyCode, shortcut.modifiers))
            m_grabs.emplace(id++, shortcut);
        else
            fellBack = true;
    }
    if (fellBack && m_logger.isEnabled())
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::action,
                     u"Quick access exact shortcut tap unavailable; using passive monitors"_s);
    m_registered = true;
}

void QuickAccessHoverShortcutRegistry::unregisterAll()
{
    if (!m_grabs.empty())
        m_keys.unregisterAll();
    m_grabs.clear();
    m_registered = false;
}

void QuickAccessHoverShortcutRegistry::scheduleRefresh()
{
    if (!m_hoverActive || m_refreshQueued)
        return;
    m_refreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        refreshRegistration();
    });
}

void QuickAccessHoverShortcutRegistry::grabbedKeyPressed(uint32_t id)
{
    const auto grab = m_grabs.find(id);
    if (!m_hoverActive || grab == m_grabs.end())
        return;
    // Matched against the bindings of this moment: a shortcut switched off since the grab does nothing.
    const auto action = QuickAccessHoverShortcut::matchingAction(grab->second, m_store.activeBindings());
    if (!action)
        return;
    QTimer::singleShot(0, this, [this, action = *action] { handleTrigger(action); });
}

bool QuickAccessHoverShortcutRegistry::handleObservedKey(const ShortcutConfig& pressed, bool autoRepeat)
{
    if (!m_hoverActive)
        return false;
    const auto action = QuickAccessHoverShortcut::matchingAction(pressed, m_store.activeBindings());
    if (!action)
        return false;
    if (!autoRepeat)
        handleTrigger(*action);
    return true;
}

void QuickAccessHoverShortcutRegistry::handleTrigger(QuickAccessActionKind action)
{
    if (m_hoverActive && onTrigger)
        onTrigger(action);
}
