#include "App/ShortcutRecorderSuppression.h"

#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Shared/Components/GlobalShortcutSuppression.h"

std::unique_ptr<GlobalShortcutSuppression> makeShortcutRecorderSuppression(KeyboardShortcutManager& manager)
{
    return std::make_unique<ForwardingShortcutSuppression<KeyboardShortcutManager>>(manager);
}

GlobalShortcutSuppression& shortcutRecorderSuppression()
{
    static const auto suppression = makeShortcutRecorderSuppression(KeyboardShortcutManager::shared());
    return *suppression;
}
