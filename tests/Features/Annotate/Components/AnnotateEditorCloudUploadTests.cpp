#include "Features/Annotate/Components/AnnotateEditorCloudUpload.h"

#include "Features/Annotate/Components/AnnotateBottomBarFixture.h"
#include "Services/Cloud/S3rverCloudManager.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct UploadFixture : BottomBarFixture {
    QStringList shown;

    std::unique_ptr<AnnotateEditorCloudUpload> upload(AnnotateState& state, CloudManaging& store)
    {
        return std::make_unique<AnnotateEditorCloudUpload>(
            state, uploadDependencies(store),
            AnnotateEditorCloudUpload::Presentation{
                .showNotConfigured = [this] { shown << u"notConfigured"_s; },
                .showRenderFailed = [this](const QString& message) { shown << message; },
                .closeWindow = [this] { calls << u"close"_s; },
            });
    }
    std::unique_ptr<AnnotateEditorCloudUpload> upload(AnnotateState& state) { return upload(state, cloud); }

    QString log() { return logger.lines().join(u'\n'); }
};

}  // namespace

// The bar's own path with the program's cloud service while no storage is set up.
TEST(AnnotateEditorCloudUpload, WithoutCloudStorageTheBarSaysSoAndUploadsNothing)
{
    BottomBarFixture f;
    CloudManagerRig unconfigured;
    f.barCloud = unconfigured.manager.get();
    auto state = f.withFile();
    f.quickAccessActions.setEnabled(QuickAccessActionKind::uploadToCloud, true);
    auto barView = f.bar(*state);
    AnnotateBottomBarView& bar = *barView;
    EXPECT_FALSE(bar.canUpload());
    bar.handleCloudUploadCommand();  // the command is ignored without a word
    EXPECT_TRUE(f.dialogs.alerts.isEmpty());

    bar.handleCloudUpload();
    ASSERT_EQ(f.dialogs.alerts.size(), 1);
    EXPECT_EQ(f.dialogs.alerts[0].message, L10n::AnnotateUI::cloudNotConfiguredTitle());
    EXPECT_EQ(f.dialogs.alerts[0].informativeText, L10n::AnnotateUI::cloudNotConfiguredMessage());
    EXPECT_EQ(f.dialogs.alerts[0].buttons, QStringList{L10n::Common::ok()});
    EXPECT_FALSE(bar.cloudUpload().isUploading());
    EXPECT_TRUE(f.calls.isEmpty());
    EXPECT_TRUE(f.logger.lines().join(u'\n').contains(u"Annotate cloud upload skipped; cloud not configured"_s));
}

TEST(AnnotateEditorCloudUpload, ASuccessfulReuploadCopiesTheLinkUpdatesTheCardDeletesTheOldObjectAndCloses)
{
    UploadFixture f;
    auto state = f.withFile(u"shot.png"_s, QUuid::createUuid());
    state->setCloudKey(u"old-key"_s);
    state->setHasUnsavedChanges(true);
    auto upload = f.upload(*state);
    upload->start();
    EXPECT_TRUE(upload->isUploading());
    EXPECT_DOUBLE_EQ(upload->progress(), 0.8);
    upload->start();  // a second start while one runs does nothing
    EXPECT_EQ(f.cloud.uploadedFiles, QStringList{f.dir.filePath(u"shot.png"_s)});

    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(upload->isUploading());
    EXPECT_DOUBLE_EQ(upload->progress(), 1.0);
    EXPECT_EQ(state->cloudURL(), QUrl(u"https://files.example.test/new.png"_s));
    EXPECT_EQ(state->cloudKey(), u"new-key"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"https://files.example.test/new.png"_s);
    EXPECT_EQ(f.cloud.deletedKeys, QStringList{u"old-key"_s});
    EXPECT_FALSE(state->hasUnsavedChanges());
    EXPECT_EQ(f.calls, (QStringList{u"save"_s, u"sound Pop"_s, u"thumbnail"_s, u"cardLink"_s, u"close"_s}));
    EXPECT_EQ(f.fileAccess.begun, f.fileAccess.stopped);
    // An answer at once still shows the line for 0.6 s; the window closes 0.15 s after that.
    EXPECT_EQ(f.delays, (QList<int>{600, 150}));
    const QString log = f.log();
    EXPECT_TRUE(log.contains(u"Annotate cloud upload started"_s));
    EXPECT_TRUE(log.contains(u"hasOldCloudKey"_s));
    EXPECT_TRUE(log.contains(u"Annotate cloud upload completed"_s));
}

