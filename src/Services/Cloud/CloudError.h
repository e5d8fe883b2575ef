#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Why a cloud operation failed, with the user-facing text the catalogue gives for it.
struct CloudError {
    enum class Code { notConfigured, networkError, uploadFailed, deleteFailed, fileNotFound };

    Code code = Code::notConfigured;
    QString text;
    // The text of a wrapped lower-level error (a network error's own), when there is one.
    std::optional<QString> underlyingText;

    // No storage is set up (neither the hosted cloud nor a custom one).
    static CloudError notConfigured();
    // The request did not reach the provider or got no answer; `reason` is the network's text.
    static CloudError networkError(const QString& reason);
    // The provider answered an upload with an HTTP failure status.
    static CloudError uploadFailed(qint64 statusCode, const QString& message);
    // The local file to upload is gone; the text names its last path component.
    static CloudError fileNotFound(const QUrl& file);
    // The provider refused to delete a stored object; `response` is its answer's body.
    static CloudError deleteFailed(const QString& response);

    QString description() const { return text; }
    QString domain() const { return QStringLiteral("CloudError"); }
    std::optional<QString> underlying() const { return underlyingText; }
};
