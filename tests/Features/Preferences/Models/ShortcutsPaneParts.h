#pragma once

#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/Preferences/Models/PreferencesQuickAccessActionShortcutsModel.h"
#include "Features/Preferences/Models/PreferencesShortcutsSettingsModel.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Platform/Desktop/SystemShortcutReader.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Shortcuts/ShortcutValidationService.h"
#include "Services/Shortcuts/SystemDadevovizaShortcutManager.h"
#include "support/ManualDelayScheduler.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QFile>

#include <memory>

// The shortcuts pane over the real owners of every shortcut: a settings file in a temporary home,
// the given hot-key registrar, and a KDE desktop whose screenshot keys are that home's
// kglobalshortcutsrc.
struct ShortcutsPaneParts {
    explicit ShortcutsPaneParts(HotKeyRegistrar& registrar) : registrar(registrar) {}

    // The desktop's screenshot keys, as KDE stores them.
    void writeKdeShortcuts(const QByteArray& contents) { home.writeFile(QStringLiteral(".config/kglobalshortcutsrc"), contents); }

    // The pane as the settings window builds it.
    std::unique_ptr<PreferencesShortcutsSettingsModel> makePane()
    {
        return std::make_unique<PreferencesShortcutsSettingsModel>(PreferencesShortcutsSettingsModel::Dependencies{
            .defaults = defaults,
            .manager = manager,
            .validator = validator,
            .system = system,
            .annotate = annotate,
            .history = history,
            .cardShortcuts = cardShortcuts,
            .openEditor = {.shortcut = [this] { return openEditorShortcut; },
                           .setShortcut = [this](std::optional<ShortcutConfig> s) { openEditorShortcut = s; },
                           .isEnabled = [this] { return openEditorEnabled; },
                           .setEnabled = [this](bool on) { openEditorEnabled = on; }},
            .scheduler = scheduler,
        });
    }
    std::unique_ptr<PreferencesQuickAccessActionShortcutsModel> makeCardSection()
    {
        return std::make_unique<PreferencesQuickAccessActionShortcutsModel>(cardShortcuts, cardConfiguration, validator);
    }

    SystemShortcutReader::Options kdeOptions() const
    {
        SystemShortcutReader::Options options;
        options.configHome = home.path() + QStringLiteral("/.config");
        options.currentDesktop = QStringLiteral("KDE");
        return options;
    }

    TempHome home;
    TestLogger log;
    HotKeyRegistrar& registrar;
    UserDefaults defaults{home.path() + QStringLiteral("/defaults.plist")};
    KeyboardShortcutManager manager{defaults, registrar, log.logger()};
    SystemDadevovizaShortcutManager system{{
        .defaults = defaults,
        .logger = log.logger(),
        .shortcuts = manager,
        .readSystemShortcuts = [this] { return SystemShortcutReader(kdeOptions()).read(); },
        .keyboardSettingsCommand = [this] { return keyboardSettings; },
        .startProgram = [this](const QString& program, const QStringList&) {
            startedPrograms << program;
            return startSucceeds;
        },
    }};
    AnnotateShortcutManager annotate{defaults};
    FeatureAvailability availability{log, [](const QString&) {}};
    HistoryFloatingManager history{defaults, availability, log.logger()};
    QuickAccessActionShortcutStore cardShortcuts{defaults};
    QuickAccessActionConfigurationStore cardConfiguration{defaults};
    std::optional<ShortcutConfig> openEditorShortcut;
    bool openEditorEnabled = false;
    // The card stack's key as the validator reads it: switched on and set.
    ShortcutValidationService validator{{
        .globalShortcuts = manager,
        .systemShortcuts = system,
        .defaults = defaults,
        .annotateActionShortcut = [this](AnnotateActionShortcutKind action) -> std::optional<ShortcutConfig> {
            if (annotate.disabledActionShortcuts().contains(action))
                return std::nullopt;
            return annotate.shortcut(action);
        },
        .conflictingAnnotateTool = {},
        .cardShortcuts = [this] {
            std::vector<ShortcutValidationService::CardShortcut> on;
            for (const QuickAccessActionKindInfo& info : kQuickAccessActionKinds)
                if (const auto s = cardShortcuts.shortcut(info.kind); s && cardShortcuts.isEnabled(info.kind))
                    on.push_back({info.raw.toString(), info.settingsTitle(), *s});
            return on;
        },
        .openEditorHotKey = [this] { return openEditorEnabled ? openEditorShortcut : std::nullopt; },
    }};
    ManualDelayScheduler scheduler;
    std::optional<SystemShortcutReader::Command> keyboardSettings;
    bool startSucceeds = true;
    QStringList startedPrograms;
};
