#include "Features/Annotate/Services/AnnotateTextRecognizer.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

using namespace Qt::StringLiterals;

std::expected<QList<RecognizedTextObservation>, AnnotateTextRecognitionError>
UnavailableTextRecognizer::recognize(const QImage&, const AnnotateTextRecognitionRequest&) const
{
    if (m_logger && !m_logged.test_and_set())
        m_logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::annotate, u"Feature not available yet"_s,
                      {{u"feature"_s, u"Text recognition"_s}});
    return std::unexpected(AnnotateTextRecognitionError::unavailable);
}
