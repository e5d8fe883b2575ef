#include "Features/Annotate/Components/AnnotateBottomBarView.h"

#include "Features/Annotate/Components/AnnotateBottomBarFixture.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

BottomBarButton* button(AnnotateBottomBarView& bar, const QString& name)
{
    return bar.findChild<BottomBarButton*>(name);
}

}  // namespace

TEST(AnnotateBottomBarView, CentredDragWidthByTheWiderSide)
{
    const struct {
        double total;
        double expected;
    } cases[] = {{0, 160}, {-5, 160}, {784, 160}, {783, 44}, {668, 44}, {667, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(annotateCenteredDragWidth(c.total, 300, 250), c.expected) << c.total;
    EXPECT_EQ(annotateCenteredDragWidth(184, 0, 0), 160);
}

TEST(AnnotateBottomBarView, TheCropToolbarReplacesTheActionsAndTheHandleOnlyWhileACropIsEdited)
{
    BottomBarFixture f;
    auto state = f.withFile();
    auto bar = f.bar(*state);
    EXPECT_TRUE(bar->dragSlot()->isVisibleTo(&f.window));

    state->setSelectedTool(AnnotationToolType::crop);
    bar->refresh();
    EXPECT_EQ(bar->activeActionRegistration(), AnnotateBottomActionRegistration::annotateDefault);
    EXPECT_TRUE(bar->actionButtons()->isVisibleTo(&f.window));

    state->setIsCropActive(true);
    bar->refresh();
    EXPECT_EQ(bar->activeActionRegistration(), AnnotateBottomActionRegistration::crop);
    ASSERT_NE(qobject_cast<AnnotateCropToolbarView*>(bar->cropToolbar()), nullptr);
    EXPECT_TRUE(bar->cropToolbar()->isVisibleTo(&f.window));
    EXPECT_FALSE(bar->actionButtons()->isVisibleTo(&f.window));
    EXPECT_FALSE(bar->dragSlot()->isVisibleTo(&f.window));

    state->setIsCropActive(false);
    bar->refresh();
    EXPECT_TRUE(bar->actionButtons()->isVisibleTo(&f.window));
    EXPECT_TRUE(bar->dragSlot()->isVisibleTo(&f.window));

    auto empty = f.empty(false);
    auto emptyBar = f.bar(*empty);
    EXPECT_FALSE(emptyBar->dragSlot()->isVisibleTo(&f.window));
}

TEST(AnnotateBottomBarView, TheModeSwitchSetsTheModeAndShowsTheMockupRow)
{
    BottomBarFixture f;
    auto state = f.withFile();
    auto bar = f.bar(*state);
    EXPECT_FALSE(bar->mockupRow()->isVisibleTo(&f.window));
    bar->findChild<QToolButton*>(u"mode.mockup"_s)->click();
    EXPECT_EQ(state->editorMode(), AnnotateEditorMode::mockup);
    bar->refresh();
    EXPECT_TRUE(bar->mockupRow()->isVisibleTo(&f.window));
    bar->findChild<QToolButton*>(u"mode.preview"_s)->click();
    EXPECT_EQ(state->editorMode(), AnnotateEditorMode::preview);
    bar->refresh();
    EXPECT_FALSE(bar->mockupRow()->isVisibleTo(&f.window));
}

TEST(AnnotateBottomBarView, TheZoomMenuOffersTheReachablePresetsActualSizeAndFit)
{
    BottomBarFixture f;
    auto state = f.withFile();
    state->setFitScale(0.5);  // the maximum zoom 4 shows 200 %
    auto bar = f.bar(*state);
    EXPECT_EQ(bar->zoomMenuTitle(), u"50%"_s);
    QMenu* menu = bar->rebuildZoomMenu();
    QStringList titles;
    for (QAction* action : menu->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{u"25%"_s, u"50%"_s, u"75%"_s, u"100%"_s, u"125%"_s, u"150%"_s, u"200%"_s, QString(),
                                   u"1:1"_s, L10n::AnnotateUI::fitWithShortcut(u"Ctrl+0"_s)}));
    menu->actions()[3]->trigger();  // 100 %
    EXPECT_DOUBLE_EQ(state->zoomLevel(), state->zoomLevelForDisplayedPercent(100));
    menu->actions()[9]->trigger();
    EXPECT_DOUBLE_EQ(state->zoomLevel(), 1.0);
    menu->actions()[8]->trigger();
    EXPECT_DOUBLE_EQ(state->zoomLevel(), state->actualPixelZoomLevel());
}

TEST(AnnotateBottomBarView, PinningTwiceRestoresTheWindowAndWithoutAKeyWindowNothingChanges)
{
    BottomBarFixture f;
    auto state = f.withFile();
    auto bar = f.bar(*state);
    bar->pin();
    EXPECT_TRUE(state->isPinned());
    EXPECT_TRUE(f.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    bar->refresh();
    EXPECT_EQ(button(*bar, u"pinButton"_s)->symbol(), u"pin.fill"_s);
    bar->pin();
    EXPECT_FALSE(state->isPinned());
    EXPECT_FALSE(f.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    f.keyWindow = nullptr;
    bar->pin();
    bar->copyToClipboard();
    bar->confirmAndDeleteImage();
    EXPECT_FALSE(state->isPinned());
    EXPECT_TRUE(f.dialogs.alerts.isEmpty());
}

TEST(AnnotateBottomBarView, TooltipsNameOnlyShortcutsThatAreOn)
{
    BottomBarFixture f;
    auto state = f.withFile();
    f.shortcuts.setActionShortcutEnabled(false, AnnotateActionShortcutKind::togglePin);
    auto bar = f.bar(*state);
    EXPECT_EQ(button(*bar, u"pinButton"_s)->toolTip(), L10n::AnnotateUI::pinWindow());
    const QString copyShortcut = f.shortcuts.copyAndCloseShortcut().value().displayString();
    EXPECT_EQ(button(*bar, u"copyButton"_s)->toolTip(), L10n::Common::withShortcut(L10n::AnnotateUI::copyToClipboard(), copyShortcut));
    EXPECT_EQ(annotateBottomBarTooltip(u"Pin window"_s, std::nullopt), u"Pin window"_s);
}

TEST(AnnotateBottomBarView, CopyPostsCopyAndCloseForTheKeyWindowAndNewWindowAndShareRun)
{
    BottomBarFixture f;
    auto state = f.withFile();
    auto bar = f.bar(*state);
    int copies = 0;
    f.router.subscribe(AnnotateNotification::copyAndClose, &f.window, [&](const QVariantMap&) { ++copies; });
    button(*bar, u"copyButton"_s)->click();
    EXPECT_EQ(copies, 1);
    button(*bar, u"newWindowButton"_s)->click();
    button(*bar, u"shareButton"_s)->click();
    EXPECT_EQ(f.calls, (QStringList{u"newWindow"_s, u"share"_s}));
}

// The file goes to the Trash first; only then do its records, session and card go and the window
// closes.
TEST(AnnotateBottomBarView, DeleteTrashesTheFileFirstThenRemovesItsTracesAndCloses)
{
    BottomBarFixture f;
    auto state = f.withFile(u"shot.png"_s, QUuid::createUuid());
    state->setHasUnsavedChanges(true);
    auto bar = f.bar(*state);
    button(*bar, u"deleteButton"_s)->click();
    ASSERT_EQ(f.dialogs.alerts.size(), 1);
    EXPECT_EQ(f.dialogs.alerts[0].message, L10n::AnnotateUI::deleteDadevovizaTitle());
    EXPECT_EQ(f.dialogs.alerts[0].informativeText, u"This will move \"shot.png\" to Trash."_s);
    EXPECT_EQ(f.calls, (QStringList{u"trash"_s, u"history"_s, u"session"_s, u"card"_s, u"close"_s}));
    EXPECT_FALSE(state->hasUnsavedChanges());
    EXPECT_EQ(f.fileAccess.begun, f.fileAccess.stopped);
}

TEST(AnnotateBottomBarView, AFailedTrashKeepsTheFileAndEverythingWithItAndSaysWhy)
{
    BottomBarFixture f;
    f.trashFails = true;
    auto state = f.withFile(u"shot.png"_s, QUuid::createUuid());
    auto bar = f.bar(*state);
    bar->confirmAndDeleteImage();
    EXPECT_EQ(f.calls, QStringList{u"trash"_s});
    EXPECT_TRUE(QFile::exists(f.dir.filePath(u"shot.png"_s)));
    ASSERT_EQ(f.dialogs.errors.size(), 1);
    EXPECT_EQ(f.dialogs.errors[0].first, L10n::AnnotateUI::deleteDadevovizaFailedTitle());
    EXPECT_EQ(f.dialogs.errors[0].second,
              L10n::AnnotateUI::deleteDadevovizaFailedMessage(u"shot.png"_s, u"No trash can on this volume"_s));
    EXPECT_EQ(f.closed, 0);
}

TEST(AnnotateBottomBarView, DeleteNeedsAFileAndAConfirmation)
{
    BottomBarFixture f;
    auto state = f.withFile();
    auto bar = f.bar(*state);
    f.dialogs.answer = 1;  // Cancel
    bar->confirmAndDeleteImage();
    EXPECT_TRUE(f.calls.isEmpty());

    auto pasted = f.empty(false);
    pasted->loadImage(AnnotateStateFixture::image(20, 20), std::nullopt);
    auto pastedBar = f.bar(*pasted);
    EXPECT_FALSE(button(*pastedBar, u"deleteButton"_s)->isEnabled());
    EXPECT_EQ(button(*pastedBar, u"deleteButton"_s)->contentOpacity(), 0.5);
}

TEST(AnnotateBottomBarView, TheUploadButtonNeedsCloudStorageAndTheCardActionAndShowsTheUploadState)
{
    BottomBarFixture f;
    auto state = f.withFile();
    auto bar = f.bar(*state);
    f.quickAccessActions.setEnabled(QuickAccessActionKind::uploadToCloud, false);
    bar->refresh();
    EXPECT_FALSE(button(*bar, u"cloudUploadButton"_s)->isVisibleTo(&f.window));
    bar->handleCloudUploadCommand();
    EXPECT_TRUE(f.cloud.uploadedFiles.isEmpty());

    f.quickAccessActions.setEnabled(QuickAccessActionKind::uploadToCloud, true);
    bar->refresh();
    EXPECT_TRUE(button(*bar, u"cloudUploadButton"_s)->isVisibleTo(&f.window));

    // Uploaded and unchanged: done, dimmed, no shortcut in the tooltip.
    state->setCloudURL(QUrl(u"https://files.example.test/old.png"_s));
    state->setCloudKey(u"old-key"_s);
    EXPECT_EQ(bar->cloudButtonLook(),
              (AnnotateCloudButtonLook{u"checkmark.icloud"_s, L10n::AnnotateUI::uploadedToCloud(), 0.6, false}));
    bar->handleCloudUploadCommand();
    EXPECT_TRUE(f.cloud.uploadedFiles.isEmpty());

    // A key without a link uploads again directly; a changed image asks first.
    state->setCloudURL(std::nullopt);
    EXPECT_EQ(bar->cloudButtonLook().symbol, u"icloud.and.arrow.up"_s);
    EXPECT_TRUE(bar->cloudButtonLook().tooltip.startsWith(L10n::AnnotateUI::reuploadToCloud()));
    state->setHasUnsavedChanges(true);
    f.dialogs.answer = 1;  // Cancel
    bar->cloudButtonClicked();
    ASSERT_EQ(f.dialogs.alerts.size(), 1);
    EXPECT_EQ(f.dialogs.alerts[0].message, L10n::AnnotateUI::overwriteCloudFileTitle());
    EXPECT_TRUE(f.cloud.uploadedFiles.isEmpty());
}

// An editor that is open while cloud storage is set up (or given up) shows the upload button
// (or hides it) at once.
TEST(AnnotateBottomBarView, TheUploadButtonFollowsCloudStorageBeingSetUp)
{
    BottomBarFixture f;
    f.cloud.configured = false;
    auto state = f.withFile();
    auto bar = f.bar(*state);
    EXPECT_FALSE(button(*bar, u"cloudUploadButton"_s)->isVisibleTo(&f.window));
    ASSERT_FALSE(f.cloudObservers.empty());
    for (const bool configured : {true, false}) {
        f.cloud.configured = configured;
        for (const auto& changed : f.cloudObservers)
            changed();
        EXPECT_TRUE(QTest::qWaitFor([&] { return button(*bar, u"cloudUploadButton"_s)->isVisibleTo(&f.window) == configured; }, 2000))
            << configured;
    }
    // The buttons left close up at once: 12 apart, the last at the bar's right padding.
    QCoreApplication::processEvents();
    const QStringList names{u"newWindowButton"_s, u"shareButton"_s, u"pinButton"_s, u"copyButton"_s, u"deleteButton"_s};
    for (qsizetype i = 1; i < names.size(); ++i) {
        const QRect before(button(*bar, names[i - 1])->mapTo(bar.get(), QPoint()), button(*bar, names[i - 1])->size());
        EXPECT_EQ(button(*bar, names[i])->mapTo(bar.get(), QPoint()).x() - before.right() - 1, 12) << names[i].toStdString();
    }
}

TEST(AnnotateBottomBarView, TheCloudUploadCommandReachesOnlyThisWindowsBar)
{
    BottomBarFixture f;
    auto state = f.withFile();
    f.quickAccessActions.setEnabled(QuickAccessActionKind::uploadToCloud, true);
    auto bar = f.bar(*state);
    QWidget otherWindow;
    f.center.post(AnnotateNotification::cloudUpload, &otherWindow);
    EXPECT_TRUE(f.cloud.uploadedFiles.isEmpty());
    f.router.post(AnnotateNotification::cloudUpload);
    EXPECT_EQ(f.cloud.uploadedFiles, QStringList{f.dir.filePath(u"shot.png"_s)});
}
