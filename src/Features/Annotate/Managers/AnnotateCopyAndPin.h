#pragma once

#include <QImage>

#include <optional>

struct AnnotateEditorOutputContext;
class AnnotateCloudReupload;

// The editor window's "copy and close" and "pin" commands.
//
// Copy puts the rendered result (or the image's current cloud link) on the clipboard, writes the
// edits over the source file and closes the window. A render that gives nothing to copy, or a
// write that fails, is shown and the window stays open. Pin toggles the window between the
// normal and the floating level. GUI thread.
class AnnotateCopyAndPin {
public:
    AnnotateCopyAndPin(const AnnotateEditorOutputContext& context, AnnotateCloudReupload& cloudReupload);

    // "annotateCopyAndClose": the cloud overwrite question when needed, else executeCopy().
    void performCopy();
    void executeCopy();
    // "annotateTogglePin".
    void togglePin();

    // The rendered image on the clipboard with "Pop"; false (and the user told) when there is
    // none. Also the combined-image dialog's "Copy to Clipboard".
    bool copyRenderedImage(const std::optional<QImage>& image);

private:
    const AnnotateEditorOutputContext& m_context;
    AnnotateCloudReupload& m_cloudReupload;
};
