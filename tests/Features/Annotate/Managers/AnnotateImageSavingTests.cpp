#include "Features/Annotate/Managers/AnnotateEditorOutputsFixture.h"

#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Combine.h"
#include "support/MountedFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

using AnnotateImageSavingTest = AnnotateEditorOutputsTest;

// The rectangle's left edge (image point (10, 25), y up) in the written picture is red.
bool showsTheRectangle(const QString& file)
{
    const QColor edge = QImage(file).pixelColor(10, 60 - 25);
    return edge.red() > 180 && edge.green() < 100 && edge.blue() < 100;
}

}  // namespace

// Save writes the rendered edits over the source, in the source's own format, before the window
// closes; then the committed session and the after-capture copy follow, and the card is told.
TEST_F(AnnotateImageSavingTest, SaveWritesTheEditsOverTheSourceInItsFormatThenCloses)
{
    const struct { const char* name; const char* writeAs; QByteArray readFormat; } cases[] = {
        {"a.png", "png", "png"}, {"b.jpg", "jpeg", "jpeg"}, {"c.webp", "webp", "webp"}, {"notes", "png", "png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = writeImageFile(QString::fromLatin1(c.name), c.writeAs);
        const QByteArray before = bytes(file);
        closes = cacheSaves = 0;
        persistedOffMain.clear();
        copiedEdited.clear();
        thumbnails.clear();
        open({.sourcePath = file, .card = cardId});

        outputs->saving().performSave();

        EXPECT_NE(bytes(file), before);
        EXPECT_EQ(fileFormat(file), c.readFormat);
        EXPECT_EQ(QImage(file).size(), QSize(80, 60));
        EXPECT_TRUE(showsTheRectangle(file));
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(state->hasUnsavedChanges());
        EXPECT_EQ(cacheSaves, 1);
        EXPECT_EQ(thumbnails, QList<QUuid>{cardId});
        EXPECT_EQ(persistedOffMain, QStringList{file});
        EXPECT_EQ(copiedEdited, QStringList{file});
        EXPECT_TRUE(dialogs.errors.isEmpty());
    }
}

// A write that fails keeps the window open with its edits and says so; nothing is committed.
TEST_F(AnnotateImageSavingTest, FailedWriteInPlaceKeepsTheWindowAndShowsTheError)
{
    const QString file = path(u"gone/shot.png"_s);  // its folder does not exist
    open({.sourcePath = file, .card = cardId});

    outputs->saving().performSave();

    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(state->hasUnsavedChanges());
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0].first, L10n::AnnotateUI::saveFailedTitle());
    EXPECT_EQ(cacheSaves, 0);
    EXPECT_TRUE(thumbnails.isEmpty());
    EXPECT_TRUE(persistedOffMain.isEmpty());
    EXPECT_TRUE(copiedEdited.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
}

// On a full volume, with a picture under and over the 16 KiB a buffered file device holds back,
// Save keeps the file it would write over, the window and its edits, and says so.
TEST_F(AnnotateImageSavingTest, SaveOnAFullVolumeKeepsThePictureAndShowsSaveFailed)
{
    QImage noise(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "over 16 KiB" : "under 16 KiB");
        MountedFolder volume(u"512k"_s);
        const QString file = volume.path(u"shot.png"_s);
        const QByteArray before = encoded(noise.copy(0, 0, 50, 50), "png");
        QFile source(file);
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        ASSERT_EQ(source.write(before), before.size());
        source.close();
        dialogs.errors.clear();
        open({.sourcePath = file, .card = cardId, .image = large ? std::optional<QImage>(noise) : std::nullopt});
        const auto payload = AnnotateExporter::imageData(*AnnotateExporter::renderFinalImage(*state, stateFixture.logger), u"png",
                                                         stateFixture.logger);
        ASSERT_TRUE(payload.has_value());
        EXPECT_EQ(payload->size() > 16 * 1024, large);
        DZ_REQUIRE_FULL_VOLUME(volume);

        outputs->saving().performSave();

        EXPECT_EQ(bytes(file), before);
        EXPECT_EQ(volume.entries(), QStringList{u"shot.png"_s});
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_EQ(dialogs.errors[0], std::make_pair(L10n::AnnotateUI::saveFailedTitle(), L10n::AnnotateUI::sourceWriteFailedMessage()));
        EXPECT_EQ(closes, 0);
        EXPECT_TRUE(state->hasUnsavedChanges());
        EXPECT_EQ(cacheSaves, 0);
        EXPECT_TRUE(persistedOffMain.isEmpty());
    }
}

TEST_F(AnnotateImageSavingTest, ProposedFileNames)
{
    const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5));
    const struct { std::optional<QString> source; bool combine; QString name; } cases[] = {
        {u"/p/shot.jpeg"_s, false, u"shot_annotated.jpeg"_s},
        {u"/p/notes"_s, false, u"notes_annotated.png"_s},
        {u"/p/archive.tar.PNG"_s, false, u"archive.tar_annotated.PNG"_s},
        {u"/p/scan.WebP"_s, false, u"scan_annotated.WebP"_s},
        {u"/p/photo.heic"_s, false, u"photo_annotated.png"_s},
        // A source named to the file system's limit: its name gives way to the tag.
        {u"/p/"_s + QString(251, u'a') + u".png"_s, false, QString(241, u'a') + u"_annotated.png"_s},
        {std::nullopt, false, u"annotated_image"_s},
        {u"/p/shot.jpg"_s, true, u"combined-20260102-030405.png"_s},
        {std::nullopt, true, u"combined-20260102-030405.png"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnnotateImageSaving::generateFileName(c.source, c.combine, now), c.name) << c.source.value_or(u"-"_s).toStdString();
}

