#include "Features/Recording/RecordingAfterCaptureHandOff.h"

#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MediaAnalysis/GIFConverter.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

using namespace Qt::StringLiterals;

RecordingAfterCaptureHandOff::RecordingAfterCaptureHandOff(Dependencies dependencies, QString videoPath, RecordingOutputMode outputMode,
                                                           std::function<void()> onFinished)
    : d(std::move(dependencies)), m_videoPath(std::move(videoPath)), m_outputMode(outputMode), m_onFinished(std::move(onFinished))
{
}

RecordingAfterCaptureHandOff::~RecordingAfterCaptureHandOff() = default;

void RecordingAfterCaptureHandOff::show()
{
    if (m_shown || m_finished)
        return;
    m_shown = true;
    if (m_outputMode != RecordingOutputMode::gif) {
        handOn(m_videoPath);
        return;
    }
    QPointer<RecordingAfterCaptureHandOff> self(this);
    m_conversion = d.gifConverter.convert(
        m_videoPath, GIFConverter::Options{}, {},
        [self](std::expected<QString, GIFConversionError> converted) {
            if (!self || self->m_finished)
                return;
            if (converted) {
                // The GIF is the recording now.
                if (!QFile::remove(self->m_videoPath))
                    self->d.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::recording, u"Failed to delete GIF source video"_s,
                                       {{u"file"_s, QFileInfo(self->m_videoPath).fileName()}});
                self->handOn(*converted);
                return;
            }
            if (converted.error().code == GIFConversionError::Code::cancelled) {
                self->d.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"GIF conversion cancelled"_s);
                self->finish();
                return;
            }
            self->d.logger.logError(DiagnosticLogCategory::recording, converted.error(), u"GIF conversion failed"_s);
            if (self->d.showToast)
                self->d.showToast(converted.error().description(), AppToastStyle::error, 4);
            // Nothing of the recording is lost: the video goes on in its place.
            self->handOn(self->m_videoPath);
        },
        this);
}

void RecordingAfterCaptureHandOff::handOn(const QString& path)
{
    QPointer<RecordingAfterCaptureHandOff> self(this);
    d.handleCapture(path, [self] {
        if (self)
            self->finish();
    });
}

void RecordingAfterCaptureHandOff::close()
{
    m_conversion.reset();
    finish();
}

void RecordingAfterCaptureHandOff::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (auto finished = std::exchange(m_onFinished, nullptr))
        finished();
}
