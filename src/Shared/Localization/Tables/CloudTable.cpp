#include "Shared/Localization/L10nCloud.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Cloud" strings table.

namespace L10n {
namespace {

constexpr Entry kCloudSettings[] = {
    {"uploadsWindowPositionTop", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.uploads-window-position-top",
         "Cloud Uploads floating window position option"),
        u"Top"},
    {"uploadsWindowPositionCenter", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.uploads-window-position-center",
         "Cloud Uploads floating window position option"),
        u"Center"},
    {"uploadsWindowPositionBottom", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.uploads-window-position-bottom",
         "Cloud Uploads floating window position option"),
        u"Bottom"},
};

constexpr Area kAreas[] = {
    {"CloudSettings", "cloud-settings.", "Cloud", kCloudSettings},
};

} // namespace

std::span<const Area> tables::cloud()
{
    return kAreas;
}

DZ_L10N_TEXT(CloudSettings, kCloudSettings, uploadsWindowPositionTop)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, uploadsWindowPositionCenter)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, uploadsWindowPositionBottom)

} // namespace L10n
