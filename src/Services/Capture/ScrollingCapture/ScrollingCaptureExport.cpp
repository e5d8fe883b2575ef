#include "Services/Capture/ScrollingCapture/ScrollingCaptureExport.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Result = ScrollingCaptureExportResult;
using Kind = ScrollingCaptureExportResult::Kind;

Result succeeded(QString reason, std::function<void()> afterSessionEnd = {})
{
    return {Kind::succeeded, std::move(reason), std::move(afterSessionEnd)};
}

const Result failed{Kind::failed, {}, {}};
const Result returnedQuietly{Kind::returnedQuietly, {}, {}};

}  // namespace

ScrollingCaptureExport::ScrollingCaptureExport(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

bool ScrollingCaptureExport::ensureCloudConfigured()
{
    return m_deps.ensureCloudConfigured && m_deps.ensureCloudConfigured();
}

MainTask<ScrollingCaptureExportResult> ScrollingCaptureExport::run(QImage image, ScrollingCaptureCompletionAction action,
                                                                   double scaleFactor, ImageFormat format, CaptureContext context)
{
    const auto playSound = [this] {
        if (m_deps.playCaptureSound)
            m_deps.playCaptureSound();
    };
    switch (action) {
    case ScrollingCaptureCompletionAction::copyToClipboard: {
        if (!m_deps.copyBitmap)
            co_return failed;
        const bool copied = co_await mainTaskCallback<bool>(
            [&](std::function<void(bool)> done) { m_deps.copyBitmap(image, scaleFactor, std::move(done)); });
        if (mainTaskIsCancelled())
            co_return returnedQuietly;
        if (!copied)
            co_return failed;
        playSound();
        co_return succeeded(u"copied"_s);
    }
    case ScrollingCaptureCompletionAction::download: {
        if (!m_deps.download)
            co_return failed;
        const bool saved = co_await mainTaskCallback<bool>([&](std::function<void(bool)> done) {
            m_deps.download(image, scaleFactor, format, context, std::move(done));
        });
        if (mainTaskIsCancelled() || !saved)
            co_return returnedQuietly;
        co_return succeeded(u"downloaded"_s);
    }
    case ScrollingCaptureCompletionAction::uploadToCloud: {
        if (!m_deps.saveForCloudUpload || !m_deps.uploadAndCopyLink)
            co_return failed;
        const std::optional<QString> file = co_await mainTaskCallback<std::optional<QString>>(
            [&](std::function<void(std::optional<QString>)> done) {
                m_deps.saveForCloudUpload(image, scaleFactor, format, context, std::move(done));
            });
        if (mainTaskIsCancelled() || !file)
            co_return returnedQuietly;
        playSound();
        // Holds the file and the handler only: it runs after the session is gone.
        co_return succeeded(u"uploaded"_s, [upload = m_deps.uploadAndCopyLink, path = *file] { upload(path); });
    }
    case ScrollingCaptureCompletionAction::edit: {
        if (!m_deps.saveToTemporaryCaptures || !m_deps.openInEditor)
            co_return failed;
        // Always a PNG, with no file-name context: a working copy for the editor, not a new capture.
        const std::expected<QString, CaptureError> file = co_await mainTaskCallback<std::expected<QString, CaptureError>>(
            [&](std::function<void(std::expected<QString, CaptureError>)> done) {
                m_deps.saveToTemporaryCaptures(image, ImageFormat::png(), scaleFactor, CaptureContext{}, std::move(done));
            });
        if (mainTaskIsCancelled())
            co_return returnedQuietly;
        if (!file)
            co_return failed;
        co_return succeeded(u"edit"_s, [open = m_deps.openInEditor, path = *file] { open(path); });
    }
    }
    co_return failed;
}
