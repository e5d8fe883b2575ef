#include "Services/Capture/AreaSelection/AreaSelectionOverlayHooks.h"

#include "Platform/X11/KeyboardLayout.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Capture/AreaSelection/SelectionMode.h"
#include "Platform/Desktop/ShortcutConfig.h"

namespace AreaSelectionOverlayHooks {

namespace {

ShortcutHintProvider& provider()
{
    static ShortcutHintProvider instance;
    return instance;
}

}  // namespace

void setShortcutHintProvider(ShortcutHintProvider p)
{
    provider() = std::move(p);
}

std::optional<AreaSelectionOverlayShortcutHint> shortcutHint(SelectionMode mode, UserDefaults& defaults)
{
    if (provider())
        return provider()(mode);
    return shortcutHint(mode, defaults, KeyboardLayout::current());
}

std::optional<AreaSelectionOverlayShortcutHint> shortcutHint(SelectionMode mode, UserDefaults& defaults,
                                                             const KeyboardLayout* layout)
{
    const std::optional<AreaSelectionOverlayShortcut> stored = AreaSelectionOverlayShortcut::stored(mode, defaults);
    if (!stored)
        return std::nullopt;
    const ShortcutConfig config{stored->keyCode, stored->modifiers};
    if (config.modifiers != 0)
        return AreaSelectionOverlayShortcutHint{config.displayString(layout), true};
    const QString name = ShortcutConfig::keyCodeToDisplayString(config.keyCode, layout);
    if (name == u"?")  // a position without a name
        return std::nullopt;
    return AreaSelectionOverlayShortcutHint{name, false};
}

}  // namespace AreaSelectionOverlayHooks
