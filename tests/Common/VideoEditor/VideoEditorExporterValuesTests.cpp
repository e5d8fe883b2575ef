#include "Common/VideoEditor/VideoEditorExporterValues.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace VideoEditorExporter;

TEST(VideoEditorExporter, ErrorDescriptions)
{
    EXPECT_EQ(description(ExportError::sessionCreationFailed), u"Failed to create export session"_s);
    EXPECT_EQ(description(ExportError::exportFailed), u"Video export failed"_s);
}

TEST(VideoEditorExporter, OutputFileTypeFollowsTheSourceExtension)
{
    const struct { QString extension; MovieContainer container; } cases[] = {
        {u"MOV"_s, MovieContainer::quickTimeMovie},
        {u"mov"_s, MovieContainer::quickTimeMovie},
        {u"Mov"_s, MovieContainer::quickTimeMovie},
        {u"mp4"_s, MovieContainer::mpeg4},
        {u"m4v"_s, MovieContainer::mpeg4},
        {u"gif"_s, MovieContainer::mpeg4},
        {u"movie"_s, MovieContainer::mpeg4},
        {QString(), MovieContainer::mpeg4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outputFileType(c.extension), c.container) << c.extension.toStdString();
}

TEST(VideoEditorExporter, EachQualityEncodesAtItsPresetsRateFactor)
{
    const struct { ExportQuality quality; ExportPreset preset; int crf; } cases[] = {
        {ExportQuality::low, ExportPreset::mediumQuality, 26},
        {ExportQuality::medium, ExportPreset::highestQuality, 18},
        {ExportQuality::high, ExportPreset::highestQuality, 18},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exportPreset(c.quality), c.preset) << toRaw(c.quality).toString().toStdString();
        EXPECT_EQ(constantRateFactor(exportPreset(c.quality)), c.crf) << toRaw(c.quality).toString().toStdString();
    }
}

TEST(VideoEditorExporter, SourceFrameDuration)
{
    const struct { const char* name; SourceTrackTiming track; MediaTime duration; } cases[] = {
        {"30 fps", {30.0f, std::nullopt}, {2000, 60000}},
        {"29.97 fps", {29.97f, std::nullopt}, {2002, 60000}},
        {"the rate wins over the minimum", {60.0f, MediaTime{1, 25}}, {1000, 60000}},
        {"no rate, minimum 1/25 s", {0.0f, MediaTime{1, 25}}, {1, 25}},
        {"negative rate, minimum 1/25 s", {-5.0f, MediaTime{1, 25}}, {1, 25}},
        {"no rate, invalid minimum", {0.0f, MediaTime{1, 0}}, {1, 30}},
        {"no rate, zero minimum", {0.0f, MediaTime{0, 600}}, {1, 30}},
        {"no rate, negative minimum", {0.0f, MediaTime{-1, 600}}, {1, 30}},
        {"no rate, no minimum", {0.0f, std::nullopt}, {1, 30}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sourceFrameDuration(c.track), c.duration) << c.name;
}
