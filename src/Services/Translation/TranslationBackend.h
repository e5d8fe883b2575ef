#pragma once

#include <QFuture>
#include <QList>
#include <QString>

#include <expected>

// One text to translate and the caller's name for it.
struct TranslationRequest {
    QString text;
    QString clientIdentifier;

    bool operator==(const TranslationRequest&) const = default;
};

struct TranslationResponse {
    QString clientIdentifier;
    QString targetText;

    bool operator==(const TranslationResponse&) const = default;
};

// What a back end knows of a language pair.
enum class TranslationPairStatus {
    installed,  // translates now
    supported,  // translates once its language data is installed
    unsupported,
};

struct TranslationError {
    enum class Code {
        nothingToTranslate,        // no request has text
        unableToIdentifyLanguage,  // the source language could not be told
        unsupportedPair,           // no installed translator for the pair
        insecureEndpoint,          // the endpoint is neither https nor http to this computer
        redirected,                // the endpoint answered with a redirect, which is not followed
        rejected,                  // the endpoint refused the request (4xx)
        serverFailed,              // the endpoint failed (5xx or another status)
        malformedResponse,         // the answer could not be read
        transportFailed,           // no answer
        keyUnreadable,             // the keychain could not give the server's API key
        translatorFailed,          // the local translator failed or timed out
    };

    TranslationError(Code code = Code::translatorFailed, int httpStatus = 0, QString detail = {})
        : code(code), httpStatus(httpStatus), detail(std::move(detail))
    {
    }

    Code code;
    int httpStatus;
    QString detail;  // never holds the text or a key

    QString description() const;
    bool operator==(const TranslationError&) const = default;
};

// Translates batches of texts into a target language, the source identified by the back end.
// Every call returns at once; the work runs off the GUI thread or in the network session, and the
// future finishes once. Continue with `.then(context, …)` to get the answer on the context's thread.
class TranslationBackend {
public:
    using Outcome = std::expected<QList<TranslationResponse>, TranslationError>;
    using AvailabilityOutcome = std::expected<TranslationPairStatus, TranslationError>;

    virtual ~TranslationBackend() = default;

    // The process's back end (the user's endpoint, else Apertium), or none when neither is
    // there; chosen at first use, never destroyed (App's wiring builds it). GUI thread.
    static TranslationBackend* shared();

    // The status of the pair of language identifiers ("en", "zh-Hans", "pt-BR", ...).
    virtual QFuture<AvailabilityOutcome> availability(const QString& source, const QString& target) = 0;
    // One response for each request with text, in request order; blank requests get none.
    virtual QFuture<Outcome> translate(const QList<TranslationRequest>& requests, const QString& target) = 0;
};

// The requests that hold more than white space, in order.
QList<TranslationRequest> requestsWithText(const QList<TranslationRequest>& requests);
