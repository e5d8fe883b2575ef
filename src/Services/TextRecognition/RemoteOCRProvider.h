#pragma once

#include "Services/Network/URLSessionProtocol.h"
#include "Services/TextRecognition/CustomOCRModel.h"
#include "Services/TextRecognition/OCRTypes.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <optional>

class OCRKeychainStoring;

// The failures of a custom remote recognition model, with their user-facing description.
struct RemoteOCRError {
    enum class Kind { httpStatus, unreachable, invalidBaseURL, imageEncodingFailed, unauthorized, invalidResponse, insecureEndpoint };

    Kind kind = Kind::invalidResponse;
    int statusCode = 0;   // httpStatus
    QString snippet;      // httpStatus: the start of the body, trimmed; "" when none or not UTF-8
    URLSessionError::Code transport = URLSessionError::Code::transportFailed;  // unreachable
    QString transportDescription;                                              // unreachable

    static RemoteOCRError of(Kind kind)
    {
        RemoteOCRError error;
        error.kind = kind;
        return error;
    }
    static RemoteOCRError httpStatus(int code, QString snippet);
    static RemoteOCRError unreachable(const URLSessionError& error);

    QString description() const;
    // As the recognition service passes provider errors on: domain "RemoteOCRError", the case's
    // number as the code.
    OCREngineError engineError() const;

    bool operator==(const RemoteOCRError&) const = default;
};

// Recognition by a user-configured chat-completions endpoint: the image goes as a JPEG data URL
// with an instruction chosen by content type; the reply's text is the result.
//
// The API key goes only to an https endpoint or to plain http on this computer (127.0.0.0/8, ::1,
// localhost): a request that would carry it elsewhere is not sent (insecureEndpoint); plain http
// elsewhere works without a key. Redirects are not followed (a 3xx answer is an httpStatus error),
// so nothing reaches another origin. Neither the key nor the body is logged.
class RemoteOCRProvider final : public OCRProvider {
public:
    using TextOutcome = std::expected<QString, RemoteOCRError>;
    using ConnectionOutcome = std::expected<double, RemoteOCRError>;  // elapsed seconds

    static constexpr double defaultTimeout = 60.0;
    static constexpr int snippetLimit = 200;

    RemoteOCRProvider(CustomOCRModel model, OCRKeychainStoring& keychain, URLSessionProtocol& session,
                      double timeout = defaultTimeout);

    OCREngine engine() const override { return OCREngine::remote; }
    // Answers on the session's thread; the provider may be destroyed before the answer.
    QFuture<Outcome> recognize(const OCRRequest& request) override;
    // Sends an 8 × 8 white probe with the interface-text instruction; any successful reply counts.
    void testConnection(std::function<void(ConnectionOutcome)> done) const;

    // The base URL trimmed, trailing slashes dropped, then "/v1/chat/completions" (or only
    // "/chat/completions" after "/v1") appended unless it already ends with "/chat/completions".
    static std::optional<QUrl> endpointURL(const QString& baseURL);
    // Where an API key may go: https, or http to a loopback host.
    static bool mayCarryKey(const QUrl& url);
    static QString defaultPrompt(OCRContentType type);
    // The model's own prompt when it is not blank (trimmed), else the content type's.
    QString resolvedPrompt(OCRContentType type) const;
    // JPEG at quality 90; none when the image cannot be encoded.
    static std::optional<QByteArray> jpegData(const QImage& image);
    // The first `limit` bytes as UTF-8, trimmed; "" when they are not valid UTF-8.
    static QString bodySnippet(const QByteArray& body, int limit);
    static QImage makeProbeImage();
    // The chat-completions request body with one user message: the prompt, then the data URL.
    static QByteArray requestBody(const QString& modelIdentifier, const QString& prompt, const QByteArray& jpeg);
    // The first choice's text of a 2xx reply; 401 and 403 unauthorized; other statuses httpStatus.
    static TextOutcome completionText(const URLResponse& response);

    const CustomOCRModel& model() const { return m_model; }

private:
    // Builds and sends one completion; answers on the session's thread.
    void performCompletion(const QImage& image, const QString& prompt, std::function<void(TextOutcome)> done) const;

    CustomOCRModel m_model;
    OCRKeychainStoring& m_keychain;
    URLSessionProtocol& m_session;
    double m_timeout;
};
