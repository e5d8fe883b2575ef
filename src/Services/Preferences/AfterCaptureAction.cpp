#include "Services/Preferences/AfterCaptureAction.h"

#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/Actions.h"
#include "Shared/Localization/Texts/AfterCapture.h"

namespace {

struct Info {
    AfterCaptureAction action;
    QStringView raw;
};
constexpr std::array kInfo{
    Info{AfterCaptureAction::showQuickAccess, u"showQuickAccess"},
    Info{AfterCaptureAction::copyFile, u"copyFile"},
    Info{AfterCaptureAction::save, u"save"},
    Info{AfterCaptureAction::openAnnotate, u"openAnnotate"},
};

} // namespace

QStringView toRaw(AfterCaptureAction action)
{
    return kInfo[static_cast<size_t>(action)].raw;
}

std::optional<AfterCaptureAction> afterCaptureActionFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kInfo, &Info::action, raw);
}

QString displayName(AfterCaptureAction action)
{
    switch (action) {
    case AfterCaptureAction::showQuickAccess: return L10n::Actions::showQuickAccessOverlay();
    case AfterCaptureAction::copyFile: return L10n::AfterCapture::copyFileAction();
    case AfterCaptureAction::save: return L10n::AfterCapture::saveAction();
    case AfterCaptureAction::openAnnotate: return L10n::AfterCapture::openAnnotateAction();
    }
    return {};
}
