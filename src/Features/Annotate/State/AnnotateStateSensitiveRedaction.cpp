#include "Features/Annotate/Services/AnnotateTextRecognizer.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Features/Annotate/State/AnnotateStateDetachedTask.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/L10nAnnotate.h"
#include "Shared/Localization/L10nCapture.h"
#include "Shared/Localization/L10nCommon.h"

using namespace Qt::StringLiterals;

// The automatic redaction of sensitive text. GUI thread; the recognition runs on the global
// thread pool over a copy of the effective image.

namespace {

using Recognition = std::expected<QList<RecognizedTextObservation>, AnnotateTextRecognitionError>;

// What the user reads when the scan could not run.
QString failureDescription(AnnotateTextRecognitionError error)
{
    switch (error) {
    case AnnotateTextRecognitionError::unavailable:
        return L10n::Common::featureNotAvailableYet(u"Text recognition"_s);
    case AnnotateTextRecognitionError::failed:
        break;
    }
    return L10n::OCR::recognitionFailed(L10n::AnnotateUI::autoRedactSensitiveData());
}

constexpr double kOutcomeSeconds = 2.5;

} // namespace

void AnnotateState::autoRedactSensitiveData()
{
    if (m_isSensitiveRedactionScanning)
        return;
    const auto toast = [this](const QString& message, AppToastStyle style, AppToastIconMode icon, std::optional<double> seconds) {
        if (m_deps.showToast)
            m_deps.showToast(message, style, AppToastPosition::bottomCenter, seconds, AppToastVariant::regular, icon);
    };
    const std::optional<QImage> image = hasImage() ? effectiveSourceImage() : std::nullopt;
    if (!image || image->isNull()) {
        toast(L10n::AnnotateUI::autoRedactionImageUnavailable(), AppToastStyle::warning, AppToastIconMode::symbol, kOutcomeSeconds);
        return;
    }
    commitTextEditing();
    const QUuid operationID = QUuid::createUuid();
    setActiveSensitiveRedactionOperationID(operationID);
    setIsSensitiveRedactionScanning(true);
    toast(L10n::AnnotateUI::autoRedactionScanning(), AppToastStyle::info, AppToastIconMode::spinner, std::nullopt);

    std::shared_ptr<const AnnotateTextRecognizer> recognizer = m_deps.textRecognizer;
    if (!recognizer)
        recognizer = std::make_shared<const UnavailableTextRecognizer>();
    runDetachedTask(
        this,
        [picture = *image, recognizer = std::move(recognizer)]() -> Recognition {
            return recognizer->recognize(picture, AnnotateTextRecognitionRequest{.accurate = true, .usesLanguageCorrection = false});
        },
        [operationID, toast](AnnotateState& state, Recognition recognition) {
            if (state.activeSensitiveRedactionOperationID() != operationID)
                return;
            state.setActiveSensitiveRedactionOperationID(std::nullopt);
            state.setIsSensitiveRedactionScanning(false);
            if (!recognition) {
                const QString description = failureDescription(recognition.error());
                state.m_deps.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::annotate, u"Sensitive data scan failed"_s,
                                        {{u"error"_s, description}});
                toast(description, AppToastStyle::error, AppToastIconMode::symbol, kOutcomeSeconds);
                return;
            }
            if (recognition->isEmpty()) {
                toast(L10n::AnnotateUI::autoRedactionNoMatches(), AppToastStyle::info, AppToastIconMode::symbol, kOutcomeSeconds);
                return;
            }
            // Text was found, but no sensitive-data detector is built in yet to tell what to cover.
            const QString feature = L10n::AnnotateUI::autoRedactSensitiveData();
            state.m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::annotate, u"Feature not available yet"_s,
                                    {{u"feature"_s, feature}});
            toast(L10n::Common::featureNotAvailableYet(feature), AppToastStyle::warning, AppToastIconMode::symbol, kOutcomeSeconds);
        });
}
