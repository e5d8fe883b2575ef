#pragma once

#include "Services/Translation/TranslationBackend.h"

#include <QUrl>

#include <functional>

class DominantLanguageDetector;
class Keychain;
class URLSessionProtocol;

// Translation by the user's LibreTranslate server: "POST /translate" with the batch as one JSON
// array, "GET /languages" for the pairs. Its API key is read from the keychain at each call and
// is never logged or stored elsewhere. Only https, or http to this computer, is used; redirects
// are not followed. GUI thread (the network session's).
class EndpointTranslationBackend final : public TranslationBackend {
public:
    static constexpr auto keychainService = "com.vuro.dadevoviza.translate";
    static constexpr auto keychainAccount = "apiKey";

    EndpointTranslationBackend(QUrl endpoint, URLSessionProtocol& session, Keychain& keychain,
                               const DominantLanguageDetector& detector);

    // A pair the server lists is installed: it needs no download.
    QFuture<AvailabilityOutcome> availability(const QString& source, const QString& target) override;
    QFuture<Outcome> translate(const QList<TranslationRequest>& requests, const QString& target) override;

    // True for https, and for http to a loopback host.
    static bool isAllowedEndpoint(const QUrl& endpoint);

private:
    QUrl urlFor(const QString& path) const;
    // Runs `next` with the stored key (empty when none is stored), or with the keychain's error.
    void withKey(std::function<void(std::expected<QString, TranslationError>)> next);

    QUrl m_endpoint;
    URLSessionProtocol& m_session;
    Keychain& m_keychain;
    const DominantLanguageDetector& m_detector;
};
