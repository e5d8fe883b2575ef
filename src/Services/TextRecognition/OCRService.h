#pragma once

#include "Services/TextRecognition/OCRTypes.h"

#include <QFuture>
#include <QImage>
#include <QString>

#include <expected>
#include <optional>

class DiagnosticLogger;
class OCRKeychainStoring;
class TextRecognitionEngine;
class URLSessionProtocol;
class UserDefaults;

// The one entry for reading text out of an image: routes each request to the selected model
// (the on-device cascade or a custom remote model) and runs the on-device cascade.
class OCRService {
public:
    using Outcome = OCRProvider::Outcome;
    using TextOutcome = std::expected<QString, OCRProviderError>;
    using WarmUpOutcome = std::expected<void, OCRProviderError>;

    struct Dependencies {
        const TextRecognitionEngine& engine;
        DiagnosticLogger& logger;
        UserDefaults& defaults;        // CaptureSettingKeys::ocrSelectedModel, ocrCustomModels
        OCRKeychainStoring& keychain;  // the custom models' API keys
        URLSessionProtocol& urlSession;
    };

    explicit OCRService(Dependencies dependencies);

    // Over Tesseract, the program's log, settings, keychain and network session; never destroyed
    // (App's wiring builds it).
    static OCRService& shared();

    // --- Entry and routing (GUI thread) ---

    // Resolves the stored model selection anew and hands the request to its provider; the
    // provider's error is passed on unchanged.
    QFuture<Outcome> recognize(const OCRRequest& request);
    // The `text` of `recognize` for a request built from the arguments.
    QFuture<TextOutcome> recognizeText(const QImage& image, const std::optional<QString>& preferredLanguageIdentifier,
                                       OCRContentType contentType);

    // --- On-device cascade (any thread) ---

    // Runs the profile series on the global thread pool.
    QFuture<Outcome> recognizeWithVision(const OCRRequest& request) const;
    // The same on the calling thread.
    Outcome recognizeWithVisionBlocking(const OCRRequest& request) const;
    // One run on a small sample so that the engine loads its models; blocks.
    WarmUpOutcome warmUp(const std::optional<QString>& preferredLanguageIdentifier) const;

    const Dependencies& dependencies() const { return m_deps; }

private:
    Dependencies m_deps;
};
