#pragma once

#include <QFuture>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <expected>
#include <optional>
#include <variant>

// What kind of text a recognition request expects.
enum class OCRContentType { interfaceText, denseDocument, code };

// Which engine produced a result.
enum class OCREngine { vision, remote };

// The case name; `fromRawValue` accepts exactly these names (letter case included).
QString rawValue(OCRContentType type);
QString rawValue(OCREngine engine);
std::optional<OCRContentType> ocrContentTypeFromRawValue(const QString& text);
std::optional<OCREngine> ocrEngineFromRawValue(const QString& text);

// One recognition request.
struct OCRRequest {
    QImage image;
    // The user's interface language ("en", "vi", "zh-Hans"); none or "" is no preference.
    std::optional<QString> preferredLanguageIdentifier;
    OCRContentType contentType = OCRContentType::interfaceText;
};

// One recognised line.
struct OCRTextLine {
    QString text;            // as the engine returned it, not trimmed
    float confidence = 0;    // 0 to 1
    // Normalised image coordinates: the unit square, origin at the image's lower-left corner, y up.
    QRectF boundingBox;

    bool operator==(const OCRTextLine&) const = default;
};

// The outcome of one successful recognition.
struct OCRResult {
    OCREngine engine = OCREngine::vision;
    // On-device: the recognition profile of the returned run; remote: the custom model's UUID text.
    QString profileID;
    QString text;
    QList<OCRTextLine> lines;      // reading order; empty for remote results
    float averageConfidence = 0;   // remote results: 1

    // Every link the link data detector finds in `text`, in text order; repeats and every scheme kept.
    QList<QUrl> detectedURLs() const;

    bool operator==(const OCRResult&) const = default;
};

// An error reported by a recognition engine, passed on as it came.
struct OCREngineError {
    QString domain;
    int code = 0;
    QString description;   // user-facing

    bool operator==(const OCREngineError&) const = default;
};

// The failures of the text recognition service, with their user-facing description.
class OCRError {
public:
    enum class Kind { recognitionFailed, imageConversionFailed, noTextFound };

    static OCRError recognitionFailed(OCREngineError underlying) { return OCRError(Kind::recognitionFailed, std::move(underlying)); }
    static OCRError imageConversionFailed() { return OCRError(Kind::imageConversionFailed, {}); }
    static OCRError noTextFound() { return OCRError(Kind::noTextFound, {}); }

    Kind kind() const { return m_kind; }
    // The wrapped engine error of `recognitionFailed`.
    const std::optional<OCREngineError>& underlying() const { return m_underlying; }
    // Localized at the time of the call.
    QString description() const;

    bool operator==(const OCRError&) const = default;

private:
    OCRError(Kind kind, std::optional<OCREngineError> underlying) : m_kind(kind), m_underlying(std::move(underlying)) {}

    Kind m_kind;
    std::optional<OCREngineError> m_underlying;
};

// A failure of a recognition provider: the service's own error, or the provider's error unchanged
// (the remote provider's errors reach callers as their description).
struct OCRProviderError {
    std::variant<OCRError, OCREngineError> error;

    QString description() const;
    bool operator==(const OCRProviderError&) const = default;
};

// A recognition engine: the on-device one or a user-configured remote model.
class OCRProvider {
public:
    using Outcome = std::expected<OCRResult, OCRProviderError>;

    virtual ~OCRProvider() = default;
    virtual OCREngine engine() const = 0;
    virtual QFuture<Outcome> recognize(const OCRRequest& request) = 0;
};
