#include "Features/Annotate/Services/EngineAnnotateTextRecognizer.h"

#include "Platform/Text/TextRecognitionEngine.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

using namespace Qt::StringLiterals;

namespace {

// The union of the boxes of [from, from + length); none outside the reading or without boxes.
std::optional<QRectF> rangeBox(const QList<QRectF>& boxes, qsizetype from, qsizetype length)
{
    if (from < 0 || length <= 0 || from > boxes.size() - length)
        return std::nullopt;
    QRectF united = boxes[from];
    for (qsizetype i = from + 1; i < from + length; ++i)
        united |= boxes[i];
    return united;
}

}  // namespace

std::expected<QList<RecognizedTextObservation>, AnnotateTextRecognitionError>
EngineAnnotateTextRecognizer::recognize(const QImage& image, const AnnotateTextRecognitionRequest& request) const
{
    TextRecognitionSettings settings;
    settings.usesLanguageCorrection = request.usesLanguageCorrection;
    settings.minimumTextHeight = float(request.minimumTextHeight);
    settings.accurate = request.accurate;
    auto lines = m_engine.recognize(image, settings);
    if (!lines) {
        if (m_logger)
            m_logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::annotate, u"Text recognition failed"_s,
                          {{u"domain"_s, lines.error().domain},
                           {u"code"_s, QString::number(lines.error().code)},
                           {u"error"_s, lines.error().description}});
        return std::unexpected(AnnotateTextRecognitionError::failed);
    }
    QList<RecognizedTextObservation> observations;
    observations.reserve(lines->size());
    for (TextRecognitionLine& line : *lines) {
        RecognizedTextObservation observation{line.boundingBox, line.confidence, std::nullopt};
        if (!line.readings.isEmpty()) {
            // The boxes belong to the first reading only.
            observation.topCandidate = RecognizedTextCandidate{
                line.readings.first().string,
                [boxes = std::move(line.characterBoxes)](qsizetype from, qsizetype length) { return rangeBox(boxes, from, length); }};
        }
        observations.append(std::move(observation));
    }
    return observations;
}
