#pragma once

#include <QString>
#include <QUrl>

#include <optional>

struct URLSessionError;

// Why a cloud operation failed, with the user-facing text the catalogue gives for it. Every place
// that shows a cloud failure shows description(); nothing reads the text to decide.
struct CloudError {
    enum class Code {
        uploadFailed,
        networkError,
        fileNotFound,
        signingFailed,
        keychainError,
        notConfigured,
        invalidCredentials,
        invalidResponse,
        fileTooLarge,
        unsupportedFileType,
        quotaExceeded,
        rateLimited,
    };

    Code code = Code::notConfigured;
    QString text;
    // uploadFailed: the HTTP status and the message (a reply body or an operation's fixed text).
    int statusCode = 0;
    QString message;
    // networkError: the transport's own text; signingFailed, keychainError: the reason.
    std::optional<QString> underlyingText;
    // networkError: the transport ended because the operation was cancelled.
    bool cancelled = false;

    // Any request to a storage service answered with a status the operation does not accept.
    static CloudError uploadFailed(int statusCode, const QString& message);
    // The transport of a request failed; `reason` is the transport's text.
    static CloudError networkError(const QString& reason);
    static CloudError networkError(const URLSessionError& error);
    // The local file to upload is gone; the text names its last path component only.
    static CloudError fileNotFound(const QUrl& file);
    static CloudError signingFailed(const QString& reason);
    static CloudError keychainError(const QString& reason);
    static CloudError notConfigured();
    static CloudError invalidCredentials();
    static CloudError invalidResponse();
    static CloudError fileTooLarge();
    static CloudError unsupportedFileType();
    static CloudError quotaExceeded();
    static CloudError rateLimited();

    QString description() const { return text; }
    QString domain() const { return QStringLiteral("CloudError"); }
    std::optional<QString> underlying() const { return underlyingText; }
    bool operator==(const CloudError&) const = default;
};
