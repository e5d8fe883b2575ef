#include "App/LiveFeatureHooks.h"

#include "App/LiveConfigurationService.h"

#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/Annotate/Services/DadevovizaPresetAutoApplier.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Features/QuickAccess/QuickAccessActionKind.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessHoverShortcut.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Services/Configuration/VuroConfigurationSyncCoordinator.h"
#include "Services/FeatureHooks/FeatureHooks.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Shortcuts/ShortcutValidationService.h"

#include <QUrl>

void installLiveFeatureHooks()
{
    FeatureHooks& hooks = FeatureHooks::process();
    hooks.preferences = []() -> PreferencesProviding& { return PreferencesManager::shared(); };
    hooks.scheduleExplicitConfigurationSync = [] {
        liveConfigurationSyncCoordinator().scheduleSync(VuroConfigurationSyncCoordinator::Reason::explicitChange);
    };
    hooks.quickAccess = []() -> QuickAccessManaging& { return QuickAccessManager::shared(); };
    hooks.quickAccessItems = [] { return QuickAccessManager::shared().items(); };
    hooks.setQuickAccessCloudURL = [](const QUuid& id, const QUrl& url, const QString& key) {
        QuickAccessManager::shared().setCloudURL(id, url, key);
    };
    hooks.suspendQuickAccess = [] { QuickAccessManager::shared().suspendForCapture(); };
    hooks.resumeQuickAccess = [] { QuickAccessManager::shared().resumeAfterCapture(); };
    hooks.openAnnotationForItem = [](const QuickAccessItem& item) { AnnotateManager::shared().openAnnotation(item); };
    hooks.openAnnotationForFile = [](const QString& path, FeatureHooks::Session session) {
        AnnotateManager::shared().openAnnotation(path, std::move(session));
    };
    hooks.saveSessionData = [](FeatureHooks::Session session, const QUuid& id) {
        AnnotateManager::shared().saveSessionData(std::move(session), id);
    };
    hooks.cachedSessionData = [](const QUuid& id) -> FeatureHooks::Session { return AnnotateManager::shared().getSessionData(id); };
    hooks.clearSessionData = [](const QUuid& id) { AnnotateManager::shared().clearSessionData(id); };
    hooks.shouldPersistSession = [](const QString& path) { return AnnotationSessionStore::shared().shouldPersist(path); };
    hooks.moveSession = [](const QString& from, const QString& to) { return AnnotationSessionStore::shared().moveSession(from, to); };
    hooks.deleteSession = [](const QString& path) { AnnotationSessionStore::shared().deleteSession(path); };
    hooks.cleanupAnnotationSessions = [](const QSet<QString>& kept) { AnnotationSessionStore::shared().cleanup(kept); };
    hooks.applyDefaultPreset = [](const QUrl& url) -> FeatureHooks::Session {
        if (auto session = DadevovizaPresetAutoApplier::shared().applyDefaultPresetIfNeeded(url))
            return std::make_shared<const AnnotationSessionData>(std::move(*session));
        return nullptr;
    };
    hooks.persistSession = [](FeatureHooks::Session session, const QString& path) {
        return session && AnnotationSessionStore::shared().persist(*session, path);
    };
    installShortcutValidationOwners();
    // A hovered card's shortcuts take their combinations from the global hot keys while it lasts.
    QuickAccessHoverShortcutRegistry::shared().yieldGlobalHotKeys = [](const std::vector<ShortcutConfig>& shortcuts) {
        KeyboardShortcutManager::shared().setYieldedShortcuts(shortcuts);
    };
}

void installShortcutValidationOwners()
{
    ShortcutValidationService::ProcessOwners owners;
    owners.annotateActionShortcut = [](AnnotateActionShortcutKind action) -> std::optional<ShortcutConfig> {
        const AnnotateShortcutManager& editor = AnnotateShortcutManager::shared();
        if (editor.disabledActionShortcuts().contains(action))
            return std::nullopt;
        return editor.shortcut(action);
    };
    owners.conflictingAnnotateTool = [](QChar character, const QString& excludedTool) -> std::optional<QString> {
        const AnnotateShortcutManager& editor = AnnotateShortcutManager::shared();
        const QString key(character);
        const std::optional<AnnotationToolType> excluded = annotationToolTypeFromRaw(excludedTool);
        const std::optional<AnnotationToolType> other = excluded ? editor.conflictingTool(key, *excluded) : editor.tool(key);
        return other ? std::optional(displayName(*other)) : std::nullopt;
    };
    owners.cardShortcuts = [] {
        const QuickAccessActionShortcutStore& cards = QuickAccessActionShortcutStore::shared();
        std::vector<ShortcutValidationService::CardShortcut> switchedOn;
        for (const QuickAccessActionKindInfo& info : kQuickAccessActionKinds)
            if (const auto shortcut = cards.shortcut(info.kind); shortcut && cards.isEnabled(info.kind))
                switchedOn.push_back({info.raw.toString(), info.settingsTitle(), *shortcut});
        return switchedOn;
    };
    ShortcutValidationService::setProcessOwners(std::move(owners));
}
