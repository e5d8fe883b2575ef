#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

struct AnnotateEditorOutputContext;
struct CloudError;
struct CloudUploadResult;

// The re-upload of an edited image that was uploaded before: the edits are written over the
// source file (after a copy of a picture that is no capture of the program's own folders, into a
// private copy that is removed once the upload ends, the file left alone), the file is uploaded
// as a new object, the old object is removed, the new link and
// key go to the state and the card, the link to the clipboard, and the window closes. A failed
// upload falls back (to the saved file, or to copying the image) and still closes.
//
// The upload starts only once the edits are in the file: a render or write that fails is shown,
// nothing is uploaded and the window stays open. GUI thread; the upload's completion runs on
// the GUI thread and keeps this object's context alive only through the owner (the owner must
// outlive a running upload or the completion is dropped).
class AnnotateCloudReupload {
public:
    explicit AnnotateCloudReupload(const AnnotateEditorOutputContext& context);
    ~AnnotateCloudReupload();

    // After save (or save and close): a failed upload falls back to the local save.
    void performCloudReUploadAndClose();
    // After copy and close: a failed upload falls back to copying the rendered image.
    void performCloudReUploadCopyAndClose();

    bool isUploading() const { return m_isUploading; }

private:
    enum class Mode { save, copy };
    void reupload(Mode mode);
    void uploadSucceeded(Mode mode, const QString& path, const std::optional<QString>& oldKey, const QImage& image,
                         const CloudUploadResult& result);
    void uploadFailed(Mode mode, const QString& path, const QImage& image, const CloudError& error);

    const AnnotateEditorOutputContext& m_context;
    bool m_isUploading = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
