// Which interruption a lower-level error of the capture stream or the movie writer ends a recording
// with, and how the kinds are logged.

#include "Services/Recording/RecordingInterruption.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

using Domain = RecordingSystemError::Domain;
using Kind = RecordingInterruption::Kind;

RecordingSystemError err(Domain domain, int code)
{
    return {domain, code, u"failure"_s};
}

RecordingSystemError wrapped(RecordingSystemError cause, int depth)
{
    for (int i = 0; i < depth; ++i)
        cause = RecordingSystemError(Domain::other, 1, u"wrapper"_s, std::move(cause));
    return cause;
}

struct ClassificationCase {
    const char* name;
    RecordingSystemError error;
    bool outOfSpace;
    Kind stream;
    Kind writer;
};

const ClassificationCase kCases[] = {
    {"posixNoSpace", RecordingSystemError::fromErrno(ENOSPC), true, Kind::insufficientStorage,
     Kind::insufficientStorage},
    {"posixQuota", err(Domain::posix, EDQUOT), true, Kind::insufficientStorage, Kind::insufficientStorage},
    {"ffmpegNoSpace", err(Domain::ffmpeg, -ENOSPC), true, Kind::insufficientStorage, Kind::insufficientStorage},
    {"ffmpegQuota", err(Domain::ffmpeg, -EDQUOT), true, Kind::insufficientStorage, Kind::insufficientStorage},
    {"noSpaceTwoLevelsDeep", wrapped(err(Domain::posix, ENOSPC), 2), true, Kind::insufficientStorage,
     Kind::insufficientStorage},
    {"x11ErrorWrappingNoSpace", RecordingSystemError(Domain::x11, 11, u"alloc"_s, err(Domain::ffmpeg, -ENOSPC)), true,
     Kind::insufficientStorage, Kind::insufficientStorage},
    {"posixOtherErrno", err(Domain::posix, EIO), false, Kind::deviceFailure, Kind::captureFailed},
    {"ffmpegPositiveCode", err(Domain::ffmpeg, ENOSPC), false, Kind::deviceFailure, Kind::captureFailed},
    {"sameCodeAsX11", err(Domain::x11, ENOSPC), false, Kind::deviceFailure, Kind::captureFailed},
    {"sameCodeAsPulseAudio", err(Domain::pulseAudio, ENOSPC), false, Kind::deviceFailure, Kind::captureFailed},
    {"sameCodeAsOther", err(Domain::other, ENOSPC), false, Kind::deviceFailure, Kind::captureFailed},
    {"x11ConnectionLost", err(Domain::x11, 1), false, Kind::deviceFailure, Kind::captureFailed},
    {"pulseAudioNoEntity", err(Domain::pulseAudio, 5), false, Kind::deviceFailure, Kind::captureFailed},
    {"ffmpegInvalidData", err(Domain::ffmpeg, -1094995529), false, Kind::deviceFailure, Kind::captureFailed},
    {"wrappedOtherErrno", wrapped(err(Domain::posix, EIO), 3), false, Kind::deviceFailure, Kind::captureFailed},
    {"desktopStoppedSharing", err(Domain::screenCast, int(ScreenCastEnd::stopped)), false, Kind::stoppedBySystem,
     Kind::captureFailed},
    {"desktopStoppedSharingOverFullDisk",
     RecordingSystemError(Domain::screenCast, int(ScreenCastEnd::stopped), u"stopped"_s, err(Domain::posix, ENOSPC)), true,
     Kind::insufficientStorage, Kind::insufficientStorage},
    {"sharingDialogCancelled", err(Domain::screenCast, int(ScreenCastEnd::cancelled)), false, Kind::deviceFailure,
     Kind::captureFailed},
    {"sameCodeAsStoppedSharing", err(Domain::other, int(ScreenCastEnd::stopped)), false, Kind::deviceFailure,
     Kind::captureFailed},
    {"stoppedSharingWrapped", wrapped(err(Domain::screenCast, int(ScreenCastEnd::stopped)), 1), false, Kind::deviceFailure,
     Kind::captureFailed},
};

class RecordingInterruptionClassification : public ::testing::TestWithParam<ClassificationCase> {};

TEST_P(RecordingInterruptionClassification, TurnsTheErrorIntoItsKind)
{
    const ClassificationCase& c = GetParam();
    EXPECT_EQ(RecordingInterruption::isOutOfSpace(c.error), c.outOfSpace);
    EXPECT_EQ(RecordingInterruption::forStreamError(c.error).kind(), c.stream);
    EXPECT_EQ(RecordingInterruption::forWriterError(c.error).kind(), c.writer);
}

INSTANTIATE_TEST_SUITE_P(, RecordingInterruptionClassification, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingInterruptionWriter, NoErrorIsACaptureFailure)
{
    EXPECT_EQ(RecordingInterruption::forWriterError(std::nullopt), RecordingInterruption(Kind::captureFailed));
}

TEST(RecordingInterruptionLog, KindsAreLoggedByTheirCaseNames)
{
    EXPECT_EQ(RecordingInterruption(Kind::insufficientStorage).name(), u"insufficientStorage");
    EXPECT_EQ(RecordingInterruption(Kind::deviceFailure).name(), u"deviceFailure");
    EXPECT_EQ(RecordingInterruption(Kind::captureFailed).name(), u"captureFailed");
    EXPECT_EQ(RecordingInterruption(Kind::stoppedBySystem).name(), u"stoppedBySystem");
}

TEST(RecordingInterruptionLog, SystemErrorsCarryTheirDomainAndCause)
{
    const RecordingSystemError error = wrapped(RecordingSystemError::fromErrno(ENOSPC), 1);
    EXPECT_EQ(error.domain(), u"other"_s);
    EXPECT_EQ(error.cause()->domain(), u"posix"_s);
    EXPECT_EQ(error.underlying(), error.cause()->description());
    EXPECT_FALSE(error.cause()->description().isEmpty());
}

} // namespace
