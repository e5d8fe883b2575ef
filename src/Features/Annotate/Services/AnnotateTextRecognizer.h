#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <atomic>
#include <expected>
#include <functional>
#include <optional>

class DiagnosticLogger;

// What a line-level text recognition is asked for.
struct AnnotateTextRecognitionRequest {
    bool accurate = true;  // the accurate (slower) recognition level
    bool usesLanguageCorrection = false;
    double minimumTextHeight = 0.008;  // a fraction of the image height
};

// The best reading of one recognised line.
struct RecognizedTextCandidate {
    QString string;
    // The normalised box (see RecognizedTextObservation) of the characters [from, from + length)
    // of `string` (UTF-16 indexes); none when the recogniser cannot tell. Callable on any thread.
    std::function<std::optional<QRectF>(qsizetype from, qsizetype length)> boundingBox;
};

// One recognised line of text.
struct RecognizedTextObservation {
    // Normalised to the image: 0 … 1 on both axes, origin at the bottom-left corner, y up.
    QRectF boundingBox;
    double confidence = 0;  // 0 … 1
    std::optional<RecognizedTextCandidate> topCandidate;
};

enum class AnnotateTextRecognitionError {
    unavailable,  // this build has no text recognition
    failed,
};

// Recognises the lines of text of an image. Implementations hold no mutable state: recognize()
// blocks and may run on any thread, several at once.
class AnnotateTextRecognizer {
public:
    virtual ~AnnotateTextRecognizer() = default;
    // The observations in the recogniser's order.
    virtual std::expected<QList<RecognizedTextObservation>, AnnotateTextRecognitionError>
    recognize(const QImage& image, const AnnotateTextRecognitionRequest& request) const = 0;
};

// No text recognition in this build: every request answers `unavailable`. With a logger, the
// first request of the instance leaves one warning "Feature not available yet" (feature "Text
// recognition", category annotate).
class UnavailableTextRecognizer final : public AnnotateTextRecognizer {
public:
    explicit UnavailableTextRecognizer(DiagnosticLogger* logger = nullptr) : m_logger(logger) {}
    std::expected<QList<RecognizedTextObservation>, AnnotateTextRecognitionError>
    recognize(const QImage& image, const AnnotateTextRecognitionRequest& request) const override;

private:
    DiagnosticLogger* m_logger;
    mutable std::atomic_flag m_logged;
};
