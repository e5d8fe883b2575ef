#include "Features/VideoEditor/Components/VideoEditorVideoDetailsSidebarValues.h"

#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

VideoDetailsFacts detailsFactsOf(double seconds)
{
    VideoDetailsFacts facts;
    facts.sourcePath = u"/home/me/Videos/Recording 1.mp4"_s;
    facts.fileExtension = u"mp4"_s;
    facts.fileSizeText = u"1.5 MB"_s;
    facts.naturalSize = QSizeF(1920, 1080);
    facts.duration = MediaTime::fromSeconds(seconds, 600);
    return facts;
}

QStringList detailsTitlesOf(const QList<VideoDetailsSection>& sections)
{
    QStringList titles;
    for (const VideoDetailsSection& section : sections)
        titles << section.title;
    return titles;
}

// The value of the row with `label` in the section titled `title`; none when there is none.
std::optional<QString> detailsValueOf(const QList<VideoDetailsSection>& sections, const QString& title, const QString& label)
{
    for (const VideoDetailsSection& section : sections)
        if (section.title == title)
            for (const VideoDetailRow& row : section.rows)
                if (row.label == label)
                    return row.value;
    return std::nullopt;
}

} // namespace

TEST(VideoDetailsSections, APlainVideoShowsItsFileVideoAndDates)
{
    VideoDetailsFacts facts = detailsFactsOf(65);
    facts.modified = QDateTime(QDate(2024, 1, 5), QTime(15, 4));
    const QList<VideoDetailsSection> sections = videoDetailsSections(facts, QLocale(QLocale::English, QLocale::UnitedStates));
    const QList<VideoDetailsSection> expected{
        {L10n::Common::file(),
         {{L10n::Common::name(), u"Recording 1.mp4"_s},
          {L10n::Common::path(), u"/home/me/Videos"_s},
          {L10n::Common::size(), u"1.5 MB"_s},
          {L10n::Common::format(), u"MP4"_s}}},
        {L10n::Common::video(),
         {{L10n::Common::resolution(), u"1920 × 1080"_s},
          {L10n::VideoEditor::aspectRatio(), u"16:9"_s},
          {L10n::Common::duration(), u"01:05"_s}}},
        {L10n::Common::dates(),
         {{L10n::Common::modified(),
           formattedVideoDetailsDate(*facts.modified, QLocale(QLocale::English, QLocale::UnitedStates))}}},
    };
    EXPECT_EQ(sections, expected);
}

TEST(VideoDetailsSections, TextsOfTheFacts)
{
    // Durations truncate their seconds; an empty size has no resolution; the format is the
    // extension in upper case.
    const struct {
        double seconds;
        QSizeF size;
        QString extension;
        QString duration;
        QString resolution;
        QString aspect;
        QString format;
    } cases[] = {
        {3725, {1920, 1080}, u"mov"_s, u"1:02:05"_s, u"1920 × 1080"_s, u"16:9"_s, u"MOV"_s},
        {65, {1280.7, 720.2}, u"mp4"_s, u"01:05"_s, u"1280 × 720"_s, u"16:9"_s, u"MP4"_s},
        {59.9, {640, 480}, u"gif"_s, u"00:59"_s, u"640 × 480"_s, u"4:3"_s, u"GIF"_s},
        {0, {}, u"GIF"_s, u"00:00"_s, u"—"_s, u"—"_s, u"GIF"_s},
        {3600, {0, 720}, u""_s, u"1:00:00"_s, u"—"_s, u"—"_s, u""_s},
    };
    for (const auto& c : cases) {
        VideoDetailsFacts facts = detailsFactsOf(c.seconds);
        facts.naturalSize = c.size;
        facts.fileExtension = c.extension;
        const QList<VideoDetailsSection> sections = videoDetailsSections(facts);
        EXPECT_EQ(detailsValueOf(sections, L10n::Common::video(), L10n::Common::duration()), c.duration) << c.seconds;
        EXPECT_EQ(detailsValueOf(sections, L10n::Common::video(), L10n::Common::resolution()), c.resolution) << c.seconds;
        EXPECT_EQ(detailsValueOf(sections, L10n::Common::video(), L10n::VideoEditor::aspectRatio()), c.aspect) << c.seconds;
        EXPECT_EQ(detailsValueOf(sections, L10n::Common::file(), L10n::Common::format()), c.format) << c.seconds;
    }
}

