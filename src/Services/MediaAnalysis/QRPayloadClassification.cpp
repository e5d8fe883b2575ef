#include "Services/MediaAnalysis/QRPayloadClassification.h"

using namespace Qt::StringLiterals;

QRPayloadClassification QRPayloadClassification::webURL(QString scheme, std::optional<QString> host)
{
    return {Kind::webURL, std::move(scheme), std::move(host)};
}

QRPayloadClassification QRPayloadClassification::urlScheme(QString scheme)
{
    return {Kind::urlScheme, std::move(scheme), std::nullopt};
}

QRPayloadClassification QRPayloadClassification::plainText()
{
    return {};
}

QString QRPayloadClassification::diagnosticName() const
{
    switch (kind) {
    case Kind::webURL:
        return u"web-url-"_s + scheme;
    case Kind::urlScheme:
        return u"scheme-"_s + scheme;
    case Kind::plainText:
        break;
    }
    return u"plain-text"_s;
}
