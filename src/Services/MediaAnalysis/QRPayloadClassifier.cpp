#include "Services/MediaAnalysis/QRPayloadClassifier.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QRPayloadClassification QRPayloadClassifier::classify(const QString& payload)
{
    const QString text = payload.trimmed();
    // Strict parsing refuses what RFC 3986 refuses (spaces, stray percent signs, "<>{}|^`").
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        return QRPayloadClassification::plainText();
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty())
        return QRPayloadClassification::plainText();
    if (scheme == "https"_L1 || scheme == "http"_L1) {
        const QString host = url.host(QUrl::FullyDecoded).toLower();
        return QRPayloadClassification::webURL(scheme, host.isEmpty() ? std::nullopt : std::optional<QString>(host));
    }
    return QRPayloadClassification::urlScheme(scheme);
}
