#pragma once

#include <QRect>

#include <optional>
#include <variant>

struct AnnotateEditorOutputContext;
class UserDefaults;

// How an editor window that stays open after a drag comes back.
enum class AnnotateDragRestorePresentation {
    orderBack,    // behind other windows, not made key
    bringForward  // key, in front, the application activated
};

// What to do when a drag of the edited image ends.
struct AnnotateDragCompletionAction {
    enum class Kind { closeWindow, restoreWindow };
    Kind kind = Kind::closeWindow;
    AnnotateDragRestorePresentation presentation = AnnotateDragRestorePresentation::bringForward;
    bool operator==(const AnnotateDragCompletionAction&) const = default;
};

namespace AnnotateDragCompletionPolicy {
// Success with closing on: close; success with closing off: restore, in front when
// bringForwardAfterDrag; a failed drag: restore in front.
AnnotateDragCompletionAction action(bool success, bool closeAfterDrag, bool bringForwardAfterDrag);
}  // namespace AnnotateDragCompletionPolicy

// The editor window's side of a drag-out of the edited image: hides the window while the drag
// runs, then closes it with the edits written over the source file, or shows it again.
// The edits are written before the window closes; a render or write that fails keeps the window
// open (in front) and tells the user. GUI thread.
class AnnotateDragOutCommit {
public:
    explicit AnnotateDragOutCommit(const AnnotateEditorOutputContext& context);

    // True unless a Boolean false is stored / false unless a Boolean true is stored.
    static bool shouldCloseAfterDrag(const UserDefaults& defaults);
    static bool shouldBringForwardAfterDrag(const UserDefaults& defaults);

    // "annotateDragStarted".
    void handleDragStarted();
    // "annotateDragEnded" with its "success" value (false when missing or not a Boolean).
    void handleDragEnded(bool success);

    // The window's frame (Qt's global geometry) while a drag runs.
    const std::optional<QRect>& savedWindowFrame() const { return m_savedWindowFrame; }

private:
    // Writes the edits over the source file when there are any; false when they could not be
    // (the window is then back in front and the user told).
    bool commitDragSuccessChangesIfNeeded();
    void restoreWindowAfterDrag(AnnotateDragRestorePresentation presentation);

    const AnnotateEditorOutputContext& m_context;
    std::optional<QRect> m_savedWindowFrame;
};
