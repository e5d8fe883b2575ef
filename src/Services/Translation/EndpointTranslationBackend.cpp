#include "Services/Translation/EndpointTranslationBackend.h"

#include "Platform/Text/DominantLanguageDetector.h"
#include "Platform/Desktop/Keychain.h"
#include "Services/Network/URLSessionProtocol.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPromise>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

template <class T>
QFuture<T> finished(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

// The status of an answer that is not a success; the body is never read into the error.
std::optional<TranslationError> statusError(const URLResponse& response)
{
    const int status = response.statusCode;
    if (status >= 200 && status < 300)
        return std::nullopt;
    if (status >= 300 && status < 400)
        return TranslationError{TranslationError::Code::redirected, status};
    if (status >= 400 && status < 500)
        return TranslationError{TranslationError::Code::rejected, status};
    return TranslationError{TranslationError::Code::serverFailed, status};
}

// Sends `request` without following redirects and settles `promise` with the transport's or the
// status's error, else with what `read` makes of the body.
template <class T>
void exchange(URLSessionProtocol& session, URLRequest request, std::shared_ptr<QPromise<T>> promise,
              std::function<T(const QByteArray& body)> read)
{
    request.request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.request.setRawHeader("Accept", "application/json");
    session.data(request, [promise = std::move(promise), read = std::move(read)](URLSessionProtocol::Result result) {
        std::optional<T> outcome;
        if (!result)
            outcome = std::unexpected(TranslationError{TranslationError::Code::transportFailed, 0, result.error().description()});
        else if (const auto error = statusError(*result))
            outcome = std::unexpected(*error);
        else
            outcome = read(result->body);
        promise->addResult(std::move(*outcome));
        promise->finish();
    });
}

TranslationError malformed()
{
    return TranslationError{TranslationError::Code::malformedResponse};
}

} // namespace

EndpointTranslationBackend::EndpointTranslationBackend(QUrl endpoint, URLSessionProtocol& session, Keychain& keychain,
                                                       const DominantLanguageDetector& detector)
    : m_endpoint(std::move(endpoint)), m_session(session), m_keychain(keychain), m_detector(detector)
{
}

bool EndpointTranslationBackend::isAllowedEndpoint(const QUrl& endpoint)
{
    if (!endpoint.isValid() || endpoint.host().isEmpty() || !endpoint.userInfo().isEmpty())
        return false;
    const QString scheme = endpoint.scheme().toLower();
    if (scheme == "https"_L1)
        return true;
    if (scheme != "http"_L1)
        return false;
    const QString host = endpoint.host().toLower();
    return host == "localhost"_L1 || QHostAddress(host).isLoopback();
}

QUrl EndpointTranslationBackend::urlFor(const QString& path) const
{
    QUrl url = m_endpoint;
    QString base = url.path();
    if (!base.endsWith(u'/'))
        base += u'/';
    url.setPath(base + path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

void EndpointTranslationBackend::withKey(std::function<void(std::expected<QString, TranslationError>)> next)
{
    // No key stored: the request goes without one and the server decides.
    m_keychain.read(QString::fromLatin1(keychainService), QString::fromLatin1(keychainAccount),
                    [next = std::move(next)](Keychain::DataResult key) {
                        if (key)
                            return next(QString::fromUtf8(*key));
                        if (key.error().code == KeychainErrorCode::itemNotFound)
                            return next(QString());
                        next(std::unexpected(TranslationError{TranslationError::Code::keyUnreadable, 0, key.error().description()}));
                    });
}

QFuture<TranslationBackend::AvailabilityOutcome> EndpointTranslationBackend::availability(const QString& source,
                                                                                          const QString& target)
{
    if (!isAllowedEndpoint(m_endpoint))
        return finished<AvailabilityOutcome>(std::unexpected(TranslationError{TranslationError::Code::insecureEndpoint}));

    auto promise = std::make_shared<QPromise<AvailabilityOutcome>>();
    promise->start();
    URLRequest request;
    request.request.setUrl(urlFor(u"languages"_s));
    exchange<AvailabilityOutcome>(m_session, request, promise, [source, target](const QByteArray& body) -> AvailabilityOutcome {
        const QJsonDocument document = QJsonDocument::fromJson(body);
        if (!document.isArray())
            return std::unexpected(malformed());
        for (const QJsonValue& language : document.array()) {
            if (language[u"code"_s].toString() != source)
                continue;
            for (const QJsonValue& listed : language[u"targets"_s].toArray())
                if (listed.toString() == target)
                    return TranslationPairStatus::installed;
        }
        return TranslationPairStatus::unsupported;
    });
    return promise->future();
}

QFuture<TranslationBackend::Outcome> EndpointTranslationBackend::translate(const QList<TranslationRequest>& requests,
                                                                           const QString& target)
{
    const QList<TranslationRequest> sent = requestsWithText(requests);
    if (sent.isEmpty())
        return finished<Outcome>(std::unexpected(TranslationError{TranslationError::Code::nothingToTranslate}));
    if (!isAllowedEndpoint(m_endpoint))
        return finished<Outcome>(std::unexpected(TranslationError{TranslationError::Code::insecureEndpoint}));

    QJsonArray texts;
    QStringList joined;
    for (const TranslationRequest& request : sent) {
        texts.append(request.text);
        joined.append(request.text);
    }
    const QString source = m_detector.dominantLanguage(joined.join(u'\n')).value_or(u"auto"_s);

    auto promise = std::make_shared<QPromise<Outcome>>();
    promise->start();
    const QUrl url = urlFor(u"translate"_s);
    withKey([this, promise, sent, texts, source, target, url](std::expected<QString, TranslationError> key) {
        if (!key) {
            promise->addResult(Outcome(std::unexpected(key.error())));
            promise->finish();
            return;
        }
        QJsonObject body{{u"q"_s, texts}, {u"source"_s, source}, {u"target"_s, target}, {u"format"_s, u"text"_s}};
        if (!key->isEmpty())
            body.insert(u"api_key"_s, *key);
        URLRequest request;
        request.request.setUrl(url);
        request.request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
        request.method = "POST";
        request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        exchange<Outcome>(m_session, request, promise, [sent](const QByteArray& answer) -> Outcome {
            const QJsonArray translated = QJsonDocument::fromJson(answer).object()[u"translatedText"_s].toArray();
            if (translated.size() != sent.size())
                return std::unexpected(malformed());
            QList<TranslationResponse> responses;
            for (qsizetype i = 0; i < sent.size(); ++i) {
                if (!translated[i].isString())
                    return std::unexpected(malformed());
                responses.append({sent[i].clientIdentifier, translated[i].toString()});
            }
            return responses;
        });
    });
    return promise->future();
}
