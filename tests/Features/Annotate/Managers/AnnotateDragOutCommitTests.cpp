#include "Features/Annotate/Managers/AnnotateEditorOutputsFixture.h"

#include "Shared/Localization/Texts/AnnotateUI.h"

using namespace Qt::StringLiterals;

namespace {

using AnnotateDragOutCommitTest = AnnotateEditorOutputsTest;
using CompletionKind = AnnotateDragCompletionAction::Kind;
using Presentation = AnnotateDragRestorePresentation;

}  // namespace

TEST(AnnotateDragCompletionPolicy, Actions)
{
    const struct { bool success, close, bringForward; AnnotateDragCompletionAction action; } cases[] = {
        {true, true, false, {CompletionKind::closeWindow, Presentation::bringForward}},
        {true, true, true, {CompletionKind::closeWindow, Presentation::bringForward}},
        {true, false, true, {CompletionKind::restoreWindow, Presentation::bringForward}},
        {true, false, false, {CompletionKind::restoreWindow, Presentation::orderBack}},
        {false, true, false, {CompletionKind::restoreWindow, Presentation::bringForward}},
        {false, false, false, {CompletionKind::restoreWindow, Presentation::bringForward}},
    };
    for (const auto& c : cases) {
        const AnnotateDragCompletionAction action = AnnotateDragCompletionPolicy::action(c.success, c.close, c.bringForward);
        EXPECT_EQ(action.kind, c.action.kind) << c.success << c.close << c.bringForward;
        if (action.kind == CompletionKind::restoreWindow)
            EXPECT_EQ(action.presentation, c.action.presentation) << c.success << c.close << c.bringForward;
    }
}

// Defaults, an edited capture: hidden during the drag, then the file holds the edits, the
// window closes and the card goes. A setting stored as text counts as absent.
TEST_F(AnnotateDragOutCommitTest, SuccessfulDragWritesTheEditsThenClosesAndDismissesTheCard)
{
    const QString file = writeImageFile(u"shot.png"_s);
    const QByteArray before = bytes(file);
    open({.sourcePath = file, .card = cardId});
    defaults.set(u"annotate.closeAfterDrag"_s, u"no"_s);

    outputs->dragOut().handleDragStarted();
    EXPECT_FALSE(window->isVisible());
    ASSERT_TRUE(outputs->dragOut().savedWindowFrame());
    outputs->dragOut().handleDragEnded(true);

    EXPECT_NE(bytes(file), before);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(dismissed, QList<QUuid>{cardId});
    EXPECT_EQ(cacheSaves, 1);
    EXPECT_EQ(persistedOffMain, QStringList{file});
    EXPECT_EQ(copiedEdited, QStringList{file});
    EXPECT_FALSE(outputs->dragOut().savedWindowFrame());
}

TEST_F(AnnotateDragOutCommitTest, UneditedCaptureClosesWithoutRewritingTheFile)
{
    const QString file = writeImageFile(u"shot.png"_s);
    const QByteArray before = bytes(file);
    open({.sourcePath = file, .card = cardId, .edited = false});
    outputs->dragOut().handleDragStarted();
    outputs->dragOut().handleDragEnded(true);
    EXPECT_EQ(bytes(file), before);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(dismissed, QList<QUuid>{cardId});
}

// The edits could not be written: the window comes back at its frame with its edits and says so.
TEST_F(AnnotateDragOutCommitTest, FailedCommitBringsTheWindowBackWithItsEdits)
{
    for (const bool failRender : {true, false}) {
        SCOPED_TRACE(failRender);
        dialogs.errors.clear();
        renderFails = failRender;
        open({.sourcePath = failRender ? writeImageFile(u"shot.png"_s) : path(u"gone/shot.png"_s), .card = cardId});
        const QRect frame = window->geometry();
        outputs->dragOut().handleDragStarted();
        outputs->dragOut().handleDragEnded(true);

        EXPECT_EQ(closes, 0);
        EXPECT_TRUE(dismissed.isEmpty());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->geometry(), frame);
        EXPECT_TRUE(state->hasUnsavedChanges());
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_EQ(dialogs.errors[0].first,
                  failRender ? L10n::AnnotateUI::renderFailedTitle() : L10n::AnnotateUI::saveFailedTitle());
    }
}

// Closing off, or a cancelled drag: the window comes back, nothing is written.
TEST_F(AnnotateDragOutCommitTest, RestoredWindowKeepsItsEditsUnsaved)
{
    const struct { bool success; bool closeAfterDrag; } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.success);
        const QString file = writeImageFile(u"shot.png"_s);
        const QByteArray before = bytes(file);
        open({.sourcePath = file});
        defaults.set(u"annotate.closeAfterDrag"_s, c.closeAfterDrag);
        outputs->dragOut().handleDragStarted();
        outputs->dragOut().handleDragEnded(c.success);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(closes, 0);
        EXPECT_TRUE(state->hasUnsavedChanges());
        EXPECT_EQ(bytes(file), before);
    }
}

// Where hiding the window would end the drag or the process (Wayland), it stays up while the drag
// runs, and a successful drop still writes the edits and closes it.
TEST_F(AnnotateDragOutCommitTest, WindowStaysUpDuringTheDragWhereItMayNotHide)
{
    windowHidesDuringDrag = false;
    const QString file = writeImageFile(u"shot.png"_s);
    const QByteArray before = bytes(file);
    open({.sourcePath = file, .card = cardId});
    outputs->dragOut().handleDragStarted();
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(outputs->dragOut().savedWindowFrame());
    outputs->dragOut().handleDragEnded(true);
    EXPECT_NE(bytes(file), before);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(dismissed, QList<QUuid>{cardId});
}

// A combined result of imported files is never written over the first file.
TEST_F(AnnotateDragOutCommitTest, CombinedImportClosesWithoutWriting)
{
    const QString first = writeImageFile(u"first.png"_s);
    const QByteArray before = bytes(first);
    open({.sourcePath = first});
    state->setIsManualImportSession(true);
    state->activateCombineMode(CombineImagesMode::autoStitch);
    outputs->dragOut().handleDragEnded(true);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(bytes(first), before);
}
