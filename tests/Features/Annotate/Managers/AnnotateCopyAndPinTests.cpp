#include "Features/Annotate/Managers/AnnotateEditorOutputsFixture.h"

#include "Platform/Core/AppPaths.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Shared/Localization/Texts/AnnotateUI.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

using AnnotateCopyAndPinTest = AnnotateEditorOutputsTest;

}  // namespace

// Copy and close with the real clipboard writer: the clipboard holds the rendered PNG, then the
// source file gets the same edits and the window closes.
TEST_F(AnnotateCopyAndPinTest, CopyPutsTheRenderedPngOnTheClipboardAndRewritesTheSource)
{
    QGuiApplication::clipboard()->clear();
    ClipboardTempFiles tempFiles{dir.filePath(u"clipboard"_s), [](const QString&) { return false; }};
    ClipboardHelper helper{stateFixture.logger, defaults, fileAccess, tempFiles};
    const QString file = writeImageFile(u"shot.png"_s);
    const QByteArray before = bytes(file);
    open({.sourcePath = file, .card = cardId});
    AnnotateEditorOutputContext c = context();
    c.copyImage = [&helper](const QImage& image) { helper.copyImage(image); };
    outputs = std::make_unique<AnnotateEditorOutputs>(std::move(c));

    outputs->copyAndPin().performCopy();

    const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(contents);
    ASSERT_TRUE(contents->hasFormat(u"image/png"_s));
    const QImage copied = QImage::fromData(contents->data(u"image/png"_s), "PNG");
    EXPECT_EQ(copied.size(), QSize(80, 60));
    EXPECT_EQ(copied, QImage(file).convertToFormat(copied.format()));
    EXPECT_NE(bytes(file), before);
    EXPECT_EQ(sounds, QStringList{u"Pop"_s});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(cacheSaves, 1);
    EXPECT_EQ(thumbnails, QList<QUuid>{cardId});
    EXPECT_EQ(staleMarks, QList<QUuid>{cardId});
    EXPECT_EQ(persistedOffMain, QStringList{file});
    EXPECT_TRUE(copiedEdited.isEmpty());  // the clipboard already holds the result
}

// A render that gives nothing copies nothing and keeps the window with its edits.
TEST_F(AnnotateCopyAndPinTest, FailedRenderKeepsTheWindowAndSaysSo)
{
    const QString file = writeImageFile(u"shot.png"_s);
    renderFails = true;
    open({.sourcePath = file});

    outputs->copyAndPin().performCopy();

    EXPECT_TRUE(copiedImages.isEmpty());
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(state->hasUnsavedChanges());
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0].first, L10n::AnnotateUI::renderFailedTitle());
}

// The copied edits must reach the file: a failed write keeps the window open.
TEST_F(AnnotateCopyAndPinTest, FailedWriteAfterCopyKeepsTheWindow)
{
    open({.sourcePath = path(u"gone/shot.png"_s)});
    outputs->copyAndPin().performCopy();
    EXPECT_EQ(copiedImages.size(), 1);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(state->hasUnsavedChanges());
    EXPECT_EQ(dialogs.errors.size(), 1);
}

// An uploaded capture without edits copies its link, not the image.
TEST_F(AnnotateCopyAndPinTest, CurrentCloudLinkIsCopiedInPlaceOfTheImage)
{
    const QString file = writeImageFile(u"up.png"_s);
    open({.sourcePath = file, .card = cardId, .cloudURL = QUrl(u"https://cdn.example.com/a%20b.png"_s), .cloudKey = u"k"_s,
          .edited = false});

    outputs->copyAndPin().performCopy();

    EXPECT_TRUE(dialogs.alerts.isEmpty());
    EXPECT_EQ(copiedTexts, QStringList{u"https://cdn.example.com/a%20b.png"_s});
    EXPECT_TRUE(copiedImages.isEmpty());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(staleMarks, QList<QUuid>{cardId});
}

