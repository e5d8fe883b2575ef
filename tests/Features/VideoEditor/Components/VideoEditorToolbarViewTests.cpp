#include "Features/VideoEditor/Components/VideoEditorToolbarView.h"

#include "Features/VideoEditor/Components/VideoEditorChromeRig.h"
#include "Shared/Styles/DesignTokens.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The toolbar across the top of a window of `width`, shown and laid out.
struct ToolbarWindowRig {
    explicit ToolbarWindowRig(VideoEditorState& state, int width = 1200)
    {
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        toolbar = new VideoEditorToolbarView(state, &window);
        column->addWidget(toolbar);
        column->addStretch(1);
        window.resize(width, 400);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    int centreX(QWidget* widget) const
    {
        const QRect r(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        return r.left() + r.width() / 2;
    }
    QWidget window;
    VideoEditorToolbarView* toolbar = nullptr;
};

// The clips in the folder (beside them the rig keeps its settings file).
QStringList toolbarFolderClips(const QString& path)
{
    return QDir(path).entryList({u"*.mov"_s}, QDir::Files, QDir::Name);
}

} // namespace

TEST(VideoEditorToolbarView, RenameOffersTheNameBeforeItsLastDot)
{
    const struct {
        const char16_t* fileName;
        const char16_t* base;
    } cases[] = {
        {u"clip.mov", u"clip"}, {u"a.b.mov", u"a.b"}, {u"notes", u"notes"}, {u".mov", u""}, {u"end.", u"end"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(videoEditorRenameBaseName(QString::fromUtf16(c.fileName)), QString::fromUtf16(c.base))
            << QString::fromUtf16(c.fileName);
}

TEST(VideoEditorToolbarView, SideSectionsTakeTheWiderWidthSoTheNameIsCentred)
{
    for (const QString name : {u"Recording.mov"_s, u"Loop.gif"_s}) {
        SCOPED_TRACE(name);
        VideoEditorChromeRig rig(name);
        ToolbarWindowRig view(*rig.state);
        VideoEditorToolbarView& toolbar = *view.toolbar;
        const bool gif = name.endsWith(u".gif"_s);

        EXPECT_EQ(toolbar.leftSidebarButton() == nullptr, gif);
        EXPECT_EQ(toolbar.rightSidebarButton() == nullptr, gif);
        EXPECT_GT(toolbar.naturalLeftWidth(), 3 * toolbar.naturalRightWidth()) << "the left section is much wider";
        EXPECT_EQ(toolbar.naturalRightWidth() == 0, gif) << "a GIF's right section is empty";
        EXPECT_EQ(toolbar.leftSection()->width(), toolbar.rightSection()->width());
        EXPECT_EQ(toolbar.leftSection()->width(), toolbar.naturalLeftWidth());
        EXPECT_EQ(toolbar.leftSection()->x(), VideoEditorToolbarView::horizontalPadding) << "no gap for window buttons";
        EXPECT_EQ(toolbar.height(), 44);

        EXPECT_EQ(toolbar.nameLabel()->text(), name);
        EXPECT_NEAR(view.centreX(toolbar.nameLabel()->parentWidget()), 600, 1);
        EXPECT_NEAR(view.centreX(toolbar.centreSection()), 600, 1);
    }
}

TEST(VideoEditorToolbarView, ButtonsFollowTheStateFlags)
{
    VideoEditorChromeRig rig;
    VideoEditorState& state = *rig.state;
    ToolbarWindowRig view(state);
    VideoEditorToolbarView& toolbar = *view.toolbar;

    EXPECT_FALSE(toolbar.undoButton()->isEnabled());
    EXPECT_DOUBLE_EQ(toolbar.undoOpacity(), 0.4);
    EXPECT_DOUBLE_EQ(toolbar.redoOpacity(), 0.4);
    EXPECT_EQ(toolbar.leftSidebarButton()->toolTip(), u"Show Left Sidebar (Ctrl+B)"_s);
    EXPECT_EQ(toolbar.infoButton()->toolTip(), u"Show Video Info (I)"_s);

    toolbar.leftSidebarButton()->click();
    toolbar.rightSidebarButton()->click();
    EXPECT_TRUE(state.isLeftSidebarVisible());
    EXPECT_TRUE(state.isRightSidebarVisible());
    EXPECT_TRUE(toolbar.leftSidebarButton()->options().isSelected);
    EXPECT_EQ(toolbar.leftSidebarButton()->toolTip(), u"Hide Left Sidebar (Ctrl+B)"_s);
    EXPECT_EQ(toolbar.rightSidebarButton()->toolTip(), u"Hide Right Sidebar (Ctrl+Shift+B)"_s);

    state.addZoom(2);
    EXPECT_TRUE(toolbar.undoButton()->isEnabled());
    EXPECT_DOUBLE_EQ(toolbar.undoOpacity(), 1.0);
    toolbar.undoButton()->click();
    EXPECT_TRUE(state.timeline().zoomSegments().isEmpty());
    EXPECT_DOUBLE_EQ(toolbar.undoOpacity(), 0.4);
    EXPECT_DOUBLE_EQ(toolbar.redoOpacity(), 1.0);

    toolbar.finderButton()->click();
    EXPECT_EQ(rig.reveal.revealed, QStringList{rig.path});
}

TEST(VideoEditorToolbarView, TheInfoButtonOpensThePopoverAndItsClosingClearsTheFlag)
{
    VideoEditorChromeRig rig;
    VideoEditorState& state = *rig.state;
    ToolbarWindowRig view(state);
    VideoEditorToolbarView& toolbar = *view.toolbar;

    toolbar.infoButton()->click();
    EXPECT_TRUE(state.isVideoInfoSidebarVisible());
    ASSERT_NE(toolbar.detailsPopover(), nullptr);
    EXPECT_TRUE(toolbar.infoButton()->options().isSelected);
    EXPECT_EQ(toolbar.infoButton()->toolTip(), u"Hide Video Info (I)"_s);
    const QPoint buttonBottom = toolbar.infoButton()->mapToGlobal(QPoint(0, toolbar.infoButton()->height()));
    EXPECT_GE(toolbar.detailsPopover()->geometry().top(), buttonBottom.y() - 1) << "it opens below the button";

    // Closed as a click outside closes a popup: the flag follows and the button is plain again.
    toolbar.detailsPopover()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return toolbar.detailsPopover() == nullptr; }, 2000));
    EXPECT_FALSE(state.isVideoInfoSidebarVisible());
    EXPECT_FALSE(toolbar.infoButton()->options().isSelected);
}

