#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QShortcut;
class ToolbarButton;
class VideoEditorState;

// The name a rename offers for a file name: the text before its last "."; the whole name when it
// has none ("clip.mov" → "clip", "a.b.mov" → "a.b", "notes" → "notes", ".mov" → "").
QString videoEditorRenameBaseName(const QString& fileName);

// The top row of the video editor: on the left undo and redo, the left-sidebar toggle (not for a
// GIF) and the file actions (reveal in the file manager, the details popover); in the centre the
// file name with its rename button, or the name field while renaming; on the right the
// right-sidebar toggle (not for a GIF). Both side sections take the larger of their natural widths,
// so the centre stays centred in the row. Every button calls an operation of the state or flips
// one of its flags; the toolbar follows the state's signals.
//
// Keys are shortcuts of the toolbar's window (Qt::WindowShortcut): Ctrl+Z, Ctrl+Shift+Z (doing
// nothing while there is nothing to undo or redo), Ctrl+B and Ctrl+Shift+B (absent in a GIF
// editor), and I without modifiers, which a focused text field keeps for itself. GUI thread.
class VideoEditorToolbarView : public QWidget {
    Q_OBJECT
public:
    static constexpr int itemSpacing = 8;
    static constexpr int groupSpacing = 4;
    static constexpr int centreSpacing = 6;
    static constexpr int horizontalPadding = 16;
    static constexpr int verticalPadding = 8;
    static constexpr int nameFieldWidth = 200;
    static constexpr int nameMaximumWidth = 320;
    static constexpr double disabledOpacity = 0.4;

    explicit VideoEditorToolbarView(VideoEditorState& state, QWidget* parent = nullptr);
    ~VideoEditorToolbarView() override;

    // --- rename
    // Opens the name field with the base name and no error.
    void startRename();
    // Renames to the field's text; on success closes the field, else shows the error and keeps it.
    void commitRename();
    // Closes the field; the file keeps its name and the error goes.
    void cancelRename();
    const std::optional<QString>& renameError() const { return m_renameError; }

    // --- parts, for the window and tests
    QWidget* leftSection() const { return m_leftSection; }
    QWidget* centreSection() const { return m_centreSection; }
    QWidget* rightSection() const { return m_rightSection; }
    ToolbarButton* undoButton() const { return m_undo; }
    ToolbarButton* redoButton() const { return m_redo; }
    ToolbarButton* leftSidebarButton() const { return m_leftSidebar; }
    ToolbarButton* finderButton() const { return m_finder; }
    ToolbarButton* infoButton() const { return m_info; }
    ToolbarButton* renameButton() const { return m_rename; }
    ToolbarButton* rightSidebarButton() const { return m_rightSidebar; }
    QLabel* nameLabel() const { return m_name; }
    QLineEdit* nameField() const { return m_field; }
    QLabel* errorLabel() const { return m_error; }
    // The details popover while it is open.
    QWidget* detailsPopover() const { return m_popover; }
    // The opacity undo or redo is drawn at: 1, or 0.4 while it cannot act.
    double undoOpacity() const;
    double redoOpacity() const;
    // The natural widths of the two side sections, and the width both take.
    int naturalLeftWidth() const;
    int naturalRightWidth() const;

    // Reads the state again.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void updateUndoRedo();
    void updateSidebars();
    void updateName();
    void updateRenaming();
    void updateSectionWidths();
    void showPopoverIfNeeded();

    VideoEditorState& m_state;
    std::optional<QString> m_renameError;
    bool m_fieldOpen = false;

    QWidget* m_leftSection = nullptr;
    QWidget* m_leftContent = nullptr;
    QWidget* m_centreSection = nullptr;
    QWidget* m_rightSection = nullptr;
    QWidget* m_rightContent = nullptr;
    ToolbarButton* m_undo = nullptr;
    ToolbarButton* m_redo = nullptr;
    ToolbarButton* m_leftSidebar = nullptr;
    ToolbarButton* m_finder = nullptr;
    ToolbarButton* m_info = nullptr;
    ToolbarButton* m_rename = nullptr;
    ToolbarButton* m_rightSidebar = nullptr;
    QGraphicsOpacityEffect* m_undoOpacity = nullptr;
    QGraphicsOpacityEffect* m_redoOpacity = nullptr;
    QLabel* m_name = nullptr;
    QLineEdit* m_field = nullptr;
    QLabel* m_error = nullptr;
    QShortcut* m_undoShortcut = nullptr;
    QShortcut* m_redoShortcut = nullptr;
    QPointer<QWidget> m_popover;
};
