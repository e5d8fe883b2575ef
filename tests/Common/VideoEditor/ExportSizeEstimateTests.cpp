#include "Common/VideoEditor/ExportSizeEstimate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

// A 10 s video of 10 MB at 1920×1080, trimmed to its first 5 s.
ExportSizeEstimateInput trimmedVideo()
{
    ExportSizeEstimateInput input;
    input.sourceFileSize = 10'000'000;
    input.naturalSize = {1920, 1080};
    input.duration = 10;
    input.trimStart = 2;
    input.trimEnd = 7;
    return input;
}

} // namespace

TEST(ExportSizeEstimate, VideoScalesByTrimQualityAndAudio)
{
    struct Case {
        const char* name;
        ExportQuality quality;
        AudioExportMode audio;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"low", ExportQuality::low, AudioExportMode::keep, 1'500'000},
        {"medium", ExportQuality::medium, AudioExportMode::keep, 3'000'000},
        {"high", ExportQuality::high, AudioExportMode::keep, 5'000'000},
        {"high muted", ExportQuality::high, AudioExportMode::mute, 4'500'000},
        {"high custom", ExportQuality::high, AudioExportMode::custom, 5'000'000},
    };
    for (const Case& c : cases) {
        ExportSizeEstimateInput input = trimmedVideo();
        input.settings.quality = c.quality;
        input.settings.audioMode = c.audio;
        EXPECT_EQ(ExportSizeEstimate::calculateEstimatedFileSize(input), c.expected) << c.name;
    }
}

TEST(ExportSizeEstimate, PixelRatioOfTheOutputAndItsBackground)
{
    ExportSizeEstimateInput input = trimmedVideo();
    input.settings.dimensionPreset = ExportDimensionPreset::percent50;
    EXPECT_EQ(ExportSizeEstimate::calculateEstimatedFileSize(input), 1'250'000);

    // Padding 40 around a 1920×1080 original: 2000×1160 pixels.
    input.settings.dimensionPreset = ExportDimensionPreset::original;
    input.hasBackground = true;
    input.backgroundPadding = 40;
    EXPECT_EQ(ExportSizeEstimate::calculateEstimatedFileSize(input), 5'594'135);

    // Padding counts only with a background drawn.
    input.hasBackground = false;
    EXPECT_EQ(ExportSizeEstimate::calculateEstimatedFileSize(input), 5'000'000);
    input.hasBackground = true;
    input.backgroundPadding = -40;
    EXPECT_EQ(ExportSizeEstimate::calculateEstimatedFileSize(input), 5'000'000);

    // No natural size yet: the ratio is 1.
    input.backgroundPadding = 0;
    input.naturalSize = {};
    EXPECT_EQ(ExportSizeEstimate::calculateEstimatedFileSize(input), 5'000'000);
}

TEST(ExportSizeEstimate, GIFIgnoresTrimQualityAndAudio)
{
    ExportSizeEstimateInput input = trimmedVideo();
    input.isGIF = true;
    input.duration = 0;
    input.settings.quality = ExportQuality::low;
    input.settings.audioMode = AudioExportMode::mute;
    EXPECT_EQ(ExportSizeEstimate::calculateEstimatedFileSize(input), 10'000'000);
    input.settings.dimensionPreset = ExportDimensionPreset::percent50;
    EXPECT_EQ(ExportSizeEstimate::calculateEstimatedFileSize(input), 2'500'000);
    input.sourceFileSize = 1;
    EXPECT_EQ(ExportSizeEstimate::calculateEstimatedFileSize(input), 1024);
}

TEST(ExportSizeEstimate, FloorsZerosAndNonFiniteResults)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        void (*change)(ExportSizeEstimateInput&);
        std::int64_t expected;
    };
    const Case cases[] = {
        {"one byte", [](ExportSizeEstimateInput& in) { in.sourceFileSize = 1; }, 1024},
        {"empty file", [](ExportSizeEstimateInput& in) { in.sourceFileSize = 0; }, 1024},
        {"trim reversed", [](ExportSizeEstimateInput& in) { std::swap(in.trimStart, in.trimEnd); }, 1024},
        {"unreadable file", [](ExportSizeEstimateInput& in) { in.sourceFileSize.reset(); }, 0},
        {"no duration", [](ExportSizeEstimateInput& in) { in.duration = 0; }, 0},
        {"negative duration", [](ExportSizeEstimateInput& in) { in.duration = -3; }, 0},
        {"duration not a number", [](ExportSizeEstimateInput& in) { in.duration = nan; }, 0},
        {"trim end not a number", [](ExportSizeEstimateInput& in) { in.trimEnd = nan; }, 0},
        {"trim end infinite", [](ExportSizeEstimateInput& in) { in.trimEnd = inf; }, 0},
        {"infinite duration", [](ExportSizeEstimateInput& in) { in.duration = inf; }, 1024},
        {"beyond 64 bits",
            [](ExportSizeEstimateInput& in) {
                in.sourceFileSize = std::numeric_limits<std::int64_t>::max();
                in.trimEnd = 1e6;
            },
            std::numeric_limits<std::int64_t>::max()},
    };
    for (const Case& c : cases) {
        ExportSizeEstimateInput input = trimmedVideo();
        c.change(input);
        EXPECT_EQ(ExportSizeEstimate::calculateEstimatedFileSize(input), c.expected) << c.name;
    }

    ExportSizeEstimateInput gif = trimmedVideo();
    gif.isGIF = true;
    gif.naturalSize = {inf, 1080};
    EXPECT_EQ(ExportSizeEstimate::calculateEstimatedFileSize(gif), 0);
}

TEST(ExportSizeEstimate, SourceFileSizeAndItsText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("clip.mov"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(1500, 'x')), 1500);
    file.close();

    EXPECT_EQ(ExportSizeEstimate::sourceFileByteSize(path), 1500);
    EXPECT_EQ(ExportSizeEstimate::sourceFileByteSize(dir.filePath(QStringLiteral("missing.mov"))), std::nullopt);
    EXPECT_EQ(ExportSizeEstimate::sourceFileByteSize(QString()), std::nullopt);

    EXPECT_EQ(ExportSizeEstimate::fileSizeString(std::nullopt), QStringLiteral("\u2014"));
    EXPECT_EQ(ExportSizeEstimate::fileSizeString(1'500'000, QLocale::c()), QStringLiteral("1.5 MB"));
    EXPECT_EQ(ExportSizeEstimate::fileSizeString(0, QLocale::c()), QStringLiteral("0 bytes"));
}

TEST(ExportSizeEstimate, GIFSourceByExtension)
{
    struct Case {
        const char* path;
        bool isGIF;
    };
    const Case cases[] = {{"/tmp/a.gif", true}, {"/tmp/A.GIF", true}, {"/tmp/a.mov.Gif", true}, {"/tmp/a.gif.mov", false},
        {"/tmp/gif", false}, {"/tmp/x.gif/clip", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ExportSizeEstimate::isGIFSource(QString::fromUtf8(c.path)), c.isGIF) << c.path;
}
