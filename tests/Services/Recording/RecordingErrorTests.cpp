// The recording errors' user-facing texts: each case's catalogue key and English text, with the
// message of the payload cases in place.

#include "Services/Recording/RecordingError.h"
#include "Services/Recording/RecordingSystemError.h"
#include "Services/Recording/VideoQuality.h"
#include "Shared/Localization/Texts/Recording.h"

#include "Shared/Localization/L10nCore.h"

#include <gtest/gtest.h>

#include <pulse/def.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

struct TextCase {
    const char* name;
    RecordingError error;
    const char* key;
    QString english;
};

const TextCase kTextCases[] = {
    {"setupFailed", RecordingError::setupFailed(u"Cannot add video writer input"_s), "recording.error.setup-failed",
     u"Setup failed: Cannot add video writer input"_s},
    {"writeFailedEmpty", RecordingError::writeFailed({}), "recording.error.write-failed", u"Write failed: "_s},
    {"writeFailed", RecordingError::writeFailed(u"No space left on device"_s), "recording.error.write-failed",
     u"Write failed: No space left on device"_s},
    {"permissionDenied", RecordingError::permissionDenied(), "recording.error.screen-permission-denied",
     u"Screen recording permission denied"_s},
    {"microphonePermissionDenied", RecordingError::microphonePermissionDenied(),
     "recording.error.microphone-permission-denied", u"Microphone permission denied"_s},
    {"cameraPermissionDenied", RecordingError::cameraPermissionDenied(), "camera.recording-message",
     u"Dezavovuru V needs camera permission to add camera video to the recording. Please grant access in the system "
     u"settings."_s},
    {"noDisplayFound", RecordingError::noDisplayFound(), "recording.error.no-display-found", u"No display found"_s},
    {"cancelled", RecordingError::cancelled(), "recording.error.cancelled", u"Recording cancelled"_s},
    {"alreadyActive", RecordingError::alreadyActive(), "recording-toolbar.recording-in-progress",
     u"Recording in progress"_s},
};

class RecordingErrorTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(RecordingErrorTexts, DescribesEachCaseByItsCatalogueEntry)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(c.error.description(), c.english);

    const L10n::Entry* entry = L10n::entry(c.key);
    ASSERT_NE(entry, nullptr) << c.key;
    if (entry->isFormatter())
        EXPECT_EQ(L10n::format(*entry, {c.error.message()}), c.english);
    else
        EXPECT_EQ(L10n::text(*entry), c.english);
}

INSTANTIATE_TEST_SUITE_P(, RecordingErrorTexts, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingErrorTextsPayload, SetupMessagesComeFromTheCatalogue)
{
    struct Row {
        const char* key;
        QString english;
    };
    const Row rows[] = {
        {"recording.error.failed-to-start-writing", u"Failed to start writing"_s},
        {"recording.error.no-output-url", u"No output URL"_s},
        {"recording.error.cannot-add-video-writer-input", u"Cannot add video writer input"_s},
        {"recording.error.cannot-add-system-audio-writer-input", u"Cannot add system audio writer input"_s},
        {"recording.error.cannot-add-microphone-writer-input", u"Cannot add microphone writer input"_s},
        {"recording.error.selection-outside-display-bounds", u"Selection area is outside display bounds"_s},
    };
    for (const Row& row : rows) {
        const L10n::Entry* entry = L10n::entry(row.key);
        ASSERT_NE(entry, nullptr) << row.key;
        EXPECT_EQ(L10n::text(*entry), row.english) << row.key;
    }
}

