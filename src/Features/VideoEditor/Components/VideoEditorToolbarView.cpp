#include "Features/VideoEditor/Components/VideoEditorToolbarView.h"

#include "Features/VideoEditor/Components/VideoEditorColors.h"
#include "Features/VideoEditor/Components/VideoEditorVideoDetailsSidebarView.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEvent>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QFont toolbarNameFont()
{
    QFont font;
    font.setPixelSize(13);
    font.setWeight(QFont::Medium);
    return font;
}

QHBoxLayout* toolbarRow(QWidget* owner, int spacing)
{
    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

QWidget* toolbarGroup(QWidget* parent, std::initializer_list<QWidget*> items)
{
    auto* group = new QWidget(parent);
    auto* row = toolbarRow(group, VideoEditorToolbarView::groupSpacing);
    for (QWidget* item : items) {
        item->setParent(group);
        row->addWidget(item, 0, Qt::AlignVCenter);
    }
    return group;
}

ToolbarButton* toolbarButton(const QString& icon, bool accent, std::function<void()> action,
                             std::optional<QString> selectedIcon = std::nullopt)
{
    ToolbarButton::Options options;
    options.icon = icon;
    options.selectedIcon = std::move(selectedIcon);
    if (accent)
        options.highlightColor = ZoomColors::primary();
    return new ToolbarButton(std::move(options), std::move(action));
}

QShortcut* toolbarShortcut(QWidget* owner, const QKeySequence& keys, std::function<void()> action)
{
    auto* shortcut = new QShortcut(keys, owner);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, owner, std::move(action));
    return shortcut;
}

} // namespace

QString videoEditorRenameBaseName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

VideoEditorToolbarView::VideoEditorToolbarView(VideoEditorState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    build();

    connect(&m_state.timeline(), &VideoEditorTimeline::undoStateChanged, this, &VideoEditorToolbarView::updateUndoRedo);
    connect(&m_state, &VideoEditorState::hasUnsavedChangesChanged, this, &VideoEditorToolbarView::updateUndoRedo);
    connect(&m_state, &VideoEditorState::sidebarsChanged, this, &VideoEditorToolbarView::updateSidebars);
    connect(&m_state, &VideoEditorState::renamingFileChanged, this, &VideoEditorToolbarView::updateRenaming);
    connect(&m_state.file(), &VideoEditorFile::sourceURLChanged, this, &VideoEditorToolbarView::updateName);
    refresh();
}

VideoEditorToolbarView::~VideoEditorToolbarView()
{
    if (m_popover)
        delete m_popover.data();
}

