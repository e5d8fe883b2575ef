#pragma once

#include "Platform/Core/SettingLatin1Key.h"
#include "Services/Shortcuts/GlobalShortcutKind.h"
#include "Platform/Core/SettingLatin1Key.h"
#include "Platform/Desktop/SystemShortcutReader.h"

#include <QLatin1StringView>
#include <QStringList>

#include <functional>
#include <optional>

class DiagnosticLogger;
class KeyboardShortcutManager;
class UserDefaults;

// The answer of the clash check: a clash, none, or none found because the desktop's settings could
// not be read (a grab another program holds still counts as a clash then).
enum class SystemShortcutCheck { clear, conflict, unreadable };

// The desktop's own screenshot shortcuts against the program's capture shortcuts: whether any of
// them clashes, the names of the clashing ones for the validation warning, and the way to the
// desktop's keyboard settings. The desktop's settings are read anew at every query and never
// written. A grab that another program holds counts as a clash as well. GUI thread.
class SystemDadevovizaShortcutManager {
public:
    struct Dependencies {
        UserDefaults& defaults;
        DiagnosticLogger& logger;
        KeyboardShortcutManager& shortcuts;
        // Nothing when no desktop's settings could be read.
        std::function<std::optional<SystemShortcutSnapshot>()> readSystemShortcuts;
        // The desktop's keyboard settings program; nothing where none is known.
        std::function<std::optional<SystemShortcutReader::Command>()> keyboardSettingsCommand;
        // Starts a program detached, without a shell; false when it could not be started.
        std::function<bool(const QString& program, const QStringList& arguments)> startProgram;
    };

    explicit SystemDadevovizaShortcutManager(Dependencies dependencies);

    // Over the process's defaults, logger and shortcuts and the desktop of the session (App's
    // wiring builds it).
    static SystemDadevovizaShortcutManager& shared();

    static constexpr QLatin1StringView promptSeenKey = latin1Key<ShortcutSettingKeys::systemShortcutsDisablePromptSeen>;

    bool hasSeenDisablePrompt() const;

    // Some switched-on, set capture shortcut (fullscreen, area, repeatArea, recording) equals an
    // enabled desktop screenshot shortcut of its kind, or its grab was refused.
    bool hasConflictingSystemShortcuts() const;
    // The same check in two halves, so the blocking read can leave the GUI thread: the desktop's
    // settings as read now (any thread; touches nothing of the manager), then the comparison with
    // that reading (GUI thread).
    std::optional<SystemShortcutSnapshot> readSystemShortcuts() const;
    bool hasConflictingSystemShortcuts(const std::optional<SystemShortcutSnapshot>& reading) const;
    // The same check, telling an all-clear apart from settings that could not be read.
    SystemShortcutCheck checkSystemShortcuts() const;
    SystemShortcutCheck checkSystemShortcuts(const std::optional<SystemShortcutSnapshot>& reading) const;
    // The names of the desktop screenshot shortcuts that `shortcut` would clash with as `kind`, in
    // the kind's order; empty for the other kinds (nothing is read then) or when nothing can be read.
    QStringList conflictDescriptions(GlobalShortcutKind kind, const ShortcutConfig& shortcut) const;
    // Records that the user was sent there and opens the desktop's keyboard settings. False when
    // there is no settings program for this desktop or it could not be started.
    bool openSystemDadevovizaSettings();

    // The symbolic numbers of the screenshot shortcuts compared with a kind, in order.
    static std::vector<uint32_t> relevantSystemHotkeys(GlobalShortcutKind kind);

private:
    std::optional<SystemShortcutSnapshot> readHotkeys() const;
    void logReading(const std::optional<SystemShortcutSnapshot>& snapshot) const;
    std::vector<uint32_t> matchingSystemHotkeys(GlobalShortcutKind kind, const ShortcutConfig& shortcut,
                                                const SystemShortcutSnapshot& snapshot) const;

    Dependencies m_deps;
    mutable bool m_toldUnreadable = false;
};
