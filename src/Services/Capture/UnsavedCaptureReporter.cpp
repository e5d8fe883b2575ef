#include "Services/Capture/UnsavedCaptureReporter.h"

#include "Shared/Localization/Texts/ScreenCapture.h"

#include <QDir>
#include <QFileInfo>

void UnsavedCaptureReporter::report(const UnsavedCapture& capture) const
{
    // Asked before the toast shows, which is a window of ours too.
    const bool seen = m_deps.isOwnWindowVisible && m_deps.isOwnWindowVisible();
    const bool copied = m_deps.copyImage && !capture.image.isNull() && m_deps.copyImage(capture.image);
    const QString text = message(capture, copied);
    if (m_deps.showErrorToast)
        m_deps.showErrorToast(text, capture.keptAt);
    if (!seen && m_deps.postNotification)
        m_deps.postNotification(L10n::ScreenCapture::unsavedCaptureTitle(), text);
}

QString UnsavedCaptureReporter::message(const UnsavedCapture& capture, bool copiedToClipboard)
{
    const QString reason = capture.error.description();
    if (capture.keptAt) {
        const QString path = QDir::toNativeSeparators(QFileInfo(*capture.keptAt).absoluteFilePath());
        return copiedToClipboard ? L10n::ScreenCapture::unsavedCaptureKeptAndCopied(reason, path)
                                 : L10n::ScreenCapture::unsavedCaptureKeptAsTemporaryFile(reason, path);
    }
    if (copiedToClipboard)
        return L10n::ScreenCapture::unsavedCaptureCopiedToClipboard(reason);
    return reason;
}
