#include "Services/Shortcuts/AnnotateActionShortcutKind.h"

#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/ShortcutOverlay.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <algorithm>

namespace Defaults = AnnotateActionShortcutDefaults;

const std::array<AnnotateActionShortcutKindInfo, 5> kAnnotateActionShortcutKinds{{
    {AnnotateActionShortcutKind::copyAndClose, u"copyAndClose", AnnotateSettingKeys::copyAndCloseShortcut.key, Defaults::copyAndClose,
     u"doc.on.doc", &L10n::ShortcutOverlay::copyAndClose},
    {AnnotateActionShortcutKind::toggleSidebar, u"toggleSidebar", AnnotateSettingKeys::toggleSidebarShortcut.key, Defaults::toggleSidebar,
     u"rectangle.on.rectangle", &L10n::AnnotateUI::toggleSidebar},
    {AnnotateActionShortcutKind::togglePin, u"togglePin", AnnotateSettingKeys::togglePinShortcut.key, Defaults::togglePin, u"pin",
     &L10n::ShortcutOverlay::togglePin},
    {AnnotateActionShortcutKind::cloudUpload, u"cloudUpload", AnnotateSettingKeys::cloudUploadShortcut.key, Defaults::cloudUpload,
     u"icloud.and.arrow.up", &L10n::ShortcutOverlay::cloudUpload},
    {AnnotateActionShortcutKind::autoRedactSensitiveData, u"autoRedactSensitiveData",
     AnnotateSettingKeys::autoRedactSensitiveDataShortcut.key, std::nullopt, u"shield.lefthalf.filled",
     &L10n::ShortcutOverlay::autoRedactSensitiveData},
}};

const AnnotateActionShortcutKindInfo& info(AnnotateActionShortcutKind kind)
{
    return *std::ranges::find(kAnnotateActionShortcutKinds, kind, &AnnotateActionShortcutKindInfo::value);
}

QStringView toRaw(AnnotateActionShortcutKind kind)
{
    return info(kind).raw;
}

std::optional<AnnotateActionShortcutKind> annotateActionShortcutKindFromRaw(QStringView raw)
{
    const auto row = std::ranges::find(kAnnotateActionShortcutKinds, raw, &AnnotateActionShortcutKindInfo::raw);
    return row == kAnnotateActionShortcutKinds.end() ? std::nullopt : std::optional(row->value);
}

QString displayName(AnnotateActionShortcutKind kind)
{
    return info(kind).displayName();
}
