#pragma once

#include <QString>

#include <optional>

// The kind of a QR code's text payload.
struct QRPayloadClassification {
    enum class Kind { webURL, urlScheme, plainText };

    Kind kind = Kind::plainText;
    // Lower case: "http" or "https" for webURL, any other scheme for urlScheme; empty for plainText.
    QString scheme;
    // webURL only: the lower-cased host, none when the address has none.
    std::optional<QString> host;

    static QRPayloadClassification webURL(QString scheme, std::optional<QString> host);
    static QRPayloadClassification urlScheme(QString scheme);
    static QRPayloadClassification plainText();

    // For the log: "web-url-https", "scheme-mailto", "plain-text"; never the host.
    QString diagnosticName() const;

    bool operator==(const QRPayloadClassification&) const = default;
};