// Uploading the file on disk when the edit could not be saved would hand out a link to the old
// image as if it were the new one.
TEST(AnnotateEditorCloudUpload, AnEditThatCannotBeSavedIsNotUploadedAndTheUserIsTold)
{
    UploadFixture f;
    f.saveFails = true;
    auto state = f.withFile();
    state->setHasUnsavedChanges(true);
    auto upload = f.upload(*state);
    upload->start();
    EXPECT_TRUE(f.cloud.uploadedFiles.isEmpty());
    EXPECT_FALSE(upload->isUploading());
    EXPECT_EQ(f.shown, QStringList{L10n::AnnotateUI::uploadRenderFailedMessage()});
    EXPECT_EQ(upload->lastError(), L10n::AnnotateUI::uploadRenderFailedMessage());
    EXPECT_EQ(state->cloudURL(), std::nullopt);
    EXPECT_TRUE(state->hasUnsavedChanges());
}

TEST(AnnotateEditorCloudUpload, ASlowUploadEndsWithoutAnExtraWait)
{
    UploadFixture f;
    auto state = f.withFile();
    auto upload = f.upload(*state);
    upload->start();
    f.clock.advance(900);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.delays, (QList<int>{0, 150}));
    EXPECT_FALSE(upload->isUploading());
}

TEST(AnnotateEditorCloudUpload, AFailedUploadKeepsTheOldLinkAndWindow)
{
    UploadFixture f;
    f.cloud.result = std::unexpected(CloudError::networkError(u"offline"_s));
    auto state = f.withFile();
    state->setCloudURL(QUrl(u"https://files.example.test/old.png"_s));
    state->setCloudKey(u"old-key"_s);
    auto upload = f.upload(*state);
    upload->start();
    QCoreApplication::processEvents();
    EXPECT_FALSE(upload->isUploading());
    EXPECT_DOUBLE_EQ(upload->progress(), 0);
    EXPECT_EQ(upload->lastError(), CloudError::networkError(u"offline"_s).description());
    EXPECT_EQ(state->cloudKey(), u"old-key"_s);
    EXPECT_TRUE(f.cloud.deletedKeys.isEmpty());
    EXPECT_EQ(f.calls, QStringList{u"save"_s});
    EXPECT_TRUE(f.log().contains(u"Annotate cloud upload failed"_s));
}

TEST(AnnotateEditorCloudUpload, ACombinedCanvasUploadsATemporaryPngAndRemovesIt)
{
    UploadFixture f;
    auto state = f.withFile();
    state->setIsCombineMode(true);
    state->setIsManualImportSession(true);
    auto upload = f.upload(*state);
    upload->start();
    ASSERT_EQ(f.cloud.uploadedFiles.size(), 1);
    const QString temporary = f.cloud.uploadedFiles[0];
    EXPECT_EQ(QFileInfo(temporary).absolutePath(), QDir(f.dir.path()).absolutePath());
    EXPECT_TRUE(QFileInfo(temporary).fileName().startsWith(u"combined-"_s));
    EXPECT_EQ(QFileInfo(temporary).fileName().size(), QString(u"combined-.png"_s).size() + 36);
    EXPECT_TRUE(QFile::exists(temporary));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(temporary));
    EXPECT_FALSE(f.calls.contains(u"save"_s));  // the first imported file is left alone
}

TEST(AnnotateEditorCloudUpload, AnImageWithoutAFileIsSkipped)
{
    UploadFixture f;
    auto state = f.empty(false);
    state->loadImage(AnnotateStateFixture::image(20, 20), std::nullopt);
    auto upload = f.upload(*state);
    upload->start();
    EXPECT_TRUE(f.cloud.uploadedFiles.isEmpty());
    EXPECT_TRUE(f.shown.isEmpty());
    EXPECT_TRUE(f.log().contains(u"Annotate cloud upload skipped; source URL missing"_s));
}

// The editor's re-upload against the local S3 server: the edited file under a new key, its link
// on the clipboard, and the earlier upload's object gone.
TEST(AnnotateEditorCloudUpload, AReuploadToTheStorageReplacesTheEarlierObject)
{
    DZ_REQUIRE_S3RVER();
    S3rverManager cloud;
    UploadFixture f;
    auto state = f.withFile(u"edited.png"_s, QUuid::createUuid());
    const QString path = f.dir.filePath(u"edited.png"_s);
    const UploadResult earlier = awaitUpload([&](auto done) { cloud.manager->upload(path, std::nullopt, std::nullopt, done); });
    ASSERT_TRUE(earlier.has_value()) << earlier.error().description().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cloud.history.records().size() == 1; }, 5000));
    state->setCloudKey(earlier->key);
    state->setHasUnsavedChanges(true);

    auto upload = f.upload(*state, *cloud.manager);
    upload->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !upload->isUploading(); }, 20000));
    ASSERT_TRUE(state->cloudURL().has_value());
    const QUrl link = *state->cloudURL();
    EXPECT_NE(link, earlier->publicURL);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link.toString(QUrl::FullyEncoded));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const URLResponse stored = cloud.fetch(link);
    EXPECT_EQ(stored.statusCode, 200);
    EXPECT_EQ(stored.body, file.readAll());
    EXPECT_TRUE(QTest::qWaitFor([&] { return cloud.fetch(earlier->publicURL).statusCode == 404; }, 10000)) << "the old object stays";
}
