#include "App/Wiring/ShortcutsWiring.h"

#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionKind.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Features/Shortcuts/ShortcutOverlayManager.h"
#include "Platform/CompositorStatus.h"
#include "Platform/EscapeKeyGrab.h"
#include "Platform/HotKeyRegistrar.h"
#include "Platform/Wayland/KGlobalAccelHotKeyRegistrar.h"
#include "Platform/X11/KeyboardLayout.h"
#include "Platform/PlatformServices.h"
#include "Platform/Wayland/PortalHotKeyRegistrar.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Capture/AreaSelection/SelectionMode.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Shortcuts/GlobalShortcutKind.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Shortcuts/ShortcutValidationService.h"
#include "Services/Shortcuts/SystemDadevovizaShortcutManager.h"
#include "Shared/Extensions/ApplicationEnd.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Extensions/ScreenUtility.h"

#include <QProcess>

namespace {

KeyboardShortcutManager& keyboardShortcutManagerInstance()
{
    // Both live until the process ends; the display server drops the grabs with the connection.
    static HotKeyRegistrar* registrar = &HotKeyRegistrar::shared();
    static auto* manager = [] {
        // A desktop that lists the program's shortcuts in its settings shows their names.
        if (auto* portal = dynamic_cast<PortalHotKeyRegistrar*>(registrar))
            portal->setDescriber(globalHotKeyDescription);
        else if (auto* kde = dynamic_cast<KGlobalAccelHotKeyRegistrar*>(registrar))
            kde->setDescriber(globalHotKeyDescription);
        ScreenRecordingManager& recorder = ScreenRecordingManager::shared();
        auto* made = new KeyboardShortcutManager(UserDefaults::shared(), *registrar, DiagnosticLogger::shared(),
                                                 [&recorder] { return recorder.state() != RecordingState::idle; });
        QObject::connect(&recorder, &ScreenRecordingManager::stateChanged, made,
                         [made](RecordingState state) { made->recordingSessionActivityChanged(state != RecordingState::idle); });
        return made;
    }();
    return *manager;
}

SystemDadevovizaShortcutManager& systemDadevovizaShortcutManagerInstance()
{
    static auto* manager = new SystemDadevovizaShortcutManager(SystemDadevovizaShortcutManager::Dependencies{
        .defaults = UserDefaults::shared(),
        .logger = DiagnosticLogger::shared(),
        .shortcuts = KeyboardShortcutManager::shared(),
        .readSystemShortcuts = [] { return SystemShortcutReader().read(); },
        .keyboardSettingsCommand = [] { return SystemShortcutReader().keyboardSettingsCommand(); },
        .startProgram = [](const QString& program, const QStringList& arguments) {
            return QProcess::startDetached(program, arguments);
        },
    });
    return *manager;
}

ShortcutValidationService& shortcutValidationServiceInstance()
{
    // Compares with the editor's and the card stack's stored shortcuts; switched-off ones do not count.
    static UserDefaults& defaults = UserDefaults::shared();
    static auto* service = new ShortcutValidationService(ShortcutValidationService::Dependencies{
        .globalShortcuts = KeyboardShortcutManager::shared(),
        .systemShortcuts = SystemDadevovizaShortcutManager::shared(),
        .defaults = defaults,
        .annotateActionShortcut = [](AnnotateActionShortcutKind action) -> std::optional<ShortcutConfig> {
            const AnnotateShortcutManager& editor = AnnotateShortcutManager::shared();
            if (editor.disabledActionShortcuts().contains(action))
                return std::nullopt;
            return editor.shortcut(action);
        },
        .conflictingAnnotateTool = [](QChar character, const QString& excludedTool) -> std::optional<QString> {
            const AnnotateShortcutManager& editor = AnnotateShortcutManager::shared();
            const QString key(character);
            const std::optional<AnnotationToolType> excluded = annotationToolTypeFromRaw(excludedTool);
            const std::optional<AnnotationToolType> other = excluded ? editor.conflictingTool(key, *excluded) : editor.tool(key);
            return other ? std::optional(displayName(*other)) : std::nullopt;
        },
        .cardShortcuts = [] {
            const QuickAccessActionShortcutStore& cards = QuickAccessActionShortcutStore::shared();
            std::vector<ShortcutValidationService::CardShortcut> switchedOn;
            for (const QuickAccessActionKindInfo& info : kQuickAccessActionKinds)
                if (const auto shortcut = cards.shortcut(info.kind); shortcut && cards.isEnabled(info.kind))
                    switchedOn.push_back({info.raw.toString(), info.settingsTitle(), *shortcut});
            return switchedOn;
        },
        .openEditorHotKey = [] { return ShortcutValidationService::storedOpenEditorHotKey(defaults); },
    });
    return *service;
}

ShortcutOverlaySettings shortcutOverlayLiveSettings()
{
    ShortcutOverlaySettings s;
    const KeyboardShortcutManager& global = KeyboardShortcutManager::shared();
    for (const auto& info : kGlobalShortcutKinds)
        s.global(info.kind) = {global.shortcut(info.kind), global.isShortcutEnabled(info.kind)};
    UserDefaults& defaults = UserDefaults::shared();
    s.applicationCaptureKey = AreaSelectionOverlayShortcut::stored(SelectionMode::dadevoviza, defaults);
    s.applicationRecordingKey = AreaSelectionOverlayShortcut::stored(SelectionMode::recording, defaults);
    const HistoryFloatingManager& history = HistoryFloatingManager::shared();
    s.historyPanelEnabled = history.isEnabled();
    s.historyToggleModeEnabled = history.isToggleModeShortcutEnabled();
    s.historyToggleModeShortcut = history.toggleModeShortcut();
    const QuickAccessManager& quickAccess = QuickAccessManager::shared();
    s.openEditorShortcutEnabled = quickAccess.openEditorShortcutEnabled();
    s.openEditorShortcut = quickAccess.openEditorShortcut();
    const QuickAccessActionShortcutStore& cards = QuickAccessActionShortcutStore::shared();
    s.cardShortcutsEnabled = cards.isEnabled();
    s.cardShortcuts = cards.shortcuts();
    s.disabledCardShortcuts = cards.disabledActions();
    s.enabledCardActions = QuickAccessActionConfigurationStore::shared().enabledActions();
    const AnnotateShortcutManager& editor = AnnotateShortcutManager::shared();
    for (const AnnotateActionShortcutKindInfo& row : kAnnotateActionShortcutKinds)
        if (const std::optional<ShortcutConfig> shortcut = editor.shortcut(row.value))
            s.annotateActionShortcuts[row.value] = *shortcut;
    s.disabledAnnotateActions = editor.disabledActionShortcuts();
    for (const auto& [tool, key] : editor.shortcuts())
        s.annotateToolKeys[toRaw(tool).toString()] = key;
    for (const AnnotationToolType tool : editor.disabledToolShortcuts())
        s.disabledAnnotateTools.insert(toRaw(tool).toString());
    s.layout = KeyboardLayout::current();
    return s;
}

ShortcutOverlayManager& shortcutOverlayManagerInstance()
{
    static ShortcutOverlayManager manager([] {
        ShortcutOverlayManager::Dependencies deps;
        deps.isRecordingActive = [] { return RecordingCoordinator::shared().isActive(); };
        deps.settings = &ShortcutOverlayManager::liveSettings;
        deps.activeScreen = [] { return ScreenUtility::activeScreen(); };
        deps.escape = PlatformServices::shared().makeEscapeKeyGrab();
        deps.isCompositing = [] { return CompositorStatus::shared().isCompositing(); };
        return deps;
    }());
    // Outlives the application object; its panel goes while that still exists.
    [[maybe_unused]] static const bool deletedAtEnd = (ApplicationEnd::add([] { manager.deleteWindows(); }), true);
    return manager;
}

}  // namespace

void installShortcutsWiring()
{
    ProcessWiring<&KeyboardShortcutManager::shared>::install(&keyboardShortcutManagerInstance);
    ProcessWiring<&SystemDadevovizaShortcutManager::shared>::install(&systemDadevovizaShortcutManagerInstance);
    ProcessWiring<&ShortcutValidationService::shared>::install(&shortcutValidationServiceInstance);
    ProcessWiring<&ShortcutOverlayManager::liveSettings>::install(&shortcutOverlayLiveSettings);
    ProcessWiring<&ShortcutOverlayManager::shared>::install(&shortcutOverlayManagerInstance);
}

QString globalHotKeyDescription(uint32_t hotkeyID)
{
    for (const auto& info : kGlobalShortcutKinds)
        if (KeyboardShortcutManager::hotkeyID(info.kind) == hotkeyID)
            return displayName(info.kind);
    return {};
}
