#include "App/LiveConfigurationStores.h"

#include "App/ConfigurationStoreAdapters.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"

void fillShortcutConfigurationStores(VuroConfigurationStores& stores)
{
    static OpenEditorConfigurationShortcut openEditor(QuickAccessManager::shared());
    static CardActionConfigurationShortcuts cardActions(QuickAccessActionShortcutStore::shared());
    static AnnotateConfigurationShortcuts annotate(AnnotateShortcutManager::shared());
    stores.shortcuts.keyboard = &KeyboardShortcutManager::shared();
    stores.shortcuts.openEditor = &openEditor;
    stores.shortcuts.cardActions = &cardActions;
    stores.shortcuts.annotate = &annotate;
    stores.refreshShortcutRegistration = [] { KeyboardShortcutManager::shared().refreshShortcutRegistration(); };
}
