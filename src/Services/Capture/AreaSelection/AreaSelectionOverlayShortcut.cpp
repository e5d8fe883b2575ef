#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"

#include "Platform/UserDefaults.h"
#include "Services/Shortcuts/ShortcutConfig.h"

namespace {

// The US-layout positions of the letters a..z.
constexpr uint32_t kLetterKeyCodes[26] = {0, 11, 8, 2, 14, 3, 5, 4, 34, 38, 40, 37, 46,
                                          45, 31, 35, 12, 15, 1, 17, 32, 9, 13, 7, 16, 6};

std::optional<AreaSelectionOverlayShortcut> legacyShortcut(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString();
    if (text == u" ")
        return AreaSelectionOverlayShortcut{49, 0};
    const QString trimmed = text.trimmed().toLower();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QChar first = trimmed.front();
    if (first >= u'a' && first <= u'z')
        return AreaSelectionOverlayShortcut{kLetterKeyCodes[first.unicode() - u'a'], 0};
    return std::nullopt;
}

}  // namespace

QLatin1StringView AreaSelectionOverlayShortcut::settingsKey(SelectionMode mode)
{
    return mode == SelectionMode::recording ? QLatin1StringView("shortcuts.recording.applicationCapture")
                                            : QLatin1StringView("shortcuts.area.applicationCapture");
}

std::optional<AreaSelectionOverlayShortcut> AreaSelectionOverlayShortcut::stored(SelectionMode mode, UserDefaults& defaults)
{
    const QString key = settingsKey(mode);
    if (const auto data = defaults.data(key)) {
        if (*data == "null")
            return std::nullopt;
        if (const auto config = ShortcutConfig::fromJson(*data))
            return AreaSelectionOverlayShortcut{config->keyCode, config->modifiers};
    }
    if (const auto legacy = legacyShortcut(defaults.value(key)))
        return legacy;
    return AreaSelectionOverlayShortcut{};
}

bool AreaSelectionOverlayShortcut::matches(const AreaSelectionKeyEvent& event, SelectionMode mode, UserDefaults& defaults)
{
    const auto shortcut = stored(mode, defaults);
    return shortcut && shortcut->keyCode == event.keyCode && shortcut->modifiers == event.modifiers;
}
