#include "Services/TextRecognition/RemoteOCRProvider.h"

#include "Services/TextRecognition/OCRKeychainStore.h"
#include "Shared/Localization/Texts/OCR.h"
#include "Shared/Images/OpaqueImage.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPromise>
#include <QStringDecoder>

#include <memory>

using namespace Qt::StringLiterals;

RemoteOCRError RemoteOCRError::httpStatus(int code, QString snippet)
{
    RemoteOCRError error = of(Kind::httpStatus);
    error.statusCode = code;
    error.snippet = std::move(snippet);
    return error;
}

RemoteOCRError RemoteOCRError::unreachable(const URLSessionError& error)
{
    RemoteOCRError unreachable = of(Kind::unreachable);
    unreachable.transport = error.code;
    unreachable.transportDescription = error.description();
    return unreachable;
}

QString RemoteOCRError::description() const
{
    switch (kind) {
    case Kind::httpStatus: {
        const QString text = L10n::OCR::remoteErrorHTTPStatus(statusCode);
        return snippet.isEmpty() ? text : text + u": "_s + snippet;
    }
    case Kind::unreachable: return L10n::OCR::remoteErrorUnreachable(transportDescription);
    case Kind::invalidBaseURL: return L10n::OCR::remoteErrorInvalidBaseURL();
    case Kind::imageEncodingFailed: return L10n::OCR::remoteErrorImageEncodingFailed();
    case Kind::unauthorized: return L10n::OCR::remoteErrorUnauthorized();
    case Kind::invalidResponse: return L10n::OCR::remoteErrorInvalidResponse();
    case Kind::insecureEndpoint: return L10n::OCR::remoteErrorInsecureEndpoint();
    }
    return {};
}

OCREngineError RemoteOCRError::engineError() const
{
    return OCREngineError{u"RemoteOCRError"_s, int(kind), description()};
}

RemoteOCRProvider::RemoteOCRProvider(CustomOCRModel model, OCRKeychainStoring& keychain, URLSessionProtocol& session,
                                     double timeout)
    : m_model(std::move(model)), m_keychain(keychain), m_session(session), m_timeout(timeout)
{
}

