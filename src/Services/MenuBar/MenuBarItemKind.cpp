#include "Services/MenuBar/MenuBarItemKind.h"

#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/L10nCore.h"

#include <QtGlobal>

namespace {

// The titles' catalogue entries, so the translation tools find them under their tables.
constexpr L10n::Entry::Source kTitleSources[] = {
    QT_TRANSLATE_NOOP3("Common", "action.capture-area", "Menu bar: area capture entry"),
    QT_TRANSLATE_NOOP3("Common", "action.scrolling-capture", "Menu bar: scrolling capture entry"),
    QT_TRANSLATE_NOOP3("Common", "action.capture-text-ocr", "Menu bar: text recognition entry"),
    QT_TRANSLATE_NOOP3("Common", "action.capture-area-annotate", "Menu bar: area capture with markup entry"),
    QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.application-capture-title", "Menu bar and shortcuts: application capture entry"),
    QT_TRANSLATE_NOOP3("Common", "action.capture-fullscreen", "Menu bar: full-screen capture entry"),
    QT_TRANSLATE_NOOP3("Common", "action.capture-active-window", "Menu bar: active window capture entry"),
    QT_TRANSLATE_NOOP3("Common", "action.capture-smart-element", "Menu bar: smart element capture entry"),
    QT_TRANSLATE_NOOP3("Common", "action.capture-subject", "Menu bar: subject cutout capture entry"),
    QT_TRANSLATE_NOOP3("Menubar", "menu.record-screen", "Menu bar: screen recording entry"),
    QT_TRANSLATE_NOOP3("Shortcuts", "preferences-shortcuts.application-recording-title", "Menu bar and shortcuts: application recording entry"),
    QT_TRANSLATE_NOOP3("Common", "action.open-annotate", "Menu bar: empty annotation editor entry"),
    QT_TRANSLATE_NOOP3("Combine", "combine.open", "Menu bar: combine images entry"),
    QT_TRANSLATE_NOOP3("Menubar", "menu.edit-video", "Menu bar: video editor entry"),
    QT_TRANSLATE_NOOP3("Common", "action.cloud-uploads", "Menu bar: cloud uploads window entry"),
    QT_TRANSLATE_NOOP3("Common", "action.open-history", "Menu bar: history panel entry"),
    QT_TRANSLATE_NOOP3("Menubar", "menu.keyboard-shortcuts", "Menu bar: keyboard shortcut list entry"),
    QT_TRANSLATE_NOOP3("Menubar", "menu.check-for-updates", "Menu bar: update check entry"),
};
static_assert(std::size(kTitleSources) == kMenuBarItemKinds.size());

} // namespace

const MenuBarItemKindInfo& menuBarItemKindInfo(MenuBarItemKind kind)
{
    return kMenuBarItemKinds[std::size_t(kind)];
}

QStringView toRaw(MenuBarItemKind kind)
{
    return menuBarItemKindInfo(kind).raw;
}

std::optional<MenuBarItemKind> menuBarItemKindFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kMenuBarItemKinds, &MenuBarItemKindInfo::kind, raw);
}

QString settingsTitle(MenuBarItemKind kind)
{
    const MenuBarItemKindInfo& info = menuBarItemKindInfo(kind);
    const QString key = info.titleKey.toString();
    // A key of the catalogue takes its own entry (and its comment); the others are looked up here.
    if (const L10n::Entry* entry = L10n::entry(key.toStdString()))
        return L10n::text(*entry);
    return L10n::string(key, info.englishTitle.toString(), QString::fromUtf8(kTitleSources[std::size_t(kind)].comment));
}
