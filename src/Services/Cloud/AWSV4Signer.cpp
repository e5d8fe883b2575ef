#include "Services/Cloud/AWSV4Signer.h"

#include "Platform/Core/Crypto.h"
#include "Shared/Localization/Texts/CloudOperation.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView kAlgorithm{"AWS4-HMAC-SHA256"};

bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

QByteArray canonicalURI(const QUrl& url)
{
    const QByteArray path = url.path(QUrl::FullyDecoded).toUtf8();
    return path.isEmpty() ? QByteArray("/") : AWSV4Signer::uriEncode(path, true);
}

// Items split at "&", name and value at the first "=", percent-escapes decoded and "+" kept;
// each re-encoded, and the "name=value" texts sorted as whole texts.
QByteArray canonicalQueryString(const QUrl& url)
{
    const QByteArray query = url.query(QUrl::FullyEncoded).toUtf8();
    if (query.isEmpty())
        return {};
    QList<QByteArray> items;
    for (const QByteArray& item : query.split('&')) {
        if (item.isEmpty())
            continue;
        const qsizetype equals = item.indexOf('=');
        const QByteArray name = QByteArray::fromPercentEncoding(equals < 0 ? item : item.left(equals));
        const QByteArray value = equals < 0 ? QByteArray() : QByteArray::fromPercentEncoding(item.mid(equals + 1));
        items.append(AWSV4Signer::uriEncode(name) + '=' + AWSV4Signer::uriEncode(value));
    }
    std::sort(items.begin(), items.end());
    return items.join('&');
}

QByteArray trimmedValue(const QByteArray& value)
{
    qsizetype begin = 0, end = value.size();
    while (begin < end && (value[begin] == ' ' || value[begin] == '\t'))
        ++begin;
    while (end > begin && (value[end - 1] == ' ' || value[end - 1] == '\t'))
        --end;
    return value.mid(begin, end - begin);
}

} // namespace

QByteArray AWSV4Signer::uriEncode(QByteArrayView utf8, bool keepSlash)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        if (isUnreserved(c) || (keepSlash && c == '/')) {
            out.append(c);
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out.append('%').append(digits[byte >> 4]).append(digits[byte & 0xF]);
        }
    }
    return out;
}

QString AWSV4Signer::amzDateString(const QDateTime& at)
{
    return QLocale::c().toString(at.toUTC(), u"yyyyMMdd'T'HHmmss'Z'"_s);
}

QString AWSV4Signer::dateStampString(const QDateTime& at)
{
    return QLocale::c().toString(at.toUTC(), u"yyyyMMdd"_s);
}

QByteArray AWSV4Signer::sha256Hex(QByteArrayView bytes)
{
    return Crypto::hex(Crypto::sha256(bytes));
}

QByteArray AWSV4Signer::sha256Hex(const QString& text)
{
    return sha256Hex(QByteArrayView(text.toUtf8()));
}

QByteArray AWSV4Signer::hmacSHA256(const QByteArray& key, const QString& data)
{
    return Crypto::hmacSha256(key, data.toUtf8());
}

QByteArray AWSV4Signer::hmacSHA256Hex(const QByteArray& key, const QString& data)
{
    return Crypto::hex(hmacSHA256(key, data));
}

QByteArray AWSV4Signer::deriveSigningKey(const QString& secretKey, const QString& dateStamp, const QString& region,
                                         const QString& service)
{
    const QByteArray kDate = hmacSHA256(("AWS4" + secretKey).toUtf8(), dateStamp);
    const QByteArray kRegion = hmacSHA256(kDate, region);
    const QByteArray kService = hmacSHA256(kRegion, service);
    return hmacSHA256(kService, u"aws4_request"_s);
}

AWSV4Signer::Signature AWSV4Signer::signCore(const SigningInput& input, const QString& accessKey, const QString& secretKey,
                                             const QString& region, const QString& service, const QByteArray& payloadHash,
                                             const QDateTime& at)
{
    const QString amzDate = amzDateString(at);
    const QString dateStamp = dateStampString(at);
    const QString scope = dateStamp + u'/' + region + u'/' + service + u"/aws4_request"_s;

    QList<std::pair<QByteArray, QByteArray>> headers;
    headers.reserve(input.headers.size());
    for (const auto& [name, value] : input.headers)
        headers.append({name.toLower(), trimmedValue(value)});
    std::stable_sort(headers.begin(), headers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    Signature result;
    QByteArray canonicalHeaders;
    for (const auto& [name, value] : headers) {
        canonicalHeaders += name + ':' + value + '\n';
        if (!result.signedHeaders.isEmpty())
            result.signedHeaders += ';';
        result.signedHeaders += name;
    }
    result.canonicalRequest = input.method + '\n' + canonicalURI(input.url) + '\n' + canonicalQueryString(input.url) + '\n' +
                              canonicalHeaders + '\n' + result.signedHeaders + '\n' + payloadHash;
    result.stringToSign = QByteArray(kAlgorithm.data(), kAlgorithm.size()) + '\n' + amzDate.toUtf8() + '\n' + scope.toUtf8() +
                          '\n' + sha256Hex(QByteArrayView(result.canonicalRequest));
    result.signature = Crypto::hex(Crypto::hmacSha256(deriveSigningKey(secretKey, dateStamp, region, service), result.stringToSign));
    result.authorization = QByteArray(kAlgorithm.data(), kAlgorithm.size()) + " Credential=" + accessKey.toUtf8() + '/' +
                           scope.toUtf8() + ", SignedHeaders=" + result.signedHeaders + ", Signature=" + result.signature;
    return result;
}

std::expected<URLRequest, CloudError> AWSV4Signer::sign(const URLRequest& request, const QString& accessKey,
                                                        const QString& secretKey, const QString& region,
                                                        const QString& service, const QByteArray& payloadHash,
                                                        const QDateTime& at)
{
    const QUrl url = request.request.url();
    if (!url.isValid() || url.host().isEmpty() || request.method.isEmpty())
        return std::unexpected(CloudError::signingFailed(L10n::CloudOperation::invalidRequestURLOrMethod()));

    URLRequest signedRequest = request;
    QNetworkRequest& headers = signedRequest.request;
    // A request signed before (a retry) must not sign its old Authorization into the new one.
    headers.setRawHeader("Authorization", {});
    headers.setRawHeader("Host", httpHostHeader(url));
    headers.setRawHeader("x-amz-date", amzDateString(at).toUtf8());
    headers.setRawHeader("x-amz-content-sha256", payloadHash);

    SigningInput input{request.method, url, {}};
    for (const QByteArray& name : headers.rawHeaderList())
        input.headers.append({name, headers.rawHeader(name)});
    headers.setRawHeader("Authorization", signCore(input, accessKey, secretKey, region, service, payloadHash, at).authorization);
    return signedRequest;
}

QByteArray md5Base64(QByteArrayView bytes)
{
    return Crypto::md5(bytes).toBase64();
}
