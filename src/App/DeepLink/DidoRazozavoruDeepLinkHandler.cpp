#include "App/DeepLink/DidoRazozavoruDeepLinkHandler.h"

#include "Platform/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void DidoRazozavoruDeepLinkHandler::handle(const QUrl& url)
{
    if (UserDefaults::shared().boolValue(u"urlSchemeEnabled"_s) == false) {
        DiagnosticLogger::shared().log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                                       u"Deep link ignored; URL scheme disabled"_s, {{u"scheme"_s, url.scheme()}});
        return;
    }
    FeatureAvailability::shared().reportUnavailable(u"Opening didorazozavoru links"_s, DiagnosticLogCategory::action);
}