// Without a source file save offers the save panel; the chosen file gets the image, the card
// goes (its file stays) and the window closes.
TEST_F(AnnotateImageSavingTest, SaveWithoutSourceSavesAsTheChosenFile)
{
    open({.card = cardId});
    dialogs.savePanelAnswer = path(u"picked.webp"_s);

    outputs->saving().performSave();

    ASSERT_EQ(dialogs.savePanels.size(), 1);
    EXPECT_EQ(dialogs.savePanels[0].proposedName, u"annotated_image"_s);
    EXPECT_EQ(dialogs.savePanels[0].fileExtensions, (QStringList{u"png"_s, u"jpg"_s, u"webp"_s}));
    EXPECT_EQ(fileFormat(path(u"picked.webp"_s)), "webp");
    EXPECT_EQ(persistedNow, QStringList{path(u"picked.webp"_s)});
    EXPECT_EQ(dismissed, QList<QUuid>{cardId});
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(sounds.contains(u"Pop"_s));
}

TEST_F(AnnotateImageSavingTest, SaveAsToAnUnwritableFolderShowsSaveFailedAndKeepsEverything)
{
    const QString source = writeImageFile(u"shot.png"_s);
    const QByteArray before = bytes(source);
    open({.sourcePath = source, .card = cardId});
    dialogs.savePanelAnswer = path(u"missing/out.png"_s);

    outputs->saving().performSaveAs();

    EXPECT_EQ(dialogs.savePanels[0].proposedName, u"shot_annotated.png"_s);
    EXPECT_EQ(dialogs.savePanels[0].directory, QFileInfo(source).absolutePath());
    EXPECT_TRUE(sounds.contains(u"Basso"_s));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], std::make_pair(L10n::AnnotateUI::saveFailedTitle(), L10n::AnnotateUI::saveFailedMessage()));
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(dismissed.isEmpty());
    EXPECT_TRUE(state->hasUnsavedChanges());
    EXPECT_EQ(bytes(source), before);
}

TEST_F(AnnotateImageSavingTest, CancelledSavePanelChangesNothing)
{
    open({.sourcePath = writeImageFile(u"shot.png"_s)});
    outputs->saving().performSaveAs();
    EXPECT_EQ(dialogs.savePanels.size(), 1);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(state->hasUnsavedChanges());
}

// A combined result of imported files always asks; "Copy to Clipboard" copies and closes, and no
// file is written.
TEST_F(AnnotateImageSavingTest, CombinedImageOfImportedFilesAsksAndCopies)
{
    const QString first = writeImageFile(u"first.png"_s);
    const QByteArray before = bytes(first);
    open({.sourcePath = first});
    state->setIsManualImportSession(true);
    state->activateCombineMode(CombineImagesMode::autoStitch);
    defaults.set(u"annotate.combineSaveAsEdit"_s, true);
    dialogs.alertAnswers.push_back({.button = 1});

    outputs->saving().performSave();

    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, L10n::Combine::saveTitle());
    EXPECT_EQ(dialogs.alerts[0].buttons.size(), 3);
    EXPECT_EQ(copiedImages.size(), 1);
    EXPECT_TRUE(sounds.contains(u"Pop"_s));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(bytes(first), before);
}

// Combine mode over an existing capture follows "annotate.combineSaveAsEdit".
TEST_F(AnnotateImageSavingTest, CombinedCaptureSavesInPlaceUnlessTheSettingIsOff)
{
    for (const bool saveAsEdit : {true, false}) {
        SCOPED_TRACE(saveAsEdit);
        dialogs.alerts.clear();
        closes = 0;
        const QString file = writeImageFile(u"capture.png"_s);
        const QByteArray before = bytes(file);
        open({.sourcePath = file});
        state->activateCombineMode(CombineImagesMode::autoStitch);
        defaults.set(u"annotate.combineSaveAsEdit"_s, saveAsEdit);

        outputs->saving().performSave();

        EXPECT_EQ(dialogs.alerts.size(), saveAsEdit ? 0 : 1);
        EXPECT_EQ(bytes(file) != before, saveAsEdit);
        EXPECT_EQ(closes, saveAsEdit ? 1 : 0);
    }
}

// An uploaded image edited since: save asks first; "Cancel" writes nothing and keeps the window.
TEST_F(AnnotateImageSavingTest, CloudOverwriteQuestionCancelledWritesNothing)
{
    const QString file = writeImageFile(u"up.png"_s);
    const QByteArray before = bytes(file);
    open({.sourcePath = file, .cloudURL = QUrl(u"https://cdn.example.com/old.png"_s), .cloudKey = u"old"_s});
    dialogs.alertAnswers.push_back({.button = 1});

    outputs->saving().performSave();

    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, L10n::AnnotateUI::overwriteCloudFileTitle());
    EXPECT_EQ(bytes(file), before);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(cloud.uploads.isEmpty());
}
