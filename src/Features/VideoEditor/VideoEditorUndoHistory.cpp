#include "Features/VideoEditor/VideoEditorUndoHistory.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

#include <algorithm>

using namespace Qt::StringLiterals;

VideoEditorUndoHistory::VideoEditorUndoHistory(DiagnosticLogger& logger, Apply apply, Changed changed)
    : m_logger(logger), m_apply(std::move(apply)), m_changed(std::move(changed))
{
}

namespace {

// The update of the same segment as `previous`, when both are speed updates.
const EditorAction::UpdateSpeed* continuedSpeedUpdate(const EditorAction& previous, const EditorAction& next)
{
    const auto* before = std::get_if<EditorAction::UpdateSpeed>(&previous.kind);
    const auto* after = std::get_if<EditorAction::UpdateSpeed>(&next.kind);
    if (before == nullptr || after == nullptr || before->new_.id() != after->old.id())
        return nullptr;
    return after;
}

} // namespace

void VideoEditorUndoHistory::recordAction(const EditorAction& action)
{
    if (m_isUndoingOrRedoing)
        return;
    if (m_groupDepth > 0 && m_undoStack.size() > m_groupStart) {
        if (const auto* update = continuedSpeedUpdate(m_undoStack.last(), action)) {
            std::get<EditorAction::UpdateSpeed>(m_undoStack.last().kind).new_ = update->new_;
            m_redoStack.clear();
            m_changed();
            return;
        }
    }
    m_undoStack.append(action);
    if (m_undoStack.size() > maxUndoStackSize) {
        m_undoStack.removeFirst();
        m_groupStart = std::max<qsizetype>(0, m_groupStart - 1);
    }
    m_redoStack.clear();
    m_changed();
}

void VideoEditorUndoHistory::beginGroup()
{
    if (m_groupDepth++ == 0)
        m_groupStart = m_undoStack.size();
}

void VideoEditorUndoHistory::endGroup()
{
    if (m_groupDepth == 0 || --m_groupDepth > 0)
        return;
    // A drag that came back to where it started changed nothing.
    const qsizetype before = m_undoStack.size();
    for (qsizetype i = m_undoStack.size() - 1; i >= m_groupStart; --i) {
        const auto* update = std::get_if<EditorAction::UpdateSpeed>(&m_undoStack.at(i).kind);
        if (update != nullptr && update->old == update->new_)
            m_undoStack.removeAt(i);
    }
    if (m_undoStack.size() != before)
        m_changed();
}

void VideoEditorUndoHistory::undo() { revert(m_undoStack, m_redoStack, u"Undo"_s); }

void VideoEditorUndoHistory::redo() { revert(m_redoStack, m_undoStack, u"Redo"_s); }

void VideoEditorUndoHistory::clearUndoHistory()
{
    m_undoStack.clear();
    m_groupStart = 0;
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
