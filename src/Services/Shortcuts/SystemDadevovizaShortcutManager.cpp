#include "Services/Shortcuts/SystemDadevovizaShortcutManager.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/SystemShortcuts.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct SystemHotkey {
    uint32_t id;  // the symbolic hot-key number the shortcut has always been logged by
    SystemScreenshotAction action;
    QString (*displayName)();
};
const SystemHotkey kSystemHotkeys[] = {
    {28, SystemScreenshotAction::areaToFile, &L10n::SystemShortcuts::macOSCaptureArea},
    {29, SystemScreenshotAction::areaToClipboard, &L10n::SystemShortcuts::macOSCopyArea},
    {30, SystemScreenshotAction::screenToFile, &L10n::SystemShortcuts::macOSCaptureFullscreen},
    {31, SystemScreenshotAction::screenToClipboard, &L10n::SystemShortcuts::macOSCopyFullscreen},
    {184, SystemScreenshotAction::screenshotOptions, &L10n::SystemShortcuts::macOSDadevovizaOptions},
};

const SystemHotkey* systemHotkey(uint32_t id)
{
    for (const auto& hotkey : kSystemHotkeys)
        if (hotkey.id == id)
            return &hotkey;
    return nullptr;
}

// An entry of the hot key's action binds exactly this key and mask.
bool bindsShortcut(const SystemShortcutSnapshot& snapshot, SystemScreenshotAction action, const ShortcutConfig& shortcut)
{
    return std::ranges::any_of(snapshot.entries, [&](const SystemShortcutEntry& entry) {
        return entry.action == action && std::ranges::find(entry.shortcuts, shortcut) != entry.shortcuts.end();
    });
}

}  // namespace

SystemDadevovizaShortcutManager::SystemDadevovizaShortcutManager(Dependencies dependencies)
    : m_deps(std::move(dependencies))
{
}

SystemDadevovizaShortcutManager& SystemDadevovizaShortcutManager::shared()
{
    return ProcessWiring<&SystemDadevovizaShortcutManager::shared>::make();
}

bool SystemDadevovizaShortcutManager::hasSeenDisablePrompt() const
{
    return m_deps.defaults.get(ShortcutSettingKeys::systemShortcutsDisablePromptSeen);
}

std::vector<uint32_t> SystemDadevovizaShortcutManager::relevantSystemHotkeys(GlobalShortcutKind kind)
{
    switch (kind) {
    case GlobalShortcutKind::fullscreen: return {30, 31};
    case GlobalShortcutKind::area: return {28, 29};
    case GlobalShortcutKind::repeatArea: return {29};
    case GlobalShortcutKind::recording: return {184};
    default: return {};
    }
}

std::optional<SystemShortcutSnapshot> SystemDadevovizaShortcutManager::readSystemShortcuts() const
{
    return m_deps.readSystemShortcuts ? m_deps.readSystemShortcuts() : std::nullopt;
}

std::optional<SystemShortcutSnapshot> SystemDadevovizaShortcutManager::readHotkeys() const
{
    auto snapshot = readSystemShortcuts();
    logReading(snapshot);
    return snapshot;
}

void SystemDadevovizaShortcutManager::logReading(const std::optional<SystemShortcutSnapshot>& snapshot) const
{
    if (!snapshot) {
        // A desktop without such settings (sway, X11 window managers) is no fault: said once.
        if (!std::exchange(m_toldUnreadable, true))
            m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::action,
                              u"No desktop screenshot shortcut settings to read: no clash assumed"_s);
        return;
    }
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                      u"Read %1 symbolic hotkeys via %2"_s.arg(snapshot->entries.size()).arg(snapshot->sources.join(u", "_s)));
}

std::vector<uint32_t> SystemDadevovizaShortcutManager::matchingSystemHotkeys(GlobalShortcutKind kind, const ShortcutConfig& shortcut,
                                                                            const SystemShortcutSnapshot& snapshot) const
{
    std::vector<uint32_t> matches;
    for (const uint32_t id : relevantSystemHotkeys(kind)) {
        if (!bindsShortcut(snapshot, systemHotkey(id)->action, shortcut))
            continue;
        matches.push_back(id);
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                          u"System screenshot hotkey %1 matches Vuro Dezavovuru %2 shortcut"_s.arg(id).arg(toRaw(kind)));
    }
    return matches;
}

bool SystemDadevovizaShortcutManager::hasConflictingSystemShortcuts() const
{
    return checkSystemShortcuts() == SystemShortcutCheck::conflict;
}

bool SystemDadevovizaShortcutManager::hasConflictingSystemShortcuts(const std::optional<SystemShortcutSnapshot>& reading) const
{
    return checkSystemShortcuts(reading) == SystemShortcutCheck::conflict;
}

SystemShortcutCheck SystemDadevovizaShortcutManager::checkSystemShortcuts() const
{
    return checkSystemShortcuts(readSystemShortcuts());
}

SystemShortcutCheck SystemDadevovizaShortcutManager::checkSystemShortcuts(const std::optional<SystemShortcutSnapshot>& reading) const
{
    logReading(reading);
    const auto& snapshot = reading;
    const auto refused = m_deps.shortcuts.refusedHotkeyIDs();
    for (const auto& info : kGlobalShortcutKinds) {
        const GlobalShortcutKind kind = info.kind;
        if (!isSystemConflictRelevant(kind) || !m_deps.shortcuts.isShortcutEnabled(kind))
            continue;
        const auto shortcut = m_deps.shortcuts.shortcut(kind);
        if (!shortcut)
            continue;
        if (snapshot && !matchingSystemHotkeys(kind, *shortcut, *snapshot).empty())
            return SystemShortcutCheck::conflict;
        // The desktop may bind keys its settings do not show (or that we cannot read): its grab wins.
        if (std::ranges::find(refused, KeyboardShortcutManager::hotkeyID(kind)) != refused.end()) {
            m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                              u"Another program holds the Vuro Dezavovuru %1 shortcut"_s.arg(toRaw(kind)));
            return SystemShortcutCheck::conflict;
        }
    }
    if (!snapshot)
        return SystemShortcutCheck::unreadable;
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"No conflicting system screenshot shortcuts detected"_s);
    return SystemShortcutCheck::clear;
}

QStringList SystemDadevovizaShortcutManager::conflictDescriptions(GlobalShortcutKind kind, const ShortcutConfig& shortcut) const
{
    if (!isSystemConflictRelevant(kind))
        return {};
    const auto snapshot = readHotkeys();
    if (!snapshot)
        return {};
    QStringList names;
    for (const uint32_t id : matchingSystemHotkeys(kind, shortcut, *snapshot))
        names << systemHotkey(id)->displayName();
    return names;
}

bool SystemDadevovizaShortcutManager::openSystemDadevovizaSettings()
{
    m_deps.defaults.set(ShortcutSettingKeys::systemShortcutsDisablePromptSeen, true);
    const auto command = m_deps.keyboardSettingsCommand ? m_deps.keyboardSettingsCommand() : std::nullopt;
    if (!command) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action,
                          u"No keyboard settings program is known for this desktop"_s);
        return false;
    }
    const QString text = QStringList{command->program, command->arguments.join(u' ')}.join(u' ').trimmed();
    if (!m_deps.startProgram || !m_deps.startProgram(command->program, command->arguments)) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action,
                          u"Could not open System Settings: "_s + text);
        return false;
    }
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Opened System Settings: "_s + text);
    return true;
}
