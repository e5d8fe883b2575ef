#include "Services/Capture/AreaSelection/AreaSelectionOverlayHooks.h"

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
    // The US-layout positions of a..z and 0..9.
    static constexpr std::array<uint32_t, 26> letters{0, 11, 8, 2, 14, 3, 5, 4, 34, 38, 40, 37, 46,
                                                      45, 31, 35, 12, 15, 1, 17, 32, 9, 13, 7, 16, 6};
    static constexpr std::array<uint32_t, 10> digits{29, 18, 19, 20, 21, 23, 22, 26, 28, 25};
    for (size_t i = 0; i < letters.size(); ++i)
        if (letters[i] == keyCode)
            return QString(QChar(u'A' + int(i)));
    for (size_t i = 0; i < digits.size(); ++i)
        if (digits[i] == keyCode)
            return QString(QChar(u'0' + int(i)));
    if (keyCode == 49)
        return QStringLiteral("Space");
    return {};
}

}  // namespace AreaSelectionOverlayHooks
