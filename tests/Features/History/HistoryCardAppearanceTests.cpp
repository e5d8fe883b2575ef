#include "Features/History/HistoryCardAppearance.h"
#include "Features/History/HistoryContextMenu.h"
#include "Features/History/HistoryEmptyStateView.h"

#include <QList>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using B = HistoryColor::Base;
using K = HistoryCardKind;
using S = HistoryBackgroundStyle;
constexpr ColorScheme dark = ColorScheme::dark, light = ColorScheme::light;

CaptureHistoryRecord record(CaptureHistoryType type = CaptureHistoryType::video, std::optional<double> duration = 75)
{
    CaptureHistoryRecord r;
    r.id = QUuid(u"5b0d7d2e-9c3a-4f5e-8a71-0c2b9d4e6f10"_s);
    r.filePath = u"/home/me/Captures/Shot 1.png"_s;
    r.fileName = u"Shot 1.png"_s;
    r.captureType = type;
    r.duration = duration;
    return r;
}

}  // namespace

TEST(HistoryCardAppearance, CompactColoursByState)
{
    const struct {
        S style;
        ColorScheme scheme;
        bool selected, hovering;
        HistoryColor border, shadow;
    } cases[] = {
        {S::hud, dark, true, true, {B::accent, 0.95}, {B::black, 0.28}},
        {S::solid, light, true, false, {B::accent, 0.95}, {B::black, 0.12}},
        {S::hud, dark, false, true, {B::white, 0.22}, {B::black, 0.18}},
        {S::solid, light, false, true, {B::black, 0.08}, {B::black, 0.08}},
        {S::solid, dark, false, false, {B::white, 0.1}, {B::black, 0.16}},
        {S::solid, light, false, false, {B::black, 0.06}, {B::black, 0.07}},
        {S::hud, dark, false, false, {}, {}},
        {S::hud, light, false, false, {}, {}},
    };
    for (const auto& c : cases) {
        const HistoryCardColors colors = historyCardColors({K::compact, c.style, c.scheme, c.selected, c.hovering});
        EXPECT_EQ(colors.border, c.border) << int(c.style) << int(c.scheme) << c.selected << c.hovering;
        EXPECT_EQ(colors.shadow, c.shadow) << int(c.style) << int(c.scheme) << c.selected << c.hovering;
    }
    const struct {
        S style;
        ColorScheme scheme;
        double background;
    } fills[] = {{S::solid, dark, 0.1}, {S::solid, light, 0.96}, {S::hud, dark, 0.08}, {S::hud, light, 0.88}};
    for (const auto& f : fills)
        EXPECT_EQ(historyCardColors({K::compact, f.style, f.scheme, true, true}).background, (HistoryColor{B::white, f.background}));
    EXPECT_EQ(historyCardColors({K::compact, S::hud, dark}).timeLabel, (HistoryColor{B::white, 0.82}));
    EXPECT_EQ(historyCardColors({K::compact, S::hud, light}).timeLabel, (HistoryColor{B::primary, 0.7}));
}

TEST(HistoryCardAppearance, ExpandedColoursByState)
{
    const struct {
        S style;
        ColorScheme scheme;
        bool selected, hovering;
        HistoryColor background, border, shadow;
    } cases[] = {
        {S::solid, dark, false, false, {B::white, 0.08}, {B::white, 0.06}, {B::black, 0.18}},
        {S::hud, light, false, false, {B::white, 0.7}, {B::white, 0.55}, {B::black, 0.08}},
        {S::hud, dark, false, true, {B::white, 0.07}, {B::white, 0.16}, {B::black, 0.18}},
        {S::solid, light, false, true, {B::white, 0.92}, {B::black, 0.08}, {B::black, 0.08}},
        {S::solid, light, true, true, {B::white, 0.92}, {B::accent, 0.9}, {B::black, 0.14}},
        {S::hud, dark, true, false, {B::white, 0.07}, {B::accent, 0.9}, {B::black, 0.28}},
    };
    for (const auto& c : cases) {
        const HistoryCardColors colors = historyCardColors({K::expanded, c.style, c.scheme, c.selected, c.hovering});
        EXPECT_EQ(colors.background, c.background) << int(c.style) << int(c.scheme) << c.selected << c.hovering;
        EXPECT_EQ(colors.border, c.border) << int(c.style) << int(c.scheme) << c.selected << c.hovering;
        EXPECT_EQ(colors.shadow, c.shadow) << int(c.style) << int(c.scheme) << c.selected << c.hovering;
    }
    const HistoryCardColors d = historyCardColors({K::expanded, S::hud, dark});
    const HistoryCardColors l = historyCardColors({K::expanded, S::hud, light});
    EXPECT_EQ(d.previewBackground, (HistoryColor{B::white, 0.06}));
    EXPECT_EQ(l.previewBackground, (HistoryColor{B::white, 0.9}));
    EXPECT_EQ(d.previewBorder, (HistoryColor{B::white, 0.08}));
    EXPECT_EQ(l.previewBorder, (HistoryColor{B::black, 0.05}));
    EXPECT_EQ(d.badgeRing, (HistoryColor{B::white, 0.1}));
    EXPECT_EQ(l.badgeRing, (HistoryColor{B::white, 0.55}));
}

