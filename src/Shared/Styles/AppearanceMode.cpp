#include "Shared/Styles/AppearanceMode.h"

#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/Appearance.h"

namespace {

struct ModeInfo {
    AppearanceMode mode;
    QStringView raw;
    QString (*displayName)();
};

constexpr ModeInfo kModes[] = {
    {AppearanceMode::system, u"System", &L10n::Appearance::system},
    {AppearanceMode::light, u"Light", &L10n::Appearance::light},
    {AppearanceMode::dark, u"Dark", &L10n::Appearance::dark},
};

const ModeInfo& infoOf(AppearanceMode mode)
{
    for (const ModeInfo& info : kModes)
        if (info.mode == mode)
            return info;
    return kModes[0];
}

} // namespace

QStringView toRaw(AppearanceMode mode)
{
    return infoOf(mode).raw;
}

std::optional<AppearanceMode> appearanceModeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kModes, &ModeInfo::mode, raw);
}

QString displayName(AppearanceMode mode)
{
    return infoOf(mode).displayName();
}
