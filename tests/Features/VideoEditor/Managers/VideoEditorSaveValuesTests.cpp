#include "Features/VideoEditor/Managers/VideoEditorSaveFlow.h"
#include "Features/VideoEditor/Managers/VideoEditorSaveValues.h"

#include "Shared/Localization/Texts/VideoEditor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <limits>

using namespace Qt::StringLiterals;

TEST(VideoEditorSaveFlow, ProgressMessageBands)
{
    const struct {
        float progress;
        QString text;
    } cases[] = {
        {0.0f, L10n::VideoEditor::preparingExport()},   {0.05f, L10n::VideoEditor::preparingExport()},
        {0.1f, L10n::VideoEditor::processingVideo()},   {0.2f, L10n::VideoEditor::processingVideo()},
        {0.5f, L10n::VideoEditor::applyingEffects()},   {0.8f, L10n::VideoEditor::encodingFrames()},
        {0.95f, L10n::VideoEditor::finalizing()},       {1.0f, L10n::VideoEditor::completing()},
        {1.5f, L10n::VideoEditor::completing()},        {-0.1f, L10n::VideoEditor::completing()},
        {std::numeric_limits<float>::quiet_NaN(), L10n::VideoEditor::completing()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VideoEditorSaveFlow::progressMessage(c.progress), c.text) << c.progress;
    // The English texts themselves, once.
    EXPECT_EQ(VideoEditorSaveFlow::progressMessage(0.1f), u"Processing video..."_s);
    EXPECT_EQ(VideoEditorSaveFlow::progressMessage(-0.1f), u"Completing..."_s);
}

TEST(VideoEditorSaveValues, CopyNames)
{
    const struct {
        QString path;
        QString trimmed;
        QString gifCopy;
        QString gifResized;
    } cases[] = {
        {u"/videos/clip.mov"_s, u"clip_trimmed.mov"_s, u"clip_copy.gif"_s, u"clip_resized.gif"_s},
        {u"/videos/Recording.MOV"_s, u"Recording_trimmed.MOV"_s, u"Recording_copy.gif"_s, u"Recording_resized.gif"_s},
        {u"/videos/Screen Recording.mov"_s, u"Screen Recording_trimmed.mov"_s, u"Screen Recording_copy.gif"_s,
         u"Screen Recording_resized.gif"_s},
        {u"/gifs/Party.GIF"_s, u"Party_trimmed.GIF"_s, u"Party_copy.gif"_s, u"Party_resized.gif"_s},
        // Only the last extension goes.
        {u"/v/my.clip.mp4"_s, u"my.clip_trimmed.mp4"_s, u"my.clip_copy.gif"_s, u"my.clip_resized.gif"_s},
        // No extension: none is made up, and a leading dot starts none.
        {u"/v/clip"_s, u"clip_trimmed"_s, u"clip_copy.gif"_s, u"clip_resized.gif"_s},
        {u"/v/.mov"_s, u".mov_trimmed"_s, u".mov_copy.gif"_s, u".mov_resized.gif"_s},
        // A source whose name takes the whole 255 bytes: its base gives way, the tag and extension stay.
        {u"/v/"_s + QString(251, u'r') + u".mov"_s, QString(243, u'r') + u"_trimmed.mov"_s, QString(246, u'r') + u"_copy.gif"_s,
         QString(243, u'r') + u"_resized.gif"_s},
        {u"/v/"_s + QString(125, u'é') + u".mp4"_s, QString(121, u'é') + u"_trimmed.mp4"_s, QString(123, u'é') + u"_copy.gif"_s,
         QString(121, u'é') + u"_resized.gif"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(videoEditorTrimmedCopyName(c.path), c.trimmed) << c.path;
        EXPECT_EQ(videoEditorGIFCopyName(c.path, u"_copy"), c.gifCopy) << c.path;
        EXPECT_EQ(videoEditorGIFCopyName(c.path, u"_resized"), c.gifResized) << c.path;
    }
}

TEST(VideoEditorSaveValues, VideoPanelOffersTheSourcesOwnExtensionFirst)
{
    const struct {
        QString extension;
        QStringList offered;
    } cases[] = {
        {u"mov"_s, {u"mov"_s, u"mp4"_s, u"m4v"_s}}, {u"MP4"_s, {u"mp4"_s, u"mov"_s, u"m4v"_s}},
        {u"m4v"_s, {u"m4v"_s, u"mov"_s, u"mp4"_s}}, {u"webm"_s, {u"mov"_s, u"mp4"_s, u"m4v"_s}},
        {QString(), {u"mov"_s, u"mp4"_s, u"m4v"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(videoEditorVideoSaveExtensions(c.extension), c.offered) << c.extension;
}

TEST(VideoEditorSaveValues, GIFResizeComparesWholePixels)
{
    ExportSettings original;
    ExportSettings half;
    half.dimensionPreset = ExportDimensionPreset::percent50;
    const struct {
        QSizeF natural;
        ExportSettings settings;
        QSize shownTarget;
        bool changes;
    } cases[] = {
        {QSizeF(640, 480), original, QSize(640, 480), false},
        {QSizeF(640, 480), half, QSize(320, 240), true},
    };
    for (const auto& c : cases) {
        const VideoEditorGIFResize resize = videoEditorGIFResize(c.natural, c.settings);
        EXPECT_EQ(resize.shownTarget, c.shownTarget) << c.natural.width();
        EXPECT_EQ(resize.shownSource, QSize(int(c.natural.width()), int(c.natural.height())));
        EXPECT_EQ(resize.changesSize(), c.changes) << c.natural.width();
    }
}

TEST(VideoEditorSaveValues, PermissionDeniedFailures)
{
    using Step = OriginalReplacementError::Step;
    const auto writeFailed = [](int code) { return TranscodeError {TranscodeError::Kind::writeFailed, u"The file"_s, code}; };
    const struct {
        const char* name;
        VideoEditorExportFailure failure;
        bool denied;
    } cases[] = {
        {"move to backup, EACCES", OriginalReplacementError::moveFailed(Step::moveOriginalToBackup, std::error_code(EACCES, std::generic_category())), true},
        {"move into place, EROFS", OriginalReplacementError::moveFailed(Step::moveExportIntoPlace, std::error_code(EROFS, std::generic_category())), true},
        {"move, ENOSPC", OriginalReplacementError::moveFailed(Step::moveExportIntoPlace, std::error_code(ENOSPC, std::generic_category())), false},
        {"export file missing", OriginalReplacementError::exportedFileMissing(), false},
        {"rename, EPERM", std::error_code(EPERM, std::generic_category()), true},
        {"rename, EROFS", std::error_code(EROFS, std::system_category()), true},
        {"rename, EXDEV", std::error_code(EXDEV, std::generic_category()), false},
        {"transcode output, EACCES", writeFailed(-EACCES), true},
        {"transcode output, EROFS", writeFailed(-EROFS), true},
        {"transcode output, EPERM", writeFailed(-EPERM), true},
        {"transcode output, ENOSPC", writeFailed(-ENOSPC), false},
        // Not the output: the input could not be read.
        {"transcode input, EACCES", TranscodeError {TranscodeError::Kind::openFailed, u"input"_s, -EACCES}, false},
        {"mix-down output, EACCES",
         RecordingAudioCompatibilityExporter::Failure(RecordingSystemError(RecordingSystemError::Domain::ffmpeg, -EACCES, u"denied"_s)), true},
        {"mix-down, errno EROFS", RecordingAudioCompatibilityExporter::Failure(RecordingSystemError::fromErrno(EROFS)), true},
        {"mix-down, errno EIO", RecordingAudioCompatibilityExporter::Failure(RecordingSystemError::fromErrno(EIO)), false},
        {"export failed", VideoEditorExporter::ExportError::exportFailed, false},
        {"compositor", ZoomCompositorError::compositionFailed(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isPermissionDenied(c.failure), c.denied) << c.name;
}
