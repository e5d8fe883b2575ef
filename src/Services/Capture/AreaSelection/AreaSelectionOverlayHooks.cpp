#include "Services/Capture/AreaSelection/AreaSelectionOverlayHooks.h"

#include "Services/Capture/AreaSelection/SelectionMode.h"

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

std::optional<AreaSelectionOverlayShortcutHint> shortcutHint(SelectionMode mode)
{
    if (provider())
        return provider()(mode);
    return AreaSelectionOverlayShortcutHint{QStringLiteral("A"), false};
}

}  // namespace AreaSelectionOverlayHooks
