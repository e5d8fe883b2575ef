#include "App/LiveFeatureHooks.h"

#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Services/FeatureHooks/FeatureHooks.h"

void installLiveFeatureHooks()
{
    FeatureHooks& hooks = FeatureHooks::process();
    hooks.preferences = []() -> PreferencesProviding& { return PreferencesManager::shared(); };
    hooks.quickAccess = []() -> QuickAccessManaging& { return QuickAccessManager::shared(); };
    hooks.quickAccessItems = [] { return QuickAccessManager::shared().items(); };
    hooks.suspendQuickAccess = [] { QuickAccessManager::shared().suspendForCapture(); };
    hooks.resumeQuickAccess = [] { QuickAccessManager::shared().resumeAfterCapture(); };
    hooks.openAnnotationForItem = [](const QuickAccessItem& item) { AnnotateManager::shared().openAnnotation(item); };
    hooks.openAnnotationForFile = [](const QString& path, FeatureHooks::Session session) {
        AnnotateManager::shared().openAnnotation(path, std::move(session));
    };
    hooks.saveSessionData = [](FeatureHooks::Session session, const QUuid& id) {
        AnnotateManager::shared().saveSessionData(std::move(session), id);
    };
}
