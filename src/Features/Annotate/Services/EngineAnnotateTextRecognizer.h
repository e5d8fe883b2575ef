#pragma once

#include "Features/Annotate/Services/AnnotateTextRecognizer.h"

class TextRecognitionEngine;

// The editor's line recogniser over the platform's text recognition engine: no recognition
// languages (the engine's default), the request's level, correction and smallest text height.
// A failure of the engine is logged (with a logger) and answered as `failed`.
class EngineAnnotateTextRecognizer final : public AnnotateTextRecognizer {
public:
    explicit EngineAnnotateTextRecognizer(const TextRecognitionEngine& engine, DiagnosticLogger* logger = nullptr)
        : m_engine(engine), m_logger(logger)
    {
    }
    std::expected<QList<RecognizedTextObservation>, AnnotateTextRecognitionError>
    recognize(const QImage& image, const AnnotateTextRecognitionRequest& request) const override;

private:
    const TextRecognitionEngine& m_engine;
    DiagnosticLogger* m_logger;
};
