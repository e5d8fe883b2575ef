#include "Features/Annotate/Services/AnnotateTextRecognizer.h"
#include "Features/Annotate/Services/AnnotateTextSnapDetector.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Features/Annotate/State/AnnotateStateDetachedTask.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

using namespace Qt::StringLiterals;

// The text-line profile of the effective image, read for highlighter snapping. GUI thread; the
// recognition runs on the global thread pool over a shared copy of the image.

void AnnotateState::prepareTextLineProfileIfNeeded()
{
    if (!m_isHighlighterTextSnappingEnabled || !hasImage())
        return;
    const std::optional<QImage> image = effectiveSourceImage();
    if (!image || image->isNull())
        return;
    const qint64 imageID = image->cacheKey();
    if (m_textLineProfileImageID == imageID)
        return;  // computed or being computed
    m_textLineProfile.reset();
    m_textLineProfileImageID = imageID;

    std::shared_ptr<const AnnotateTextRecognizer> recognizer = m_deps.textRecognizer;
    if (!recognizer)
        recognizer = std::make_shared<const UnavailableTextRecognizer>();
    runDetachedTask(
        this,
        [picture = *image, pointSize = image->deviceIndependentSize(), recognizer = std::move(recognizer)]() {
            return std::make_shared<const AnnotateTextLineProfile>(
                AnnotateTextSnapDetector::detectLines(picture, pointSize, *recognizer));
        },
        [imageID](AnnotateState& state, TextLineProfilePtr profile) {
            state.textLineProfileDidFinish(imageID, std::move(profile));
        });
}

void AnnotateState::textLineProfileDidFinish(qint64 imageID, TextLineProfilePtr profile)
{
    const std::optional<QImage> image = effectiveSourceImage();
    if (!image || image->cacheKey() != imageID || m_textLineProfileImageID != imageID)
        return;
    m_textLineProfile = std::move(profile);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, u"Text line profile computed"_s,
                      {{u"lines"_s, QString::number(m_textLineProfile->lines.size())}});
}
