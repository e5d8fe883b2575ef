#include "Features/VideoEditor/Components/VideoEditorVideoControlsLayout.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(VideoEditorVideoControlsLayout, StyleFollowsTheBarWidth)
{
    using Style = VideoControlsLayoutStyle;
    const struct { double width; Style style; double playButton; } cases[] = {
        {639, Style::compact, 40}, {640, Style::medium, 42}, {919, Style::medium, 42}, {920, Style::wide, 44},
        {1, Style::compact, 40},   {0, Style::wide, 44},     {-5, Style::wide, 44},    {4000, Style::wide, 44},
    };
    for (const auto& c : cases) {
        const Style style = videoControlsStyleForContainer(c.width);
        EXPECT_EQ(style, c.style) << c.width;
        EXPECT_EQ(videoControlsMetrics(style).playButtonSize, c.playButton) << c.width;
    }
}

TEST(VideoEditorVideoControlsLayout, MetricsOfEachStep)
{
    using Style = VideoControlsLayoutStyle;
    const struct { Style style; VideoControlsMetrics metrics; } cases[] = {
        {Style::compact, {12, 6, 10, 12, 42, 16, 40, 15, 24, 6, 10, 10, 5, 2, 11}},
        {Style::medium, {14, 7, 12, 13, 46, 18, 42, 16, 26, 7, 11, 11, 6, 3, 12}},
        {Style::wide, {16, 8, 14, 13, 50, 20, 44, 18, 28, 8, 11, 11, 7, 3, 12}},
    };
    for (const auto& c : cases) {
        const VideoControlsMetrics m = videoControlsMetrics(c.style);
        const VideoControlsMetrics& e = c.metrics;
        const double got[] = {m.outerSpacing, m.verticalPadding, m.centerSpacing, m.timeFontSize, m.timeLabelWidth,
                              m.playIconSize, m.playButtonSize, m.transportIconSize, m.transportButtonSize,
                              m.metadataSpacing, m.badgeIconSize, m.badgeFontSize, m.badgeHorizontalPadding,
                              m.badgeVerticalPadding, m.trimFontSize};
        const double want[] = {e.outerSpacing, e.verticalPadding, e.centerSpacing, e.timeFontSize, e.timeLabelWidth,
                               e.playIconSize, e.playButtonSize, e.transportIconSize, e.transportButtonSize,
                               e.metadataSpacing, e.badgeIconSize, e.badgeFontSize, e.badgeHorizontalPadding,
                               e.badgeVerticalPadding, e.trimFontSize};
        for (size_t i = 0; i < std::size(got); ++i)
            EXPECT_EQ(got[i], want[i]) << int(c.style) << " metric " << i;
    }
}

TEST(VideoEditorVideoControlsLayout, BadgesShowInOrderWhenTheirConditionHolds)
{
    using Kind = VideoControlsBadge::Kind;
    const struct {
        VideoControlsStatus status;
        std::vector<Kind> kinds;
        std::vector<QString> texts;
    } cases[] = {
        {{}, {}, {}},
        // only speed segments, as right after saving
        {{0, false, false, true, u"00:42"_s, u"00:21"_s, u"Auto"_s}, {Kind::outputLength}, {u"00:21"_s}},
        {{0, false, true, false, u"1:02:05"_s, u"1:02:05"_s, u"Auto"_s}, {Kind::keptLength}, {u"1:02:05"_s}},
        // two zooms, one of them disabled, count both
        {{2, true, true, true, u"00:42"_s, u"00:30"_s, u"Auto"_s},
         {Kind::zoomCount, Kind::autoZoom, Kind::keptLength, Kind::outputLength},
         {u"2"_s, u"Auto"_s, u"00:42"_s, u"00:30"_s}},
    };
    for (const auto& c : cases) {
        const std::vector<VideoControlsBadge> badges = videoControlsBadges(c.status);
        ASSERT_EQ(badges.size(), c.kinds.size());
        for (size_t i = 0; i < badges.size(); ++i) {
            EXPECT_EQ(badges[i].kind, c.kinds[i]);
            EXPECT_EQ(badges[i].text, c.texts[i]);
            EXPECT_EQ(badges[i].padded, c.kinds[i] == Kind::zoomCount || c.kinds[i] == Kind::autoZoom);
        }
    }
    const std::vector<VideoControlsBadge> all = videoControlsBadges({1, true, true, true, {}, {}, {}});
    EXPECT_EQ(all[0].symbol, u"plus.magnifyingglass"_s);
    EXPECT_EQ(all[1].symbol, u"camera.metering.center.weighted"_s);
    EXPECT_EQ(all[2].symbol, u"scissors"_s);
    EXPECT_EQ(all[3].symbol, u"gauge.with.dots.needle.67percent"_s);
}

TEST(VideoEditorVideoControlsLayout, TransportStaysCentredWhateverTheBadgesTake)
{
    const VideoControlsMetrics m = videoControlsMetrics(VideoControlsLayoutStyle::wide);
    const struct { double bar, right; } cases[] = {{1000, 0}, {1000, 180}, {700, 90}, {100, 80}};
    for (const auto& c : cases) {
        const VideoControlsColumns columns = videoControlsColumns(c.bar, 60, c.right, m);
        EXPECT_DOUBLE_EQ(columns.left.width(), c.right) << c.bar << " " << c.right;
        EXPECT_DOUBLE_EQ(columns.right.width(), c.right);
        if (columns.center.width() > 0) {
            EXPECT_DOUBLE_EQ(columns.center.center().x(), c.bar / 2) << c.bar << " " << c.right;
        }
        EXPECT_GE(columns.center.width(), 0);
    }
}

TEST(VideoEditorVideoControlsLayout, OnlyTheLeadingBadgesThatFitBesideTheCentredTransportShow)
{
    // Compact: the transport is 212 wide and 12 apart from each side column.
    const VideoControlsMetrics m = videoControlsMetrics(VideoControlsLayoutStyle::compact);
    ASSERT_DOUBLE_EQ(videoControlsTransportWidth(m), 212);
    const std::vector<double> widths{30, 48, 48};
    const struct { double bar; size_t count; } cases[] = {
        {212, 0}, {296, 1},  // 30 beside the transport leaves 42 on each side
        {295, 0}, {404, 2},  // 30 + 6 + 48
        {403, 1}, {2000, 3}, {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(videoControlsFittingBadgeCount(c.bar, widths, m), c.count) << c.bar;
    EXPECT_EQ(videoControlsFittingBadgeCount(2000, {}, m), 0u);
}