TEST(HistoryCardAppearance, StrokeShadowAndScaleByState)
{
    const struct {
        K kind;
        bool selected, hovering;
        HistoryCardMetrics metrics;
    } cases[] = {
        {K::compact, true, true, {3, 18, 8, 1.02}},
        {K::compact, false, true, {1.2, 3, 2, 1.01}},
        {K::compact, false, false, {1.2, 3, 2, 1.0}},
        {K::expanded, true, false, {1.8, 14, 8, 1.01}},
        {K::expanded, false, true, {1, 3, 2, 1.005}},
        {K::expanded, false, false, {1, 3, 2, 1.0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(historyCardMetrics(c.kind, c.selected, c.hovering), c.metrics) << int(c.kind) << c.selected << c.hovering;
}

TEST(HistoryCardAppearance, ThumbnailTaskID)
{
    CaptureHistoryRecord withPath = record();
    withPath.thumbnailPath = u"/cache/5B0D-preview-v2-1-2.jpg"_s;
    const CaptureHistoryRecord withoutPath = record();
    const struct {
        const CaptureHistoryRecord& r;
        bool onScreen;
        int token;
        QString id;
    } cases[] = {
        {withoutPath, true, 0, u"5B0D7D2E-9C3A-4F5E-8A71-0C2B9D4E6F10-0"_s},
        {withoutPath, true, 3, u"5B0D7D2E-9C3A-4F5E-8A71-0C2B9D4E6F10-3"_s},
        {withPath, true, 1, u"/cache/5B0D-preview-v2-1-2.jpg-1"_s},
        {withPath, false, 4, u"hidden-5B0D7D2E-9C3A-4F5E-8A71-0C2B9D4E6F10"_s},
        {withoutPath, false, 0, u"hidden-5B0D7D2E-9C3A-4F5E-8A71-0C2B9D4E6F10"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(historyThumbnailTaskID(c.r, c.onScreen, c.token), c.id);
}

TEST(HistoryCardAppearance, FileChangeMatching)
{
    const CaptureHistoryRecord r = record();
    const QUuid other = QUuid::createUuid();
    const struct {
        QVariantMap userInfo;
        bool matches;
    } cases[] = {
        {{}, false},
        {{{u"recordIDs"_s, QVariant::fromValue(QList<QUuid>{other, r.id})}}, true},
        {{{u"recordIDs"_s, QVariant::fromValue(QList<QUuid>{other})}, {u"filePath"_s, u"/elsewhere.png"_s}}, false},
        {{{u"recordIDs"_s, QVariant::fromValue(QList<QUuid>{other})}, {u"filePath"_s, r.filePath}}, true},
        {{{u"filePath"_s, r.filePath}}, true},
        {{{u"filePath"_s, r.filePath + u"x"_s}}, false},
        // Values of other types do not count.
        {{{u"recordIDs"_s, r.id.toString()}}, false},
        {{{u"filePath"_s, QVariant::fromValue(QUrl::fromLocalFile(r.filePath))}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(historyFileChangeMatches(c.userInfo, r), c.matches) << c.userInfo.keys().join(u',').toStdString();
}

TEST(HistoryCardAppearance, DurationPillOnlyForTimedMedia)
{
    const struct {
        CaptureHistoryType type;
        std::optional<double> duration;
        std::optional<QString> pill;
    } cases[] = {
        {CaptureHistoryType::video, 75, u"01:15s"_s},
        {CaptureHistoryType::gif, 3725, u"1:02:05s"_s},
        {CaptureHistoryType::video, std::nullopt, std::nullopt},
        {CaptureHistoryType::dadevoviza, 75, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(historyDurationPillText(record(c.type, c.duration)), c.pill) << int(c.type);
}

TEST(HistoryCardAppearance, DisplayTitle)
{
    const struct {
        QString path, fileName, title;
    } cases[] = {
        {u"/a/Shot 1.png"_s, u"x"_s, u"Shot 1"_s},
        {u"/a/clip.tar.mp4"_s, u"x"_s, u"clip.tar"_s},
        {u"/a/noext"_s, u"x"_s, u"noext"_s},
        {u""_s, u"Fallback.png"_s, u"Fallback.png"_s},
    };
    for (const auto& c : cases) {
        CaptureHistoryRecord r = record();
        r.filePath = c.path;
        r.fileName = c.fileName;
        EXPECT_EQ(historyCardDisplayTitle(r), c.title) << c.path.toStdString();
    }
}

// A card's inputs: every field of the record, the selection, the axis, the style and the upload
// state count; nothing else.
TEST(HistoryCardAppearance, CardEquality)
{
    const HistoryCardInputs base{record(), false, std::nullopt, S::hud, std::nullopt};
    EXPECT_EQ(base, base);
    const auto changed = [&](auto change) {
        HistoryCardInputs other = base;
        change(other);
        return other;
    };
    const HistoryCardInputs unequal[] = {
        changed([](HistoryCardInputs& i) { i.record.fileSize = 1; }),
        changed([](HistoryCardInputs& i) { i.record.thumbnailPath = u"/t.jpg"_s; }),
        changed([](HistoryCardInputs& i) { i.isSelected = true; }),
        changed([](HistoryCardInputs& i) { i.reservedScrollAxis = QuickAccessDragScrollAxis::horizontal; }),
        changed([](HistoryCardInputs& i) { i.backgroundStyle = S::solid; }),
        changed([](HistoryCardInputs& i) { i.uploadState = HistoryCloudUploadState::uploading; }),
    };
    for (const HistoryCardInputs& other : unequal)
        EXPECT_NE(base, other);
    HistoryCardInputs uploaded = base, uploading = base;
    uploaded.uploadState = HistoryCloudUploadState::completed;
    uploading.uploadState = HistoryCloudUploadState::uploading;
    EXPECT_NE(uploaded, uploading);
}

TEST(HistoryContextMenu, EntriesByUploadState)
{
    using E = HistoryContextMenuEntry::Kind;
    const auto kinds = [](const QList<HistoryContextMenuEntry>& entries) {
        QList<E> k;
        for (const auto& e : entries)
            k << e.kind;
        return k;
    };
    const QList<HistoryContextMenuEntry> unconfigured = historyContextMenuEntries(std::nullopt, false);
    EXPECT_EQ(kinds(unconfigured), (QList<E>{E::openInFileManager, E::copy, E::edit, E::separator, E::remove}));
    EXPECT_EQ(unconfigured[0].title, u"Open in File Manager"_s);
    EXPECT_EQ(unconfigured[1].title, u"Copy"_s);
    EXPECT_EQ(unconfigured[2].title, u"Edit"_s);
    EXPECT_EQ(unconfigured[4].title, u"Delete"_s);

    const struct {
        std::optional<HistoryCloudUploadState> state;
        QString title, symbol;
        bool enabled;
    } cases[] = {
        {std::nullopt, u"Upload to Cloud"_s, u"icloud.and.arrow.up"_s, true},
        {HistoryCloudUploadState::uploading, u"Uploading to Cloud..."_s, u"icloud.and.arrow.up"_s, false},
        {HistoryCloudUploadState::completed, u"Uploaded to Cloud"_s, u"checkmark.icloud"_s, false},
    };
    for (const auto& c : cases) {
        const QList<HistoryContextMenuEntry> entries = historyContextMenuEntries(c.state, true);
        ASSERT_EQ(kinds(entries), (QList<E>{E::openInFileManager, E::copy, E::edit, E::upload, E::separator, E::remove}));
        EXPECT_EQ(entries[3].title, c.title);
        EXPECT_EQ(entries[3].symbol, c.symbol);
        EXPECT_EQ(entries[3].enabled, c.enabled);
    }
}

TEST(HistoryEmptyState, ContentByFilterAndSearch)
{
    const QString advice = u"Take a screenshot or record your screen to see them here."_s;
    const struct {
        std::optional<CaptureHistoryType> filter;
        bool hasSearch;
        HistoryEmptyStateContent content;
    } cases[] = {
        {std::nullopt, true, {u"magnifyingglass"_s, u"No matches found"_s, u"Try a different search term."_s}},
        {CaptureHistoryType::video, true, {u"magnifyingglass"_s, u"No matches found"_s, u"Try a different search term."_s}},
        {std::nullopt, false, {u"square.grid.2x2"_s, u"No captures yet"_s, advice}},
        {CaptureHistoryType::dadevoviza, false, {u"photo"_s, u"No screenshots yet"_s, advice}},
        {CaptureHistoryType::video, false, {u"film"_s, u"No videos yet"_s, advice}},
        {CaptureHistoryType::gif, false, {u"photo.stack"_s, u"No GIFs yet"_s, advice}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(historyEmptyStateContent(c.filter, c.hasSearch), c.content) << c.hasSearch;
}
