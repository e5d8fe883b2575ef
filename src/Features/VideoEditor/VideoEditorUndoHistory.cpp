#include "Features/VideoEditor/VideoEditorUndoHistory.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

using namespace Qt::StringLiterals;

VideoEditorUndoHistory::VideoEditorUndoHistory(DiagnosticLogger& logger, Apply apply, Changed changed)
    : m_logger(logger), m_apply(std::move(apply)), m_changed(std::move(changed))
{
}

void VideoEditorUndoHistory::recordAction(const EditorAction& action)
{
    if (m_isUndoingOrRedoing)
        return;
    m_undoStack.append(action);
    if (m_undoStack.size() > maxUndoStackSize)
        m_undoStack.removeFirst();
    m_redoStack.clear();
    m_changed();
}

void VideoEditorUndoHistory::undo() { revert(m_undoStack, m_redoStack, u"Undo"_s); }

void VideoEditorUndoHistory::redo() { revert(m_redoStack, m_undoStack, u"Redo"_s); }

void VideoEditorUndoHistory::clearUndoHistory()
{
    m_undoStack.clear();
    m_redoStack.clear();
    m_changed();
}

void VideoEditorUndoHistory::revert(QList<EditorAction>& source, QList<EditorAction>& target, const QString& message)
{
    if (source.isEmpty())
        return;
    const EditorAction action = source.takeLast();
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, message,
                 {{u"stackDepth"_s, QString::number(source.size())}});
    m_isUndoingOrRedoing = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    };
    {
        Reset reset {m_isUndoingOrRedoing};
        target.append(m_apply(action));
    }
    m_changed();
}
