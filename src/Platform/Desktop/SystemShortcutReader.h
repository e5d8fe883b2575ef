#pragma once

#include "Platform/Desktop/ShortcutConfig.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The screenshot actions that desktops bind to keys of their own, by what they do.
enum class SystemScreenshotAction {
    areaToFile,
    areaToClipboard,
    screenToFile,
    screenToClipboard,
    screenshotOptions,  // the desktop's screenshot and recording tool or its options
};

// One screenshot binding of the desktop, as its settings hold it.
struct SystemShortcutEntry {
    SystemScreenshotAction action = SystemScreenshotAction::areaToFile;
    QString origin;  // "org.gnome.shell.keybindings screenshot", "kglobalshortcutsrc org.kde.spectacle.desktop _launch"
    // The bound keys that exist in the stored form. A key without a place there (Print) cannot be
    // one of our shortcuts and is left out; empty: switched off, or only such keys.
    std::vector<ShortcutConfig> shortcuts;
};

struct SystemShortcutSnapshot {
    std::vector<SystemShortcutEntry> entries;
    QStringList sources;  // what could be read: "gsettings", "kglobalshortcutsrc"
};

// Reads the desktop's own screenshot shortcuts, read only, anew at every call: GNOME's through
// `gsettings list-recursively` on "org.gnome.shell.keybindings" and
// "org.gnome.settings-daemon.plugins.media-keys" (a fixed program and fixed arguments, no shell), and
// KDE's from "$XDG_CONFIG_HOME/kglobalshortcutsrc". Which desktops are read follows
// XDG_CURRENT_DESKTOP: GNOME, KDE, or both when it names neither. Blocking; GUI thread.
class SystemShortcutReader {
public:
    struct Options {
        QString gsettingsProgram = QStringLiteral("gsettings");
        QString configHome;  // empty: $XDG_CONFIG_HOME, else ~/.config
        QString currentDesktop;  // XDG_CURRENT_DESKTOP; empty reads both desktops
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        int programTimeoutMs = 2000;
    };

    // Options from the process environment.
    static Options systemOptions();

    explicit SystemShortcutReader(Options options = systemOptions());

    // Nothing when no desktop's settings could be read.
    std::optional<SystemShortcutSnapshot> read() const;

    // The desktop's keyboard shortcut settings: its program with fixed arguments; nothing for a
    // desktop without a known one.
    struct Command {
        QString program;
        QStringList arguments;
    };
    std::optional<Command> keyboardSettingsCommand() const;

    // --- Formats (pure, for the readers above)
    // A GTK accelerator ("<Primary><Shift>4", "<Super>s"); nothing for a key or modifier without a
    // place in the stored form.
    static std::optional<ShortcutConfig> parseGtkAccelerator(QStringView text);
    // A GVariant text of a string or a string array as gsettings prints it ("['<Shift>Print']",
    // "'Print'", "@as []"); nothing when it is neither.
    static std::optional<QStringList> parseGVariantStrings(QStringView text);
    // A Qt portable key sequence of one key as KDE writes it ("Meta+Shift+Print", "Ctrl+Shift+4").
    static std::optional<ShortcutConfig> parseKdeShortcut(QStringView text);
    // The lines of `gsettings list-recursively`.
    static std::vector<SystemShortcutEntry> gnomeEntries(const QString& listing);
    // The contents of kglobalshortcutsrc.
    static std::vector<SystemShortcutEntry> kdeEntries(const QByteArray& contents);

private:
    bool readsGnome() const;
    bool readsKde() const;
    std::optional<QString> runGsettings(const QString& schema) const;
    QString kdeFile() const;

    Options m_options;
};