void VideoEditorToolbarView::build()
{
    const bool isGIF = m_state.isGIF();

    m_undo = toolbarButton(u"arrow.uturn.backward"_s, false, [this] { m_state.undo(); });
    m_undo->setToolTip(L10n::VideoEditor::undoShortcutHint());
    m_redo = toolbarButton(u"arrow.uturn.forward"_s, false, [this] { m_state.redo(); });
    m_redo->setToolTip(L10n::VideoEditor::redoShortcutHint());
    m_undoOpacity = new QGraphicsOpacityEffect(m_undo);
    m_undo->setGraphicsEffect(m_undoOpacity);
    m_redoOpacity = new QGraphicsOpacityEffect(m_redo);
    m_redo->setGraphicsEffect(m_redoOpacity);

    m_finder = toolbarButton(u"folder"_s, false, [this] { m_state.openInFinder(); });
    m_finder->setToolTip(L10n::Common::openInFinder());
    m_info = toolbarButton(u"info.circle"_s, true,
                           [this] { m_state.setVideoInfoSidebarVisible(!m_state.isVideoInfoSidebarVisible()); },
                           u"info.circle.fill"_s);

    // Left: undo and redo | left sidebar | file actions, after the toolbar's own padding.
    m_leftSection = new QWidget(this);
    m_leftContent = new QWidget(m_leftSection);
    auto* left = toolbarRow(m_leftContent, itemSpacing);
    left->addWidget(toolbarGroup(m_leftContent, {m_undo, m_redo}), 0, Qt::AlignVCenter);
    left->addWidget(new ToolbarDivider(m_leftContent), 0, Qt::AlignVCenter);
    if (!isGIF) {
        m_leftSidebar = toolbarButton(u"rectangle.on.rectangle"_s, true,
                                      [this] { m_state.setLeftSidebarVisible(!m_state.isLeftSidebarVisible()); });
        m_leftSidebar->setParent(m_leftContent);
        left->addWidget(m_leftSidebar, 0, Qt::AlignVCenter);
        left->addWidget(new ToolbarDivider(m_leftContent), 0, Qt::AlignVCenter);
    }
    left->addWidget(toolbarGroup(m_leftContent, {m_finder, m_info}), 0, Qt::AlignVCenter);
    auto* leftFrame = toolbarRow(m_leftSection, 0);
    leftFrame->addWidget(m_leftContent, 0, Qt::AlignLeft | Qt::AlignVCenter);
    leftFrame->addStretch(1);

    // Centre: the name and its rename button, or the field; the error beside them.
    m_centreSection = new QWidget(this);
    auto* centreFrame = toolbarRow(m_centreSection, 0);
    centreFrame->setContentsMargins(itemSpacing, 0, itemSpacing, 0);
    auto* centreContent = new QWidget(m_centreSection);
    auto* centre = toolbarRow(centreContent, centreSpacing);
    m_name = new QLabel(centreContent);
    m_name->setFont(toolbarNameFont());
    m_name->setTextFormat(Qt::PlainText);
    m_name->setMaximumWidth(nameMaximumWidth);
    m_rename = toolbarButton(u"pencil"_s, false, [this] { startRename(); });
    m_rename->setParent(centreContent);
    m_rename->setToolTip(L10n::Common::renameFile());
    m_field = new QLineEdit(centreContent);
    m_field->setFont(toolbarNameFont());
    m_field->setPlaceholderText(L10n::VideoEditor::filenamePlaceholder());
    m_field->setFixedWidth(nameFieldWidth + 2 * 8);
    m_field->setFrame(false);
    m_field->setTextMargins(8, 4, 8, 4);
    m_field->setStyleSheet(u"QLineEdit { border: none; border-radius: 6px; background: %1; }"_s.arg(
        SidebarColors::actionButton.resolve(palette()).name(QColor::HexArgb)));
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::returnPressed, this, &VideoEditorToolbarView::commitRename);
    m_error = new QLabel(centreContent);
    QFont errorFont;
    errorFont.setPixelSize(10);
    m_error->setFont(errorFont);
    m_error->setTextFormat(Qt::PlainText);
    QPalette errorPalette = m_error->palette();
    errorPalette.setColor(QPalette::WindowText, QColor(255, 59, 48));
    m_error->setPalette(errorPalette);
    m_error->setMaximumWidth(nameMaximumWidth);
    centre->addWidget(m_name, 0, Qt::AlignVCenter);
    centre->addWidget(m_rename, 0, Qt::AlignVCenter);
    centre->addWidget(m_field, 0, Qt::AlignVCenter);
    centre->addWidget(m_error, 0, Qt::AlignVCenter);
    centreFrame->addWidget(centreContent, 0, Qt::AlignCenter);

    // Right: the right sidebar toggle, trailing.
    m_rightSection = new QWidget(this);
    m_rightContent = new QWidget(m_rightSection);
    auto* right = toolbarRow(m_rightContent, itemSpacing);
    if (!isGIF) {
        m_rightSidebar = toolbarButton(u"sidebar.right"_s, true,
                                       [this] { m_state.setRightSidebarVisible(!m_state.isRightSidebarVisible()); });
        m_rightSidebar->setParent(m_rightContent);
        right->addWidget(m_rightSidebar, 0, Qt::AlignVCenter);
    }
    auto* rightFrame = toolbarRow(m_rightSection, 0);
    rightFrame->addStretch(1);
    rightFrame->addWidget(m_rightContent, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(itemSpacing);
    row->addWidget(m_leftSection);
    row->addWidget(m_centreSection, 1);
    row->addWidget(m_rightSection);

    m_undoShortcut = toolbarShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_Z), [this] {
        if (m_state.canUndo())
            m_state.undo();
    });
    m_redoShortcut = toolbarShortcut(this, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] {
        if (m_state.canRedo())
            m_state.redo();
    });
    if (!isGIF) {
        toolbarShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_B),
                        [this] { m_state.setLeftSidebarVisible(!m_state.isLeftSidebarVisible()); });
        toolbarShortcut(this, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B),
                        [this] { m_state.setRightSidebarVisible(!m_state.isRightSidebarVisible()); });
    }
    toolbarShortcut(this, QKeySequence(Qt::Key_I),
                    [this] { m_state.setVideoInfoSidebarVisible(!m_state.isVideoInfoSidebarVisible()); });
}

void VideoEditorToolbarView::refresh()
{
    updateSectionWidths();
    updateUndoRedo();
    updateSidebars();
    updateName();
    updateRenaming();
}

double VideoEditorToolbarView::undoOpacity() const { return m_undoOpacity->opacity(); }
double VideoEditorToolbarView::redoOpacity() const { return m_redoOpacity->opacity(); }

