#include "Services/Cloud/S3Addressing.h"

#include "Services/Cloud/AWSV4Signer.h"

using namespace Qt::StringLiterals;

namespace {

// `base` with "/" and `tail` after its path, the whole path encoded as the canonical URI is.
QUrl appendPath(const QUrl& base, const QString& tail)
{
    QUrl url = base;
    const QString path = base.path(QUrl::FullyDecoded) + u'/' + tail;
    url.setPath(QString::fromLatin1(AWSV4Signer::uriEncode(path.toUtf8(), true)), QUrl::TolerantMode);
    return url;
}

} // namespace

QUrl S3Addressing::bucketURL(const QUrl& endpoint, const QString& bucket)
{
    return appendPath(endpoint, bucket);
}

QUrl S3Addressing::objectURL(const QUrl& endpoint, const QString& bucket, const QString& key)
{
    return appendPath(endpoint, bucket + u'/' + key);
}

QUrl S3Addressing::publicURL(const QUrl& endpoint, const QString& bucket, const std::optional<QString>& customDomain,
                             const QString& key)
{
    if (customDomain && !customDomain->isEmpty())
        return appendPath(QUrl(customDomain->startsWith(u"http"_s) ? *customDomain : u"https://"_s + *customDomain), key);
    return objectURL(endpoint, bucket, key);
}

URLRequest S3Addressing::request(const QUrl& url, const QByteArray& method)
{
    URLRequest request;
    request.request = QNetworkRequest(url);
    request.request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.method = method;
    return request;
}
