#include "Services/Translation/TranslationBackend.h"

#include "Shared/Extensions/ProcessWiring.h"

using namespace Qt::StringLiterals;

QString TranslationError::description() const
{
    switch (code) {
    case Code::nothingToTranslate: return u"There is no text to translate."_s;
    case Code::unableToIdentifyLanguage: return u"The language of the text could not be identified."_s;
    case Code::unsupportedPair:
        return detail.isEmpty() ? u"No installed translator translates this language pair."_s
                                : u"No installed translator translates %1."_s.arg(detail);
    case Code::insecureEndpoint:
        return u"The translation server must use https (plain http only on this computer)."_s;
    case Code::redirected:
        return u"The translation server redirected the request (HTTP %1); redirects are not followed."_s.arg(httpStatus);
    case Code::rejected:
        if (httpStatus == 401 || httpStatus == 403)
            return u"The translation server refused the API key (HTTP %1)."_s.arg(httpStatus);
        return u"The translation server refused the request (HTTP %1)."_s.arg(httpStatus);
    case Code::serverFailed: return u"The translation server failed (HTTP %1)."_s.arg(httpStatus);
    case Code::malformedResponse:
        return detail.isEmpty() ? u"The translation could not be read."_s
                                : u"The translation could not be read: %1"_s.arg(detail);
    case Code::transportFailed:
        return detail.isEmpty() ? u"The translation server could not be reached."_s
                                : u"The translation server could not be reached: %1"_s.arg(detail);
    case Code::keyUnreadable:
        return u"The translation server's API key could not be read from the keychain: %1"_s.arg(detail);
    case Code::translatorFailed: break;
    }
    return detail.isEmpty() ? u"The translator failed."_s : detail;
}

QList<TranslationRequest> requestsWithText(const QList<TranslationRequest>& requests)
{
    QList<TranslationRequest> withText;
    for (const TranslationRequest& request : requests)
        if (!request.text.trimmed().isEmpty())
            withText.append(request);
    return withText;
}

TranslationBackend* TranslationBackend::shared()
{
    return ProcessWiring<&TranslationBackend::shared>::make();
}
