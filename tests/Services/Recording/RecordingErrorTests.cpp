// The recording errors' user-facing texts: each case's catalogue key and English text, with the
// message of the payload cases in place.

#include "Services/Recording/RecordingError.h"
#include "Services/Recording/VideoQuality.h"

#include "Shared/Localization/L10nCore.h"

#include <gtest/gtest.h>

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

TEST(RecordingErrorTextsQuality, NamesEachQualityForThePickers)
{
    EXPECT_EQ(displayName(VideoQuality::high), u"High"_s);
    EXPECT_EQ(displayName(VideoQuality::medium), u"Medium"_s);
    EXPECT_EQ(displayName(VideoQuality::low), u"Low"_s);
}

} // namespace
