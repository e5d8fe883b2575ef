#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct AnnotateEditorOutputContext;
class AnnotateCloudReupload;
class AnnotateCopyAndPin;

// The editor window's "save" and "save as" commands and the combined-image dialog.
//
// Save writes the rendered edits over the window's source file in that file's own format first
// and closes the window only once the file is written; a failed write is shown and the window
// stays open with its edits. GUI thread.
class AnnotateImageSaving {
public:
    AnnotateImageSaving(const AnnotateEditorOutputContext& context, AnnotateCloudReupload& cloudReupload,
                        AnnotateCopyAndPin& copy);

    // "annotateSave": the combined-image dialog, the cloud overwrite question, or a plain save.
    void performSave();
    // Saves over the source file and closes; save as without a source file.
    void executeSave();
    // The save panel, the write to the chosen file and the close; the card goes, its file stays.
    void performSaveAs();
    // "Save Combined Image": to a file, to the clipboard, or cancel.
    void performCombineSave();

    // The name the save panel proposes: "combined-yyyyMMdd-HHmmss.png" in combine mode,
    // "annotated_image" without a source, else "<base>_annotated.<ext>" ("png" without one).
    static QString generateFileName(const std::optional<QString>& sourcePath, bool isCombineMode, const QDateTime& now);

private:
    const AnnotateEditorOutputContext& m_context;
    AnnotateCloudReupload& m_cloudReupload;
    AnnotateCopyAndPin& m_copy;
};
