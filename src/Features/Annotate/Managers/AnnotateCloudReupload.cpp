#include "Features/Annotate/Managers/AnnotateCloudReupload.h"

#include "Features/Annotate/Components/AnnotateEditorCloudUpload.h"
#include "Features/Annotate/Managers/AnnotateEditorOutputContext.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Services/FileAccess/ScopedAccess.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace AnnotateOutputSteps;

namespace {

QString modeName(bool copy)
{
    return copy ? u"copy"_s : u"save"_s;
}

// The edits as a file of the source's name and format in a folder of its own in the user's own
// temporary folder, for an upload that leaves the source file alone.
std::expected<QString, QString> writeHandedOverCopy(const AnnotateEditorOutputContext& context, const QImage& image,
                                                    const QString& sourcePath)
{
    const std::expected<QString, QString> root = context.privateFolder ? context.privateFolder()
                                                                       : std::unexpected(u"no private folder"_s);
    if (!root)
        return root;
    const auto copy = AnnotateExporter::writePrivateCopy(image, sourcePath, *root, context.logger);
    if (!copy)
        return std::unexpected(copy.error().underlying().value_or(copy.error().description()));
    return *copy;
}

}  // namespace

AnnotateCloudReupload::AnnotateCloudReupload(const AnnotateEditorOutputContext& context) : m_context(context) { }

AnnotateCloudReupload::~AnnotateCloudReupload()
{
    *m_alive = false;
}

void AnnotateCloudReupload::performCloudReUploadAndClose()
{
    reupload(Mode::save);
}

void AnnotateCloudReupload::performCloudReUploadCopyAndClose()
{
    reupload(Mode::copy);
}

void AnnotateCloudReupload::reupload(Mode mode)
{
    const AnnotateEditorOutputContext& context = m_context;
    AnnotateState& state = context.state;
    const std::optional<QString> path = state.sourcePath();
    if (!path)
        return;
    const AnnotateSessionSnapshot session = context.makeSessionSnapshot ? context.makeSessionSnapshot() : nullptr;
    const std::optional<QImage> image = context.render();
    // Only a file that holds the edits is uploaded: otherwise the new link would show the old
    // picture. The user is told and the window stays. A copy of a picture of the user's own
    // uploads a private copy of the edits and leaves the file alone.
    std::optional<QString> handedOver;
    if (mode == Mode::copy && !handOverRewritesSource(context)) {
        const std::expected<QString, QString> copy = image ? writeHandedOverCopy(context, *image, *path)
                                                           : std::unexpected(u"render returned nil"_s);
        if (!copy) {
            context.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::cloud,
                               u"Annotate cloud re-upload skipped; the private copy failed"_s, {{u"reason"_s, copy.error()}});
            showRenderFailedAlert(context);
            return;
        }
        handedOver = *copy;
    } else {
        if (!writeEditsToSource(context, image))
            return;
        // The file holds the edits now: so do the card's cached session and the stored one, which a
        // reopened editor takes.
        if (context.saveSessionCache)
            context.saveSessionCache(session);
        if (session && context.persistCommittedSession)
            context.persistCommittedSession(session, *path);
    }

    const std::optional<QString> oldKey = state.cloudKey();
    const QString fileName = QFileInfo(*path).fileName();
    const QString uploaded = handedOver.value_or(*path);
    // The private copy goes with the upload's end.
    const auto removeCopy = [handedOver] {
        if (handedOver)
            QDir(QFileInfo(*handedOver).absolutePath()).removeRecursively();
    };
    auto access = std::make_shared<ScopedAccess>(context.fileAccess.beginAccessingURL(uploaded));
    context.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Annotate cloud re-upload started"_s,
                       {{u"fileName"_s, fileName}, {u"mode"_s, modeName(mode == Mode::copy)}});
    m_isUploading = true;
    context.cloud.upload(uploaded, std::nullopt, std::nullopt,
                         [this, alive = std::weak_ptr<bool>(m_alive), access, mode, path = *path, oldKey, removeCopy,
                          image = *image](std::expected<CloudUploadResult, CloudError> result) {
                             removeCopy();
                             if (alive.expired()) {
                                 access->stop();
                                 return;
                             }
                             m_isUploading = false;
                             if (result) {
                                 uploadSucceeded(mode, path, oldKey, image, *result);
                                 access->stop();
                             } else {
                                 access->stop();
                                 uploadFailed(mode, path, image, result.error());
                             }
                         });
}

void AnnotateCloudReupload::uploadSucceeded(Mode mode, const QString& path, const std::optional<QString>& oldKey,
                                            const QImage& image, const CloudUploadResult& result)
{
    const AnnotateEditorOutputContext& context = m_context;
    AnnotateState& state = context.state;
    if (oldKey)
        removeReplacedCloudObject(context.cloud, *oldKey, context.logger);
    state.setCloudURL(result.publicURL);
    state.setCloudKey(result.key);
    state.markAsSaved();
    state.setIsCloudStale(false);
    if (const std::optional<QUuid> id = context.quickAccessItemId()) {
        if (context.quickAccess.updateItemThumbnail)
            context.quickAccess.updateItemThumbnail(*id, image);
        if (context.quickAccess.setCloudURL)
            context.quickAccess.setCloudURL(*id, result.publicURL, result.key);
    }
    if (context.copyText)
        context.copyText(result.publicURL.toString(QUrl::FullyEncoded));
    if (context.playSound)
        context.playSound(u"Pop");
    context.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Annotate cloud re-upload completed"_s,
                       {{u"fileName"_s, QFileInfo(path).fileName()}, {u"mode"_s, modeName(mode == Mode::copy)}});
    if (context.forceClose)
        context.forceClose();
}

void AnnotateCloudReupload::uploadFailed(Mode mode, const QString& path, const QImage& image, const CloudError& error)
{
    const AnnotateEditorOutputContext& context = m_context;
    AnnotateState& state = context.state;
    const bool copy = mode == Mode::copy;
    context.logger.logError(DiagnosticLogCategory::cloud, error,
                            copy ? u"Annotate cloud re-upload failed; falling back to image clipboard"_s
                                 : u"Annotate cloud re-upload failed; falling back to local save"_s,
                            {{u"fileName"_s, QFileInfo(path).fileName()}, {u"mode"_s, modeName(copy)}});
    if (copy && context.copyImage)
        context.copyImage(image);
    state.markAsSaved();
    if (const std::optional<QUuid> id = context.quickAccessItemId(); id && context.quickAccess.updateItemThumbnail)
        context.quickAccess.updateItemThumbnail(*id, image);
    if (!copy && context.copyEditedCaptureIfEnabled)
        context.copyEditedCaptureIfEnabled(path);
    if (copy && context.playSound)
        context.playSound(u"Pop");
    if (context.forceClose)
        context.forceClose();
}
