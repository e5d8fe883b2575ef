#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// One user-defined remote recognition model. Its API key lives in the keychain under the model's id
// (OCRKeychainStore), never here.
//
// JSON form: an object with "id" (UUID text), "name", "baseURL", "modelIdentifier", "prompt" (left
// out when none), "hasAPIKey", "createdAt" and "updatedAt" (seconds since 1 January 2001 00:00 UTC).
struct CustomOCRModel {
    QUuid id;
    QString name;
    QString baseURL;
    QString modelIdentifier;
    std::optional<QString> prompt;
    bool hasAPIKey = false;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const CustomOCRModel&) const = default;

    // Compact JSON with the members in ascending name order and "/" written as "\/".
    static QByteArray encodeList(const QList<CustomOCRModel>& models);
    // A JSON array of model objects: "id" (a UUID), "name", "baseURL" and "modelIdentifier" are
    // required texts; "prompt" may be absent, "hasAPIKey" absent is false, absent dates are `now`.
    // None for anything else.
    static std::optional<QList<CustomOCRModel>> decodeList(const QByteArray& json, const QDateTime& now);

    // Trimmed, a URL with an http or https scheme (any case) and a host; the path is not examined.
    static bool isValidBaseURL(const QString& text);

    // Where a model's requests, and so its API key, go: scheme and host in lower case, and the
    // port (the scheme's default when none is written).
    struct Origin {
        QString scheme;
        QString host;
        int port = -1;
        bool operator==(const Origin&) const = default;
    };
    static Origin originOf(const QString& baseURL);
};

// Which model text recognition uses: the built-in engine, or one custom model.
struct OCRModelSelection {
    std::optional<QUuid> customModel;   // none: the built-in engine

    static OCRModelSelection builtIn() { return {}; }
    static OCRModelSelection custom(const QUuid& id) { return {id}; }

    // "builtin", or "custom:" and the UUID.
    QString persistedValue() const;
    // "custom:" and a valid UUID is that model; every other text is the built-in engine.
    static OCRModelSelection fromPersistedValue(const QString& text);

    bool operator==(const OCRModelSelection&) const = default;
};