TEST(VideoDetailsSections, ZoomAndPointerSectionsAppearWithTheirCounts)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString zoom = L10n::VideoEditor::zoomEffects();
    const QString camera = L10n::VideoEditor::smartCamera();
    const struct {
        const char* name;
        int zooms, enabled, autoZooms, samples, rate;
        bool tracking, active;
        std::optional<RecordingCoordinateSpace> space;
        QStringList titles;
        // Segments, Enabled; Mouse Samples, Sample Rate, Coord Space, Auto Segments, Status.
        QStringList zoomValues;
        QStringList cameraValues;
    } cases[] = {
        {"nothing to tell", 0, 0, 0, 0, 0, false, false, std::nullopt,
         {L10n::Common::file(), L10n::Common::video(), L10n::Common::dates()}, {}, {}},
        {"two zooms, one disabled", 2, 1, 0, 0, 0, false, false, std::nullopt,
         {L10n::Common::file(), L10n::Common::video(), L10n::Common::dates(), zoom}, {u"2"_s, u"1"_s}, {}},
        {"a pointer track, the playhead in an auto zoom", 3, 3, 2, 12345, 60, true, true,
         RecordingCoordinateSpace::topLeftNormalized,
         {L10n::Common::file(), L10n::Common::video(), L10n::Common::dates(), zoom, camera},
         {u"3"_s, u"3"_s},
         {u"12345"_s, u"60 Hz"_s, u"topLeftNormalized"_s, u"2"_s, L10n::Common::active()}},
        {"a pointer track, no zoom", 0, 0, 0, 7, 30, true, false, RecordingCoordinateSpace::bottomLeftNormalized,
         {L10n::Common::file(), L10n::Common::video(), L10n::Common::dates(), camera},
         {},
         {u"7"_s, u"30 Hz"_s, u"bottomLeftNormalized"_s, u"0"_s, L10n::Common::ready()}},
    };
    for (const auto& c : cases) {
        VideoDetailsFacts facts = detailsFactsOf(10);
        facts.zoomSegmentCount = c.zooms;
        facts.enabledZoomSegmentCount = c.enabled;
        facts.autoZoomSegmentCount = c.autoZooms;
        facts.mouseSampleCount = c.samples;
        facts.samplesPerSecond = c.rate;
        facts.hasMouseTrackingData = c.tracking;
        facts.isAutoZoomActiveAtCurrentTime = c.active;
        facts.coordinateSpace = c.space;
        const QList<VideoDetailsSection> sections = videoDetailsSections(facts, english);
        EXPECT_EQ(detailsTitlesOf(sections), c.titles) << c.name;
        QStringList zoomValues, cameraValues;
        for (const VideoDetailsSection& section : sections) {
            QStringList* values = section.title == zoom ? &zoomValues : section.title == camera ? &cameraValues : nullptr;
            for (const VideoDetailRow& row : section.rows)
                if (values)
                    *values << row.value;
        }
        EXPECT_EQ(zoomValues, c.zoomValues) << c.name;
        EXPECT_EQ(cameraValues, c.cameraValues) << c.name;
    }
    // Rows carry their own labels.
    VideoDetailsFacts facts = detailsFactsOf(10);
    facts.hasMouseTrackingData = true;
    const QList<VideoDetailsSection> sections = videoDetailsSections(facts);
    EXPECT_EQ(detailsValueOf(sections, camera, L10n::VideoEditor::coordSpace()), u"—"_s) << "no metadata";
    EXPECT_EQ(detailsValueOf(sections, camera, L10n::Common::status()), L10n::Common::ready());
}

TEST(VideoDetailsSections, DatesAreLeftOutWhenUnknownAndFollowTheLocale)
{
    const QDateTime created(QDate(2023, 12, 31), QTime(9, 5));
    const QDateTime modified(QDate(2024, 1, 5), QTime(15, 4));
    const struct {
        std::optional<QDateTime> created, modified;
        QStringList labels;
    } cases[] = {
        {created, modified, {L10n::Common::created(), L10n::Common::modified()}},
        {std::nullopt, modified, {L10n::Common::modified()}},
        {created, std::nullopt, {L10n::Common::created()}},
        {std::nullopt, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        VideoDetailsFacts facts = detailsFactsOf(10);
        facts.created = c.created;
        facts.modified = c.modified;
        const QList<VideoDetailsSection> sections = videoDetailsSections(facts);
        const auto dates = std::ranges::find(sections, L10n::Common::dates(), &VideoDetailsSection::title);
        ASSERT_NE(dates, sections.end());
        QStringList labels;
        for (const VideoDetailRow& row : dates->rows)
            labels << row.label;
        EXPECT_EQ(labels, c.labels);
    }

    const struct {
        QLocale locale;
        QString text;
    } locales[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), u"Jan 5, 2024, 3:04 PM"_s},
        {QLocale(QLocale::German, QLocale::Germany), u"5. Jan. 2024, 15:04"_s},
        {QLocale(QLocale::French, QLocale::France), u"5 janv. 2024, 15:04"_s},
    };
    for (const auto& c : locales)
        EXPECT_EQ(formattedVideoDetailsDate(modified, c.locale), c.text) << c.locale.name().toStdString();
}
