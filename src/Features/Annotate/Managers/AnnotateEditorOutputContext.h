#pragma once

#include "Features/Annotate/Models/AnnotationSessionData.h"
#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Platform/DragSourceWindow.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <QUuid>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

class AnnotateState;
class AnnotateWindowDialogs;
class ClipboardReader;
class CloudManaging;
class DiagnosticLogger;
class QMimeData;
class QWidget;
class SandboxFileAccessing;
class UserDefaults;

using AnnotateSessionSnapshot = std::shared_ptr<const AnnotationSessionData>;

// The editor window's level: normal for an unpinned window, floating (above other applications'
// windows) for a pinned one.
enum class AnnotateWindowLevel { normal, floating };

// What the quick-access card of an editor window is told after its edit was committed. Empty
// members do nothing. GUI thread.
struct AnnotateQuickAccessUpdates {
    // The card's thumbnail from the edited image (and its pinned window).
    std::function<void(const QUuid& id, const QImage& image)> updateItemThumbnail = {};
    // The card's uploaded link is out of date (cards without one are left alone).
    std::function<void(const QUuid& id)> markCloudStale = {};
    // The card goes; its file stays.
    std::function<void(const QUuid& id)> dismissCard = {};
    // A new uploaded link and object key; clears the stale mark.
    std::function<void(const QUuid& id, const QUrl& url, const QString& key)> setCloudURL = {};
};

// Everything the editor window's output commands (save, save as, copy, pin, paste and add
// images, drag-out commit, cloud re-upload) reach outside the editor state. The window controller
// builds one per window. Callbacks run on the GUI thread; empty ones do nothing.
struct AnnotateEditorOutputContext {
    AnnotateState& state;
    // The editor window; null once it is gone (dialogs are then not shown).
    std::function<QWidget*()> window;
    AnnotateWindowDialogs& dialogs;
    // The standard settings: AnnotateSettingKeys::combineSaveAsEdit, closeAfterDrag,
    // bringForwardAfterDrag, clipboardImageOpenBehavior.
    UserDefaults& defaults;
    DiagnosticLogger& logger;
    CloudManaging& cloud;
    SandboxFileAccessing& fileAccess;
    // The clipboard, read for paste and the clipboard offer.
    ClipboardReader& clipboard;

    // The window's original image bytes, for session snapshots.
    std::function<AnnotateSessionSnapshot()> makeSessionSnapshot = {};
    // The manager's session cache of the window's card (nothing for a window without a card).
    std::function<void(AnnotateSessionSnapshot)> saveSessionCache = {};
    // The committed session beside the file, when the history allows it; synchronously / with
    // the store's write off the GUI thread (`done` runs on the GUI thread afterwards).
    std::function<void(AnnotateSessionSnapshot, const QString& path)> persistCommittedSession = {};
    std::function<void(AnnotateSessionSnapshot, const QString& path, std::function<void()> done)>
        persistCommittedSessionOffMain = {};
    // Closes the window without the unsaved-changes question.
    std::function<void()> forceClose = {};
    AnnotateQuickAccessUpdates quickAccess = {};

