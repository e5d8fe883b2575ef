#include "Services/PostCapture/VideoFileMetadata.h"

#include "Services/PostCapture/PostCaptureTestSupport.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray mvhdV1(quint32 timescale, quint64 duration)
{
    QByteArray payload = be32(0x01000000) + QByteArray(16, '\0') + be32(timescale);
    QByteArray d(8, '\0');
    qToBigEndian(duration, d.data());
    return mp4Box("moov", mp4Box("mvhd", payload + d + QByteArray(80, '\0')) + mp4Track("vide", 320, 240));
}

TEST(VideoFileMetadata, DurationAndFrameSizeOfMovieFiles)
{
    TempHome home;
    const struct {
        const char* what;
        QByteArray bytes;
        std::optional<double> duration;
        std::optional<int> width, height;
    } cases[] = {
        {"rotated 1920x1080 track", mp4File(600, 1800, mp4Track("vide", 1920, 1080)), 3.0, 1920, 1080},
        {"audio track before the video track", mp4File(1000, 1500, mp4Track("soun", 0, 0) + mp4Track("vide", 800, 600)), 1.5, 800, 600},
        {"audio only", mp4File(1000, 1500, mp4Track("soun", 0, 0)), 1.5, {}, {}},
        {"zero duration", mp4File(600, 0, mp4Track("vide", 2, 2)), {}, 2, 2},
        {"no timescale", mp4File(0, 100, mp4Track("vide", 2, 2)), {}, 2, 2},
        {"version 1 header", mp4Box("ftyp", "isom") + mvhdV1(90000, 90000ull * 7), 7.0, 320, 240},
        {"truncated movie box", mp4File(600, 600, mp4Track("vide", 2, 2)).chopped(10), {}, {}, {}},
        {"not a movie", "just some text, not boxes", {}, {}, {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = home.writeFile(u"movie-%1.mp4"_s.arg(++n), c.bytes);
        const VideoFileMetadata m = VideoFileMetadata::read(path);
        EXPECT_EQ(m.duration, c.duration);
        EXPECT_EQ(m.width, c.width);
        EXPECT_EQ(m.height, c.height);
    }
    EXPECT_FALSE(VideoFileMetadata::read(home.path() + u"/absent.mp4"_s).duration);
}

} // namespace
