#include "Platform/Media/FFmpegApi.h"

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
