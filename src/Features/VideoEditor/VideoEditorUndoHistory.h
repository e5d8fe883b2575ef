#pragma once

#include "Common/VideoEditor/EditorAction.h"

#include <QList>

#include <functional>

class DiagnosticLogger;

// The bounded history of reversible edits: recorded entries newest last, and the reversals of
// undone ones. Reverting an entry is `apply`'s work (it writes the state and answers with the
// entry that reverts it back); nothing recorded while an entry is being reverted enters either
// stack. GUI thread.
class VideoEditorUndoHistory {
public:
    static constexpr qsizetype maxUndoStackSize = 50;

    // Writes the entry's old values to the state and gives the entry that restores the new ones.
    using Apply = std::function<EditorAction(const EditorAction&)>;
    // After each change of what can be undone or redone.
    using Changed = std::function<void()>;

    VideoEditorUndoHistory(DiagnosticLogger& logger, Apply apply, Changed changed);

    // Appends after an edit; drops the oldest entry past the bound and empties the redo stack.
    void recordAction(const EditorAction& action);
    void undo();
    void redo();
    void clearUndoHistory();

    // Between the two, the updates of one speed segment recorded one after the other become one
    // entry (the first one's old value, the last one's new value), so a drag is one step; an
    // update that ends where it started leaves none. Groups nest; the outermost end closes.
    void beginGroup();
    void endGroup();
    bool isGrouping() const { return m_groupDepth > 0; }

    bool canUndo() const { return !m_undoStack.isEmpty(); }
    bool canRedo() const { return !m_redoStack.isEmpty(); }
    bool isUndoingOrRedoing() const { return m_isUndoingOrRedoing; }
    const QList<EditorAction>& undoStack() const { return m_undoStack; }
    const QList<EditorAction>& redoStack() const { return m_redoStack; }

private:
    void revert(QList<EditorAction>& source, QList<EditorAction>& target, const QString& message);

    DiagnosticLogger& m_logger;
    Apply m_apply;
    Changed m_changed;
    QList<EditorAction> m_undoStack;
    QList<EditorAction> m_redoStack;
    bool m_isUndoingOrRedoing = false;
    int m_groupDepth = 0;
    // Entries from this index on were recorded in the open group.
    qsizetype m_groupStart = 0;
};
