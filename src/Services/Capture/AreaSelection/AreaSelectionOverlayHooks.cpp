#include "Services/Capture/AreaSelection/AreaSelectionOverlayHooks.h"

#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Capture/AreaSelection/SelectionMode.h"

#include <array>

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
    const std::optional<AreaSelectionOverlayShortcut> stored = AreaSelectionOverlayShortcut::stored(mode, defaults);
    if (!stored)
        return std::nullopt;
    const QString name = keyName(stored->keyCode);
    if (name.isEmpty())
        return std::nullopt;
    return AreaSelectionOverlayShortcutHint{name, stored->modifiers != 0};
}

QString keyName(uint32_t keyCode)
{
    const auto& letters = AreaSelectionKeyEvent::letterKeyCodes;
    const auto& digits = AreaSelectionKeyEvent::digitKeyCodes;
    for (size_t i = 0; i < letters.size(); ++i)
        if (letters[i] == keyCode)
            return QString(QChar(u'A' + int(i)));
    for (size_t i = 0; i < digits.size(); ++i)
        if (digits[i] == keyCode)
            return QString(QChar(u'0' + int(i)));
    if (keyCode == AreaSelectionKeyEvent::spaceKeyCode)
        return QStringLiteral("Space");
    return {};
}

}  // namespace AreaSelectionOverlayHooks