// Two imported images combined in an empty window: copied, closed, nothing written.
TEST_F(AnnotateCopyAndPinTest, CombinedImportIsCopiedWithoutWritingAnyFile)
{
    const QString first = writeImageFile(u"first.png"_s);
    const QByteArray before = bytes(first);
    open({.sourcePath = first, .cloudURL = QUrl(u"https://cdn.example.com/x.png"_s)});
    state->setIsManualImportSession(true);
    state->activateCombineMode(CombineImagesMode::autoStitch);

    outputs->copyAndPin().performCopy();

    EXPECT_TRUE(dialogs.alerts.isEmpty());
    EXPECT_EQ(copiedImages.size(), 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(bytes(first), before);
    EXPECT_EQ(cacheSaves, 0);
}

TEST_F(AnnotateCopyAndPinTest, PinTogglesTheFlagAndTheWindowLevel)
{
    open({});
    outputs->copyAndPin().togglePin();
    EXPECT_TRUE(state->isPinned());
    outputs->copyAndPin().togglePin();
    EXPECT_FALSE(state->isPinned());
    EXPECT_EQ(levels, (QList<AnnotateWindowLevel>{AnnotateWindowLevel::floating, AnnotateWindowLevel::normal}));

    // A plain window takes the stays-on-top hint itself.
    AnnotateEditorOutputContext c = context();
    c.setRestingLevel = {};
    outputs = std::make_unique<AnnotateEditorOutputs>(std::move(c));
    outputs->copyAndPin().togglePin();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());

    // Without a window nothing changes.
    window.reset();
    outputs->copyAndPin().togglePin();
    EXPECT_TRUE(state->isPinned());
}

// A picture of the user's own, opened from outside the program's folders: a copy, a copy that
// re-uploads it, and a drag-out each hand the edited picture over and close the window, and the
// file stays byte for byte as it was. Only an explicit save rewrites it.
TEST_F(AnnotateCopyAndPinTest, APictureOfTheUsersOwnIsHandedOverWithoutTouchingItsFile)
{
    enum class HandOver { copy, copyReupload, drag };
    for (const HandOver handOver : {HandOver::copy, HandOver::copyReupload, HandOver::drag}) {
        SCOPED_TRACE(int(handOver));
        closes = 0;
        cacheSaves = 0;
        copiedImages.clear();
        copiedTexts.clear();
        persistedNow.clear();
        persistedOffMain.clear();
        cloud.uploads.clear();
        sourceIsOwnCapture = false;
        const QString file = writeImageFile(u"object.png"_s);
        const QByteArray before = bytes(file);
        const bool reupload = handOver == HandOver::copyReupload;
        open({.sourcePath = file, .cloudURL = reupload ? std::optional(QUrl(u"https://cdn.example.com/object.png"_s)) : std::nullopt,
              .cloudKey = reupload ? std::optional(u"old-key"_s) : std::nullopt});
        const QImage rendered = *AnnotateExporter::renderFinalImage(*state, stateFixture.logger);

        switch (handOver) {
        case HandOver::copy:
            outputs->copyAndPin().performCopy();
            ASSERT_EQ(copiedImages.size(), 1);
            EXPECT_EQ(copiedImages[0], rendered);
            break;
        case HandOver::copyReupload: {
            dialogs.alertAnswers.push_back({.button = 0});  // "Overwrite"
            outputs->copyAndPin().performCopy();
            ASSERT_EQ(cloud.uploads.size(), 1);
            const QString uploaded = cloud.uploads[0];
            EXPECT_NE(uploaded, file);
            EXPECT_EQ(QFileInfo(uploaded).fileName(), u"object.png"_s);
            EXPECT_TRUE(uploaded.startsWith(privateDir.path() + u'/'));
            EXPECT_EQ(QFileInfo(uploaded).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
            EXPECT_EQ(QImage(uploaded).convertToFormat(rendered.format()), rendered);
            settle();
            EXPECT_FALSE(QFileInfo::exists(uploaded));  // gone with the upload's end
            EXPECT_EQ(copiedTexts, QStringList{u"https://cdn.example.com/new.png"_s});
            break;
        }
        case HandOver::drag:
            outputs->dragOut().handleDragStarted();
            outputs->dragOut().handleDragEnded(true);
            break;
        }
        EXPECT_EQ(bytes(file), before);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(cacheSaves, 0);
        EXPECT_TRUE(persistedNow.isEmpty());
        EXPECT_TRUE(persistedOffMain.isEmpty());
        EXPECT_TRUE(dialogs.errors.isEmpty());
    }
}
