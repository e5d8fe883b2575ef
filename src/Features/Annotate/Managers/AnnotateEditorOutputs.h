#pragma once

#include "Features/Annotate/Managers/AnnotateClipboardImages.h"
#include "Features/Annotate/Managers/AnnotateCloudReupload.h"
#include "Features/Annotate/Managers/AnnotateCopyAndPin.h"
#include "Features/Annotate/Managers/AnnotateDragOutCommit.h"
#include "Features/Annotate/Managers/AnnotateEditorOutputContext.h"
#include "Features/Annotate/Managers/AnnotateImageSaving.h"

// The output commands of one editor window over one context, for the window controller to own
// and forward its commands to:
//   performSave / performSaveAs / performCombineSave     saving()
//   performCopy / togglePin                              copyAndPin()
//   performPasteImage / performAddImages /
//   handleManualOpenClipboardImageBehavior               clipboardImages()
//   handleDragStarted / handleDragEnded                  dragOut()
//   performCloudReUploadAndClose / …CopyAndClose         cloudReupload()
// The save-and-close of the close question uses AnnotateOutputSteps::combineSaveNeedsDialog,
// requiresCloudOverwriteConfirmation and askCloudOverwrite with these. GUI thread.
class AnnotateEditorOutputs {
public:
    explicit AnnotateEditorOutputs(AnnotateEditorOutputContext context)
        : m_context(std::move(context)),
          m_cloudReupload(m_context),
          m_copyAndPin(m_context, m_cloudReupload),
          m_saving(m_context, m_cloudReupload, m_copyAndPin),
          m_dragOut(m_context),
          m_clipboardImages(m_context)
    {
    }
    AnnotateEditorOutputs(const AnnotateEditorOutputs&) = delete;
    AnnotateEditorOutputs& operator=(const AnnotateEditorOutputs&) = delete;

    const AnnotateEditorOutputContext& context() const { return m_context; }
    AnnotateImageSaving& saving() { return m_saving; }
    AnnotateCopyAndPin& copyAndPin() { return m_copyAndPin; }
    AnnotateDragOutCommit& dragOut() { return m_dragOut; }
    AnnotateClipboardImages& clipboardImages() { return m_clipboardImages; }
    AnnotateCloudReupload& cloudReupload() { return m_cloudReupload; }

private:
    AnnotateEditorOutputContext m_context;
    AnnotateCloudReupload m_cloudReupload;
    AnnotateCopyAndPin m_copyAndPin;
    AnnotateImageSaving m_saving;
    AnnotateDragOutCommit m_dragOut;
    AnnotateClipboardImages m_clipboardImages;
};
