#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"

#include "Platform/Core/SettingLatin1Key.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Desktop/ShortcutConfig.h"

#include <QKeyEvent>

namespace {

std::optional<AreaSelectionOverlayShortcut> legacyShortcut(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString();
    if (text == u" ")
        return AreaSelectionOverlayShortcut{AreaSelectionKeyEvent::spaceKeyCode, 0};
    const QString trimmed = text.trimmed().toLower();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QChar first = trimmed.front();
    if (first >= u'a' && first <= u'z')
        return AreaSelectionOverlayShortcut{AreaSelectionKeyEvent::letterKeyCodes[first.unicode() - u'a'], 0};
    return std::nullopt;
}

}  // namespace

const Setting<QByteArray>& AreaSelectionOverlayShortcut::setting(SelectionMode mode)
{
    return mode == SelectionMode::recording ? OverlayShortcutSettingKeys::recordingApplicationCapture
                                            : OverlayShortcutSettingKeys::areaApplicationCapture;
}

QLatin1StringView AreaSelectionOverlayShortcut::settingsKey(SelectionMode mode)
{
    return mode == SelectionMode::recording ? latin1Key<OverlayShortcutSettingKeys::recordingApplicationCapture>
                                            : latin1Key<OverlayShortcutSettingKeys::areaApplicationCapture>;
}

std::optional<AreaSelectionOverlayShortcut> AreaSelectionOverlayShortcut::stored(SelectionMode mode, UserDefaults& defaults)
{
    const Setting<QByteArray>& declared = setting(mode);
    const QString key = declared.name();
    if (const auto data = defaults.stored(declared)) {
        if (*data == "null")
            return std::nullopt;
        if (const auto config = ShortcutConfig::fromJson(*data))
            return AreaSelectionOverlayShortcut{config->keyCode, config->modifiers};
    }
    if (const auto legacy = legacyShortcut(defaults.value(key)))
        return legacy;
    return AreaSelectionOverlayShortcut{};
}

void AreaSelectionOverlayShortcut::store(SelectionMode mode, const std::optional<AreaSelectionOverlayShortcut>& shortcut,
                                         UserDefaults& defaults)
{
    const QByteArray data = shortcut ? ShortcutConfig{shortcut->keyCode, shortcut->modifiers}.toJson() : QByteArray("null");
    defaults.set(setting(mode), data);
}

bool AreaSelectionOverlayShortcut::matches(const AreaSelectionKeyEvent& event, SelectionMode mode, UserDefaults& defaults)
{
    const auto shortcut = stored(mode, defaults);
    return shortcut && shortcut->keyCode == event.keyCode && shortcut->modifiers == event.modifiers;
}

void AreaSelectionOverlayShortcut::reset(SelectionMode mode, UserDefaults& defaults)
{
    defaults.remove(setting(mode));
}

std::optional<AreaSelectionOverlayShortcut> AreaSelectionOverlayShortcut::fromKeyEvent(const QKeyEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return std::nullopt;
    const auto position = AreaSelectionKeyEvent::fromQKeyEvent(event);
    if (position && position->keyCode == AreaSelectionKeyEvent::escapeKeyCode)
        return std::nullopt;
    if (KeyCodeMapping::carbonMask(event.modifiers()) != 0) {
        const auto config = ShortcutConfig::fromKeyEvent(event);
        return config ? std::optional(AreaSelectionOverlayShortcut{config->keyCode, config->modifiers}) : std::nullopt;
    }
    if (!position)
        return std::nullopt;
    QChar typed;
    if (!event.text().isEmpty())
        typed = event.text().front().toLower();
    else if (event.key() == Qt::Key_Space)
        typed = u' ';
    else if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_Z)
        typed = QChar(event.key()).toLower();
    if (!typed.isLetterOrNumber() && typed.category() != QChar::Separator_Space)
        return std::nullopt;
    return AreaSelectionOverlayShortcut{position->keyCode, 0};
}

QStringList AreaSelectionOverlayShortcut::displayParts() const
{
    if (hasModifiers())
        return ShortcutConfig{keyCode, modifiers}.displayParts();
    return {ShortcutConfig::keyCodeToDisplayString(keyCode)};
}