void VideoEditorToolbarView::updateUndoRedo()
{
    const bool canUndo = m_state.canUndo();
    const bool canRedo = m_state.canRedo();
    m_undo->setEnabled(canUndo);
    m_undoOpacity->setOpacity(canUndo ? 1.0 : disabledOpacity);
    m_undoShortcut->setEnabled(canUndo);
    m_redo->setEnabled(canRedo);
    m_redoOpacity->setOpacity(canRedo ? 1.0 : disabledOpacity);
    m_redoShortcut->setEnabled(canRedo);
}

void VideoEditorToolbarView::updateSidebars()
{
    if (m_leftSidebar) {
        const bool visible = m_state.isLeftSidebarVisible();
        m_leftSidebar->setSelected(visible);
        m_leftSidebar->setToolTip(visible ? L10n::VideoEditor::hideLeftSidebarHint() : L10n::VideoEditor::showLeftSidebarHint());
    }
    if (m_rightSidebar) {
        const bool visible = m_state.isRightSidebarVisible();
        m_rightSidebar->setSelected(visible);
        m_rightSidebar->setToolTip(visible ? L10n::VideoEditor::hideRightSidebarHint()
                                           : L10n::VideoEditor::showRightSidebarHint());
    }
    const bool info = m_state.isVideoInfoSidebarVisible();
    m_info->setSelected(info);
    m_info->setToolTip(info ? L10n::VideoEditor::hideVideoInfoHint() : L10n::VideoEditor::showVideoInfoHint());
    showPopoverIfNeeded();
}

void VideoEditorToolbarView::showPopoverIfNeeded()
{
    // The popover closes itself when the flag is cleared and clears it when closed otherwise.
    if (!m_state.isVideoInfoSidebarVisible() || m_popover || !m_info->isVisible())
        return;
    m_popover = showVideoDetailsPopover(m_state, QRect(m_info->mapToGlobal(QPoint(0, 0)), m_info->size()), window(), m_info);
}

void VideoEditorToolbarView::updateName()
{
    const QString fileName = QFileInfo(m_state.sourceURL()).fileName();
    m_name->setText(m_name->fontMetrics().elidedText(fileName, Qt::ElideMiddle, nameMaximumWidth));
    m_name->setToolTip(fileName);
    updateSectionWidths();
}

void VideoEditorToolbarView::updateRenaming()
{
    const bool renaming = m_state.isRenamingFile();
    const bool opening = renaming && !m_fieldOpen;
    m_fieldOpen = renaming;
    m_name->setVisible(!renaming);
    m_rename->setVisible(!renaming);
    m_field->setVisible(renaming);
    if (opening) {
        m_field->setText(videoEditorRenameBaseName(QFileInfo(m_state.sourceURL()).fileName()));
        m_field->setFocus(Qt::OtherFocusReason);
    }
    if (!renaming && m_field->hasFocus())
        m_field->clearFocus();
    m_error->setVisible(m_renameError.has_value());
    m_error->setText(m_renameError ? m_error->fontMetrics().elidedText(*m_renameError, Qt::ElideRight, nameMaximumWidth)
                                   : QString());
    m_error->setToolTip(m_renameError.value_or(QString()));
}

void VideoEditorToolbarView::startRename()
{
    m_renameError.reset();
    m_field->setText(videoEditorRenameBaseName(QFileInfo(m_state.sourceURL()).fileName()));
    if (m_state.isRenamingFile())
        updateRenaming();
    else
        m_state.setRenamingFile(true);
    m_field->setFocus(Qt::OtherFocusReason);
}

void VideoEditorToolbarView::commitRename()
{
    const std::expected<void, VideoEditorFileError> renamed = m_state.renameFile(m_field->text());
    if (renamed) {
        m_renameError.reset();
        if (m_state.isRenamingFile())
            m_state.setRenamingFile(false);
        else
            updateRenaming();
        return;
    }
    m_renameError = renamed.error().description();
    updateRenaming();
}

void VideoEditorToolbarView::cancelRename()
{
    m_renameError.reset();
    if (m_state.isRenamingFile())
        m_state.setRenamingFile(false);
    else
        updateRenaming();
}

bool VideoEditorToolbarView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancelRename();
        return true;
    }
    // Escape belongs to the field while it edits, not to a window shortcut.
    if (watched == m_field && event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VideoEditorToolbarView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateSectionWidths();
}

int VideoEditorToolbarView::naturalLeftWidth() const { return m_leftContent->sizeHint().width(); }

int VideoEditorToolbarView::naturalRightWidth() const
{
    return m_rightSidebar ? m_rightContent->sizeHint().width() : 0;
}

void VideoEditorToolbarView::updateSectionWidths()
{
    const int width = std::max(naturalLeftWidth(), naturalRightWidth());
    m_leftSection->setFixedWidth(width);
    m_rightSection->setFixedWidth(width);
}