    // The folder the save panel opens in for a source file; empty: the file's own folder.
    std::function<QString(const QString& sourcePath)> saveFolder = {};
    // The capture history's "file changed" for a written path.
    std::function<void(const QString& path)> markFileChanged = {};
    // A system sound by name ("Pop", "Basso"); plays only while GeneralSettingKeys::playSounds is on.
    std::function<void(QStringView name)> playSound = {};
    // The system beep of a paste that found nothing.
    std::function<void()> beep = {};
    // A rendered image on the clipboard in the CaptureSettingKeys::dadevovizaFormat format (ClipboardHelper).
    std::function<void(const QImage& image)> copyImage = {};
    // The clipboard cleared and `text` put on it as plain text.
    std::function<void(const QString& text)> copyText = {};
    // An error toast the user must see (a clipboard that could not be read).
    std::function<void(const QString& message)> showError = {};
    // The after-capture hook that copies a saved screenshot file when "copy file" is on.
    std::function<void(const QString& path)> copyEditedCaptureIfEnabled = {};
    // Whether `path` is a capture in the program's own folders (the save folder, the temporary
    // captures folders): a drag-out or a copy brings such a file up to date with what it handed
    // over. Any other file is the user's own, which only an explicit save rewrites. Empty: none is.
    std::function<bool(const QString& path)> isCaptureInOwnFolders = {};
    // The user's own temporary folder (0700) a picture handed over without its file is written
    // into where a file must go (a cloud upload); its error otherwise. Empty: none.
    std::function<std::expected<QString, QString>()> privateFolder = {};
    // The window's resting level; empty: the window's stays-on-top hint is set directly.
    std::function<void(AnnotateWindowLevel level)> setRestingLevel = {};
    // Activates the application (a window brought forward after a drag).
    std::function<void()> activateApplication = {};
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // The final image of the state on the GUI thread; empty: AnnotateExporter::renderFinalImage.
    std::function<std::optional<QImage>(const AnnotateState& state)> renderFinalImage = {};
    // Whether the window hides while a drag-out runs; else it stays up (dragSourceWindowMayHideDuringDrag).
    bool windowHidesDuringDrag = dragSourceWindowMayHideDuringDrag();

    QWidget* currentWindow() const { return window ? window() : nullptr; }
    // The state's final image through renderFinalImage; none when nothing could be rendered.
    std::optional<QImage> render() const;
    // The card the window edits, if any.
    std::optional<QUuid> quickAccessItemId() const;
    // The exporter's environment over these callbacks: the transparency question through the
    // dialogs; no error display (commands show their own). Refers to this context.
    AnnotateExportEnvironment exportEnvironment() const;
};

// Predicates and steps the output commands share. GUI thread.
namespace AnnotateOutputSteps {

// Combine mode in a window opened empty or with images to combine: its result never overwrites
// the first imported file.
bool protectsSourceFromImplicitCombineWrite(const AnnotateState& state);
// The image has a cloud link and the cloud copy is out of date (unsaved output or marked stale).
bool requiresCloudOverwriteConfirmation(const AnnotateState& state);
// AnnotateSettingKeys::combineSaveAsEdit: true unless a Boolean false is stored.
bool isCombineSaveAsEditEnabled(const UserDefaults& defaults);
// Combine mode and (the setting off, a manual import session or no source file).
bool combineSaveNeedsDialog(const AnnotateState& state, const UserDefaults& defaults);

// "Overwrite Cloud File?": true for "Overwrite"; true without a window (no question shown).
bool askCloudOverwrite(const AnnotateEditorOutputContext& context);
// "Save Failed" with its fixed message; nothing without a window.
void showSaveErrorAlert(const AnnotateEditorOutputContext& context);
// The edited image could not be rendered; the edits stay in the window. Nothing without a window.
void showRenderFailedAlert(const AnnotateEditorOutputContext& context);
// The edits could not be written over the source file; they stay in the window.
void showSourceWriteFailedAlert(const AnnotateEditorOutputContext& context);
// Whether handing the edits over (a drag-out, a copy) also writes them over the source file: only
// for a capture in the program's own folders (AnnotateEditorOutputContext::isCaptureInOwnFolders).
bool handOverRewritesSource(const AnnotateEditorOutputContext& context);
// The rendered image written over the state's source file now, atomically, in that file's
// format; on failure (no image, no source, encoding or writing) the user is told and false
// is answered, so the window stays open with its edits.
bool writeEditsToSource(const AnnotateEditorOutputContext& context, const std::optional<QImage>& image);
// After a successful write: the card's thumbnail and stale mark (when an image was rendered).
void updateCardAfterEdit(const AnnotateEditorOutputContext& context, const std::optional<QImage>& image);

}  // namespace AnnotateOutputSteps