// What failed and the system's error pick the alert's text; the technical text follows it.
TEST(RecordingErrorTextsSubject, NamesWhatFailedAndWhatToDo)
{
    using D = RecordingSystemError::Domain;
    using S = RecordingError::Subject;
    const QString diskFull =
        u"The recording could not be written: the disk is full. Free some space or choose another folder in Settings."_s;
    const QString display =
        u"The screen could not be captured. Check that you are in a graphical session and try again."_s;
    const struct {
        const char* what;
        S subject;
        RecordingSystemError error;
        QString english;
    } cases[] = {
        {"disk full", S::disk, RecordingSystemError::fromErrno(ENOSPC), diskFull},
        {"quota, through FFmpeg", S::disk, RecordingSystemError(D::ffmpeg, -EDQUOT, u"x"_s), diskFull},
        {"full disk met by the screen capture", S::display, RecordingSystemError(D::posix, ENOSPC, u"x"_s), diskFull},
        {"read-only folder", S::disk, RecordingSystemError(D::posix, EROFS, u"x"_s),
         u"The recording could not be written: there is no permission to write to the folder. Choose another folder "
         u"in Settings."_s},
        {"permission in a wrapped error", S::disk,
         RecordingSystemError(D::other, 0, u"x"_s, RecordingSystemError(D::posix, EACCES, u"y"_s)),
         u"The recording could not be written: there is no permission to write to the folder. Choose another folder "
         u"in Settings."_s},
        {"other disk error", S::disk, RecordingSystemError(D::posix, EIO, u"x"_s),
         u"The recording could not be written. Check the save folder in Settings and try again."_s},
        {"display connection refused", S::display, RecordingSystemError(D::posix, ECONNREFUSED, u"x"_s),
         u"The screen could not be captured: the display connection failed. Check that you are in a graphical "
         u"session and try again."_s},
        {"other X error", S::display, RecordingSystemError(D::x11, 11, u"x"_s), display},
        {"sound server refused", S::sound, RecordingSystemError(D::pulseAudio, PA_ERR_CONNECTIONREFUSED, u"x"_s),
         u"The sound could not be recorded: the sound server could not be reached. Check that PulseAudio or PipeWire "
         u"is running and try again."_s},
        {"other sound error", S::sound, RecordingSystemError(D::pulseAudio, PA_ERR_INVALID, u"x"_s),
         u"The system audio could not be recorded. Check the sound settings and try again."_s},
        {"microphone", S::microphone, RecordingSystemError(D::posix, EBUSY, u"x"_s),
         u"The microphone could not be started. Check that it is connected and not used by another program."_s},
        {"camera", S::camera, RecordingSystemError(D::posix, EBUSY, u"x"_s),
         u"The camera could not be started. Check that it is connected and not used by another program."_s},
    };
    for (const auto& c : cases) {
        const RecordingError error = RecordingError::setupFailed(c.subject, c.error);
        EXPECT_EQ(error.kind(), RecordingError::Kind::setupFailed) << c.what;
        EXPECT_EQ(error.message(), c.error.description()) << c.what;
        EXPECT_EQ(error.description(), c.english + u" ("_s + c.error.description() + u")"_s) << c.what;
        EXPECT_EQ(RecordingError::writeFailed(c.subject, c.error).description(), error.description()) << c.what;
    }
    EXPECT_EQ(RecordingError::writeFailed(S::camera, QString()).description(),
              u"The camera could not be started. Check that it is connected and not used by another program."_s);
}

// The desktop's screen sharing dialog: dismissed, the start is cancelled (nothing to tell);
// unanswered, the text says so and not that the screen failed; the desktop ending the sharing
// before it began, and the same codes for other subjects, are what they were.
TEST(RecordingErrorTextsSubject, TheDesktopsSharingDialog)
{
    using D = RecordingSystemError::Domain;
    using S = RecordingError::Subject;
    using K = RecordingError::Kind;
    const QString portal = u"the portal's words"_s;
    const QString display = u"The screen could not be captured. Check that you are in a graphical session and try again."_s;
    const QString unanswered = u"The screen could not be captured: the desktop's screen sharing dialog got no answer. Record "
                               u"again and choose a screen in the dialog."_s;
    const struct {
        const char* what;
        S subject;
        RecordingSystemError error;
        K kind;
        QString english;
    } cases[] = {
        {"dismissed", S::display, RecordingSystemError(D::screenCast, int(ScreenCastEnd::cancelled), portal), K::cancelled,
         u"Recording cancelled"_s},
        {"unanswered", S::display, RecordingSystemError(D::screenCast, int(ScreenCastEnd::unanswered), portal), K::setupFailed,
         unanswered},
        {"ended by the desktop", S::display, RecordingSystemError(D::screenCast, int(ScreenCastEnd::stopped), portal),
         K::setupFailed, display + u" ("_s + portal + u")"_s},
        {"the same code elsewhere", S::display, RecordingSystemError(D::other, int(ScreenCastEnd::cancelled), portal),
         K::setupFailed, display + u" ("_s + portal + u")"_s},
        {"dismissed, for the disk", S::disk, RecordingSystemError(D::screenCast, int(ScreenCastEnd::cancelled), portal),
         K::setupFailed, u"The recording could not be written. Check the save folder in Settings and try again. ("_s + portal + u")"_s},
    };
    for (const auto& c : cases) {
        const RecordingError error = RecordingError::setupFailed(c.subject, c.error);
        EXPECT_EQ(error.kind(), c.kind) << c.what;
        EXPECT_EQ(error.description(), c.english) << c.what;
    }
    EXPECT_EQ(L10n::Recording::sharingDialogUnanswered(), unanswered);
}

TEST(RecordingErrorTextsQuality, NamesEachQualityForThePickers)
{
    EXPECT_EQ(displayName(VideoQuality::high), u"High"_s);
    EXPECT_EQ(displayName(VideoQuality::medium), u"Medium"_s);
    EXPECT_EQ(displayName(VideoQuality::low), u"Low"_s);
}

} // namespace
