#include "Platform/Media/FFmpegApi.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(FFmpegLibrary, LibavfilterIsOpenedOnlyForWhatFilters)
{
    // Without filters libavfilter is never opened: a missing one is no failure.
    FFmpegLibraryNames names = FFmpegLibraryNames::builtAgainst();
    names.avfilter = "libavfilter-missing.so.0";
    const auto core = FFmpegLibrary::load(names, false);
    ASSERT_TRUE(core) << core.error().toStdString();
    EXPECT_NE(core->avcodec_open2, nullptr);
    EXPECT_EQ(core->avfilter_graph_alloc, nullptr);
    const auto missing = FFmpegLibrary::load(names);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains(QStringLiteral("libavfilter-missing.so.0"))) << missing.error().toStdString();

    // The process's tables: the one recordings use leaves it out.
    const auto& recording = FFmpegLibrary::process();
    ASSERT_TRUE(recording) << recording.error().toStdString();
    EXPECT_EQ(recording->avfilter_graph_alloc, nullptr);
    const auto& filtering = FFmpegLibrary::processWithFilters();
    ASSERT_TRUE(filtering) << filtering.error().toStdString();
    EXPECT_NE(filtering->avfilter_graph_alloc, nullptr);
    EXPECT_EQ(filtering->avcodec_open2, recording->avcodec_open2);
}

// What one input frame of `in` channels at 0.5 (then 0.25 …) becomes in `out` channels.
TEST(FFmpegLibrary, AResamplerCopiesMonoToBothChannelsAtItsLevel)
{
    const auto& api = FFmpegLibrary::process();
    ASSERT_TRUE(api) << api.error().toStdString();
    struct Case {
        int in, out;
        std::vector<float> expected;
    };
    for (const Case& c : {Case{1, 2, {0.5f, 0.5f}}, Case{2, 2, {0.5f, 0.25f}}, Case{1, 1, {0.5f}}}) {
        SCOPED_TRACE(std::to_string(c.in) + " to " + std::to_string(c.out));
        AVChannelLayout in{}, out{};
        api->av_channel_layout_default(&in, c.in);
        api->av_channel_layout_default(&out, c.out);
        SwrContext* resampler = nullptr;
        ASSERT_EQ(FFmpegLibrary::resampler(*api, &resampler, out, AV_SAMPLE_FMT_FLT, 48000, in, AV_SAMPLE_FMT_FLT, 48000), 0);
        // Long enough that the filter's delay leaves steady samples.
        constexpr int kFrames = 256;
        std::vector<float> input(size_t(kFrames * c.in));
        for (int f = 0; f < kFrames; ++f)
            for (int ch = 0; ch < c.in; ++ch)
                input[size_t(f * c.in + ch)] = 0.5f / float(1 << ch);
        std::vector<float> output(size_t(kFrames * c.out));
        const uint8_t* from[] = {reinterpret_cast<const uint8_t*>(input.data())};
        uint8_t* to[] = {reinterpret_cast<uint8_t*>(output.data())};
        const int converted = api->swr_convert(resampler, to, kFrames, from, kFrames);
        api->swr_free(&resampler);
        ASSERT_GT(converted, kFrames / 2);
        const int frame = converted - 1;
        for (int ch = 0; ch < c.out; ++ch)
            EXPECT_NEAR(output[size_t(frame * c.out + ch)], c.expected[size_t(ch)], 1e-4) << "channel " << ch;
    }
}
