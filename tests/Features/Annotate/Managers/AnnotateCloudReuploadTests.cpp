#include "Features/Annotate/Managers/AnnotateEditorOutputsFixture.h"

#include "Services/Cloud/S3rverCloudManager.h"
#include "Shared/Localization/Texts/AnnotateUI.h"

using namespace Qt::StringLiterals;

namespace {

using AnnotateCloudReuploadTest = AnnotateEditorOutputsTest;

const QUrl oldLink(u"https://cdn.example.com/old.png"_s);

}  // namespace

// "Overwrite" on save: the file holds the edits before the upload, the window stays open while
// it runs, then the new link and key replace the old ones, the old object is deleted, the link
// is on the clipboard and the window closes.
TEST_F(AnnotateCloudReuploadTest, OverwriteUploadsTheSavedFileAndCopiesTheNewLink)
{
    const QString file = writeImageFile(u"up.png"_s);
    const QByteArray before = bytes(file);
    open({.sourcePath = file, .card = cardId, .cloudURL = oldLink, .cloudKey = u"old-key"_s});
    dialogs.alertAnswers.push_back({.button = 0});

    outputs->saving().performSave();

    EXPECT_NE(bytes(file), before);
    EXPECT_EQ(cacheSaves, 1) << "the card's cached session holds the edits too";
    EXPECT_EQ(persistedNow, QStringList{file});
    EXPECT_EQ(cloud.uploads, QStringList{file});
    EXPECT_EQ(closes, 0);  // until the upload has answered
    settle();

    EXPECT_EQ(state->cloudURL(), QUrl(u"https://cdn.example.com/new.png"_s));
    EXPECT_EQ(state->cloudKey(), u"new-key"_s);
    EXPECT_FALSE(state->isCloudStale());
    EXPECT_FALSE(state->hasUnsavedChanges());
    EXPECT_EQ(cloud.deletions, QStringList{u"old-key"_s});
    EXPECT_EQ(copiedTexts, QStringList{u"https://cdn.example.com/new.png"_s});
    EXPECT_EQ(thumbnails, QList<QUuid>{cardId});
    ASSERT_EQ(cardLinks.size(), 1);
    EXPECT_EQ(cardLinks[0].second, QUrl(u"https://cdn.example.com/new.png"_s));
    EXPECT_TRUE(sounds.contains(u"Pop"_s));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(fileAccess.begun, fileAccess.stopped);
}

// Without a configured cloud the upload fails: the link stays, the saved file is the fallback
// (copied only through the after-capture hook) and the window closes without an alert; from
// copy and close the rendered image is copied instead.
TEST_F(AnnotateCloudReuploadTest, UnconfiguredCloudFallsBackAndKeepsTheOldLink)
{
    CloudManagerRig unconfigured;
    cloudInUse = unconfigured.manager.get();
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy);
        closes = 0;
        copiedImages.clear();
        copiedEdited.clear();
        copiedTexts.clear();
        const QString file = writeImageFile(u"up.png"_s);
        const QByteArray before = bytes(file);
        open({.sourcePath = file, .cloudURL = oldLink, .cloudKey = u"old-key"_s});
        dialogs.alertAnswers.push_back({.button = 0});

        if (copy)
            outputs->copyAndPin().performCopy();
        else
            outputs->saving().performSave();
        settle();

        EXPECT_NE(bytes(file), before);
        EXPECT_EQ(state->cloudURL(), oldLink);
        EXPECT_EQ(state->cloudKey(), u"old-key"_s);
        EXPECT_TRUE(copiedTexts.isEmpty());
        EXPECT_EQ(copiedImages.size(), copy ? 1 : 0);
        EXPECT_EQ(copiedEdited, copy ? QStringList{} : QStringList{file});
        EXPECT_TRUE(dialogs.errors.isEmpty());
        EXPECT_EQ(closes, 1);
    }
}

// Only a file that holds the edits is uploaded: a failed render or write stops before the upload,
// says so, and keeps the window with its edits and the old link.
TEST_F(AnnotateCloudReuploadTest, FailedRenderOrWriteStopsBeforeUploading)
{
    for (const bool failRender : {true, false}) {
        SCOPED_TRACE(failRender);
        dialogs.errors.clear();
        renderFails = failRender;
        const QString file = failRender ? writeImageFile(u"up.png"_s) : path(u"gone/up.png"_s);
        const QByteArray before = bytes(file);
        open({.sourcePath = file, .cloudURL = oldLink, .cloudKey = u"old-key"_s});

        outputs->cloudReupload().performCloudReUploadAndClose();
        settle();

        EXPECT_TRUE(cloud.uploads.isEmpty());
        EXPECT_TRUE(copiedTexts.isEmpty());
        EXPECT_EQ(closes, 0);
        EXPECT_TRUE(state->hasUnsavedChanges());
        EXPECT_EQ(state->cloudURL(), oldLink);
        EXPECT_EQ(bytes(file), before);
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_EQ(dialogs.errors[0].first,
                  failRender ? L10n::AnnotateUI::renderFailedTitle() : L10n::AnnotateUI::saveFailedTitle());
    }
}

// A stale card asks even without edits; an image never uploaded never asks.
TEST_F(AnnotateCloudReuploadTest, WhoAsks)
{
    open({.sourcePath = writeImageFile(u"a.png"_s), .cloudURL = oldLink, .edited = false});
    EXPECT_FALSE(AnnotateOutputSteps::requiresCloudOverwriteConfirmation(*state));
    state->setIsCloudStale(true);
    EXPECT_TRUE(AnnotateOutputSteps::requiresCloudOverwriteConfirmation(*state));

    open({.sourcePath = writeImageFile(u"b.png"_s)});
    EXPECT_FALSE(AnnotateOutputSteps::requiresCloudOverwriteConfirmation(*state));
}