TEST(VideoEditorToolbarView, RenameCommitsThroughTheStateOrShowsItsError)
{
    const struct {
        QString typed;
        std::optional<QString> renamedTo;  // none: the rename fails
        QString error;
    } cases[] = {
        {u"clip"_s, u"clip.mov"_s, {}},
        {u"  spaced  "_s, u"spaced.mov"_s, {}},
        {u"x.mp4"_s, u"x.mp4.mov"_s, {}},
        {u"Recording"_s, u"Recording.mov"_s, {}},
        {u"  "_s, std::nullopt, u"Filename cannot be empty"_s},
        {u"Other"_s, std::nullopt, u"A file with this name already exists"_s},
        {u"a/b"_s, std::nullopt, u"A file name cannot contain \u201c/\u201d or a NUL character"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        VideoEditorChromeRig rig;
        QFile other(rig.filePath(u"Other.mov"_s));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("another clip");
        other.close();
        QDir(rig.dir.path()).mkdir(u"a"_s);
        VideoEditorState& state = *rig.state;
        ToolbarWindowRig view(state);
        VideoEditorToolbarView& toolbar = *view.toolbar;

        toolbar.renameButton()->click();
        ASSERT_TRUE(state.isRenamingFile());
        EXPECT_TRUE(toolbar.nameField()->isVisible());
        EXPECT_FALSE(toolbar.nameLabel()->isVisible());
        EXPECT_EQ(toolbar.nameField()->text(), u"Recording"_s) << "the name without its extension";
        EXPECT_EQ(toolbar.nameField()->width(), VideoEditorToolbarView::nameFieldWidth + 16);

        toolbar.nameField()->setText(c.typed);
        QTest::keyClick(toolbar.nameField(), Qt::Key_Return);
        if (c.renamedTo) {
            EXPECT_FALSE(state.isRenamingFile());
            EXPECT_FALSE(toolbar.errorLabel()->isVisible());
            EXPECT_EQ(QFileInfo(state.sourceURL()).fileName(), *c.renamedTo);
            EXPECT_EQ(toolbar.nameLabel()->text(), *c.renamedTo);
            EXPECT_TRUE(QFileInfo::exists(rig.filePath(*c.renamedTo)));
        } else {
            EXPECT_TRUE(state.isRenamingFile()) << "the field stays open";
            EXPECT_EQ(toolbar.nameField()->text(), c.typed);
            EXPECT_EQ(toolbar.renameError(), c.error);
            EXPECT_TRUE(toolbar.errorLabel()->isVisible());
            EXPECT_EQ(toolbar.errorLabel()->toolTip(), c.error);
            EXPECT_EQ(toolbarFolderClips(rig.dir.path()), (QStringList{u"Other.mov"_s, u"Recording.mov"_s}));
            QFile kept(rig.filePath(u"Other.mov"_s));
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), "another clip");
            EXPECT_TRUE(QDir(rig.filePath(u"a"_s)).isEmpty()) << "nothing moved into another folder";

            // Escape closes the field: the name stays and the error goes.
            QTest::keyClick(toolbar.nameField(), Qt::Key_Escape);
            EXPECT_FALSE(state.isRenamingFile());
            EXPECT_FALSE(toolbar.renameError());
            EXPECT_FALSE(toolbar.errorLabel()->isVisible());
            EXPECT_EQ(state.sourceURL(), rig.path);
            EXPECT_TRUE(toolbar.nameLabel()->isVisible());
        }
    }
}

TEST(VideoEditorToolbarView, ANameFieldOpenedByTheStateOffersTheBaseNameAndALongNameIsElided)
{
    VideoEditorChromeRig rig(QString(120, u'n') + u".mov"_s);
    VideoEditorState& state = *rig.state;
    ToolbarWindowRig view(state);
    VideoEditorToolbarView& toolbar = *view.toolbar;
    EXPECT_LE(toolbar.nameLabel()->width(), VideoEditorToolbarView::nameMaximumWidth);
    EXPECT_TRUE(toolbar.nameLabel()->text().contains(u'\u2026')) << toolbar.nameLabel()->text();
    EXPECT_TRUE(toolbar.nameLabel()->text().endsWith(u".mov"_s)) << "cut in the middle";

    state.setRenamingFile(true);
    EXPECT_TRUE(toolbar.nameField()->isVisible());
    EXPECT_EQ(toolbar.nameField()->text(), QString(120, u'n'));
}