std::optional<QUrl> RemoteOCRProvider::endpointURL(const QString& baseURL)
{
    QString text = baseURL.trimmed();
    while (text.endsWith(u'/'))
        text.chop(1);
    if (text.isEmpty())
        return std::nullopt;
    if (!text.endsWith(u"/chat/completions"_s))
        text += text.endsWith(u"/v1"_s) ? u"/chat/completions"_s : u"/v1/chat/completions"_s;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

bool RemoteOCRProvider::mayCarryKey(const QUrl& url)
{
    if (!isHttpURL(url))
        return false;
    if (url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0)
        return true;
    const QString host = url.host();
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString RemoteOCRProvider::defaultPrompt(OCRContentType type)
{
    switch (type) {
    case OCRContentType::interfaceText:
        return u"Extract all text from this image exactly as it appears, preserving the original layout and line breaks. "
               u"Output only the extracted text, with no commentary."_s;
    case OCRContentType::denseDocument:
        return u"Transcribe all text in this document image, preserving paragraph structure and reading order. "
               u"Output only the transcribed text, with no commentary."_s;
    case OCRContentType::code:
        return u"Output only the raw code shown in this image, exactly as written, with no explanation and no markdown "
               u"formatting."_s;
    }
    return {};
}

QString RemoteOCRProvider::resolvedPrompt(OCRContentType type) const
{
    if (m_model.prompt) {
        const QString prompt = m_model.prompt->trimmed();
        if (!prompt.isEmpty())
            return prompt;
    }
    return defaultPrompt(type);
}

std::optional<QByteArray> RemoteOCRProvider::jpegData(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    // JPEG has no alpha: transparent pixels are laid on white rather than black.
    if (!writer.write(opaqueOnWhite(image)) || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

QString RemoteOCRProvider::bodySnippet(const QByteArray& body, int limit)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(body.left(limit));
    if (decoder.hasError())
        return {};
    return text.trimmed();
}

QImage RemoteOCRProvider::makeProbeImage()
{
    QImage image(8, 8, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    return image;
}

QByteArray RemoteOCRProvider::requestBody(const QString& modelIdentifier, const QString& prompt, const QByteArray& jpeg)
{
    const QJsonObject text{{u"type"_s, u"text"_s}, {u"text"_s, prompt}};
    const QJsonObject image{
        {u"type"_s, u"image_url"_s},
        {u"image_url"_s, QJsonObject{{u"url"_s, u"data:image/jpeg;base64,"_s + QString::fromLatin1(jpeg.toBase64())}}},
    };
    const QJsonObject message{{u"role"_s, u"user"_s}, {u"content"_s, QJsonArray{text, image}}};
    const QJsonObject request{{u"model"_s, modelIdentifier}, {u"messages"_s, QJsonArray{message}}};
    return QJsonDocument(request).toJson(QJsonDocument::Compact);
}

namespace {

// The text of a message's "content": a string, or an array of parts whose "text" members are
// joined; absent or null is none. A value of another form is unreadable.
std::expected<std::optional<QString>, bool> contentText(const QJsonValue& content)
{
    if (content.isUndefined() || content.isNull())
        return std::optional<QString>();
    if (content.isString())
        return std::optional<QString>(content.toString());
    if (!content.isArray())
        return std::unexpected(false);
    QString joined;
    for (const QJsonValue& part : content.toArray()) {
        if (!part.isObject())
            return std::unexpected(false);
        const QJsonValue text = part.toObject().value(u"text"_s);
        if (text.isString())
            joined += text.toString();
        else if (!text.isUndefined() && !text.isNull())
            return std::unexpected(false);
    }
    return std::optional<QString>(joined);
}

}  // namespace

RemoteOCRProvider::TextOutcome RemoteOCRProvider::completionText(const URLResponse& response)
{
    const int status = response.statusCode;
    if (status == 401 || status == 403)
        return std::unexpected(RemoteOCRError::of(RemoteOCRError::Kind::unauthorized));
    if (status < 200 || status > 299)
        return std::unexpected(RemoteOCRError::httpStatus(status, bodySnippet(response.body, snippetLimit)));
    const auto invalid = std::unexpected(RemoteOCRError::of(RemoteOCRError::Kind::invalidResponse));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(response.body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return invalid;
    const QJsonValue choices = document.object().value(u"choices"_s);
    if (!choices.isArray())
        return invalid;
    std::optional<std::optional<QString>> first;
    for (const QJsonValue& choice : choices.toArray()) {
        const QJsonValue message = choice.toObject().value(u"message"_s);
        if (!choice.isObject() || !message.isObject())
            return invalid;
        const auto text = contentText(message.toObject().value(u"content"_s));
        if (!text)
            return invalid;
        if (!first)
            first = *text;
    }
    if (!first || !*first)
        return invalid;
    return **first;
}

void RemoteOCRProvider::performCompletion(const QImage& image, const QString& prompt, std::function<void(TextOutcome)> done) const
{
    const std::optional<QUrl> endpoint = endpointURL(m_model.baseURL);
    if (!endpoint)
        return done(std::unexpected(RemoteOCRError::of(RemoteOCRError::Kind::invalidBaseURL)));
    if (!isHttpURL(*endpoint))
        return done(std::unexpected(RemoteOCRError::of(RemoteOCRError::Kind::invalidBaseURL)));
    const std::optional<QByteArray> jpeg = jpegData(image);
    if (!jpeg)
        return done(std::unexpected(RemoteOCRError::of(RemoteOCRError::Kind::imageEncodingFailed)));

    URLRequest request;
    request.request.setUrl(*endpoint);
    request.request.setTransferTimeout(int(m_timeout * 1000));
    // A redirect could carry the screenshot and the key elsewhere: the 3xx answer is the result.
    request.request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.request.setRawHeader("Content-Type", "application/json");
    request.method = "POST";
    request.body = requestBody(m_model.modelIdentifier, prompt, *jpeg);

    URLSessionProtocol& session = m_session;
    m_keychain.readKey(m_model.id, [&session, request = std::move(request), done = std::move(done)](std::optional<QString> key) mutable {
        if (key && !key->isEmpty()) {
            if (!mayCarryKey(request.request.url()))
                return done(std::unexpected(RemoteOCRError::of(RemoteOCRError::Kind::insecureEndpoint)));
            request.request.setRawHeader("Authorization", "Bearer " + key->toUtf8());
        }
        session.data(request, [done = std::move(done)](URLSessionProtocol::Result result) {
            if (!result)
                return done(std::unexpected(RemoteOCRError::unreachable(result.error())));
            done(completionText(*result));
        });
    });
}

QFuture<OCRProvider::Outcome> RemoteOCRProvider::recognize(const OCRRequest& request)
{
    auto promise = std::make_shared<QPromise<Outcome>>();
    promise->start();
    QFuture<Outcome> future = promise->future();
    const QString profileID = m_model.id.toString(QUuid::WithoutBraces).toUpper();
    performCompletion(request.image, resolvedPrompt(request.contentType), [promise, profileID](TextOutcome text) {
        Outcome outcome = std::unexpected(OCRProviderError{RemoteOCRError::of(RemoteOCRError::Kind::invalidResponse).engineError()});
        if (!text)
            outcome = std::unexpected(OCRProviderError{text.error().engineError()});
        else if (!text->trimmed().isEmpty())
            outcome = OCRResult{.engine = OCREngine::remote, .profileID = profileID, .text = *text, .lines = {}, .averageConfidence = 1.0f};
        promise->addResult(std::move(outcome));
        promise->finish();
    });
    return future;
}

void RemoteOCRProvider::testConnection(std::function<void(ConnectionOutcome)> done) const
{
    QElapsedTimer clock;
    clock.start();
    const QImage probe = makeProbeImage();
    if (probe.isNull())
        return done(std::unexpected(RemoteOCRError::of(RemoteOCRError::Kind::imageEncodingFailed)));
    performCompletion(probe, resolvedPrompt(OCRContentType::interfaceText), [clock, done = std::move(done)](TextOutcome text) {
        if (!text)
            return done(std::unexpected(text.error()));
        done(double(clock.nsecsElapsed()) / 1e9);
    });
}
