#include "Features/Annotate/Components/DrawingCanvasView.h"

#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Platform/X11/KeyCodeMapping.h"

#include <QKeyEvent>
#include <QTextBoundaryFinder>

#include <array>
#include <utility>

// The canvas's keyboard commands. Keys are matched by their position in the stored numbering
// (macOS virtual key codes): the event's native scan code is the X keycode of the pressed key.
// Command is Ctrl. Every action runs on a later turn of the event loop, after the handler.

namespace {

constexpr uint32_t kKeyZ = 6;
constexpr uint32_t kKeyReturn = 36;
constexpr uint32_t kKeyDelete = 51;
constexpr uint32_t kKeyEscape = 53;
constexpr uint32_t kKeyForwardDelete = 117;

// The arrow keys and the direction each nudges the selection in (image points, y up).
struct NudgeKey {
    uint32_t keyCode;
    int dx;
    int dy;
};
constexpr std::array kNudgeKeys{
    NudgeKey{123, -1, 0},  // Left
    NudgeKey{124, 1, 0},   // Right
    NudgeKey{125, 0, -1},  // Down
    NudgeKey{126, 0, 1},   // Up
};

// Keys that arrive without a hardware position (synthesised events) are known by their Qt key.
constexpr std::array<std::pair<int, uint32_t>, 9> kKeysWithoutPosition{{
    {Qt::Key_Z, kKeyZ},
    {Qt::Key_Return, kKeyReturn},
    {Qt::Key_Backspace, kKeyDelete},
    {Qt::Key_Escape, kKeyEscape},
    {Qt::Key_Delete, kKeyForwardDelete},
    {Qt::Key_Left, 123},
    {Qt::Key_Right, 124},
    {Qt::Key_Down, 125},
    {Qt::Key_Up, 126},
}};

std::optional<uint32_t> keyPosition(const QKeyEvent& event)
{
    if (event.nativeScanCode() != 0)
        return KeyCodeMapping::macKeyCodeFromXKeycode(event.nativeScanCode());
    for (const auto& [key, position] : kKeysWithoutPosition) {
        if (key == event.key())
            return position;
    }
    return std::nullopt;
}

// The first user-perceived character the key typed, lower-cased; empty when it typed none.
QString firstCharacterLowercased(const QString& text)
{
    if (text.isEmpty())
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return text.left(end > 0 ? end : 1).toLower();
}

}  // namespace

void DrawingCanvasView::queueStateTask(std::function<void(AnnotateState&)> task)
{
    QMetaObject::invokeMethod(
        this,
        [target = QPointer<AnnotateState>(state), task = std::move(task)] {
            if (target)
                task(*target);
        },
        Qt::QueuedConnection);
}

void DrawingCanvasView::keyDown(QKeyEvent* event)
{
    event->setAccepted(handleCanvasKey(*event));
}

bool DrawingCanvasView::handleCanvasKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool command = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const std::optional<uint32_t> position = keyPosition(event);
    AnnotateState& s = *state;

    // A handled row: the action runs after the handler; every layer redraws at once.
    const auto handle = [this](std::function<void(AnnotateState&)> action) {
        queueStateTask(std::move(action));
        invalidateDrawing();
        return true;
    };
    const bool selectionEditable = s.hasSelectedAnnotations() && !s.editingTextAnnotationId();

    if (position == kKeyZ) {
        if (!command)
            return true;  // consumed: no tool key on the Z position
        return handle([shift](AnnotateState& st) { shift ? st.redo() : st.undo(); });
    }
    if (position == kKeyReturn) {
        if (!s.isCropInteractionActive())
            return true;
        return handle([](AnnotateState& st) { st.confirmCropInteraction(); });
    }
    if (position == kKeyDelete || position == kKeyForwardDelete) {
        if (!selectionEditable)
            return true;
        return handle([](AnnotateState& st) { st.deleteSelectedAnnotation(); });
    }
    if (position == kKeyEscape) {
        if (s.isCropInteractionActive())
            return handle([](AnnotateState& st) { st.cancelCrop(); });
        return handle([](AnnotateState& st) {
            st.setSelectedAnnotationIds({});
            st.setEditingTextAnnotationId(std::nullopt);
        });
    }
    for (const NudgeKey& nudge : kNudgeKeys) {
        if (position != nudge.keyCode)
            continue;
        if (!selectionEditable)
            return true;
        const double step = shift ? 10 : 1;
        return handle([dx = nudge.dx * step, dy = nudge.dy * step](AnnotateState& st) {
            st.nudgeSelectedAnnotation(dx, dy);
        });
    }

    if (command)
        return false;
    const QString character = firstCharacterLowercased(event.text());
    if (character.isEmpty())
        return false;
    if (s.isCropInteractionActive() && character == u"a")
        return handle([this](AnnotateState& st) {
            if (autoCropToContent)
                autoCropToContent(st);
        });
    const std::optional<AnnotationToolType> tool = shortcutManager.tool(character);
    if (!tool || !acceptsToolShortcut(s.toolSurface(), *tool))
        return false;
    if (*tool == AnnotationToolType::crop)
        return handle([](AnnotateState& st) { st.beginCropInteraction(); });
    return handle([tool = *tool](AnnotateState& st) {
        if (st.editingTextAnnotationId())
            st.commitTextEditing();
        st.setSelectedAnnotationIds({});
        st.setEditingTextAnnotationId(std::nullopt);
        st.activateTool(tool);
    });
}
