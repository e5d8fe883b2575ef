#include "Services/Configuration/VuroConfigurationColor.h"
#include "Services/Configuration/VuroConfigurationSection.h"
#include "Services/Recording/MouseHighlightConfiguration.h"

#include "ConfigurationTableFixture.h"

#include <QColorSpace>
#include <QColorTransform>

using namespace Qt::StringLiterals;

namespace {

class RecordingSection : public ConfigurationTableFixture {
protected:
    std::optional<QString> liveModifier;
    std::optional<double> liveHoldDuration;

    void SetUp() override
    {
        stores.recording.setAnnotationShortcutModifier = [this](const QString& raw) { liveModifier = raw; };
        stores.recording.setAnnotationShortcutHoldDuration = [this](double seconds) { liveHoldDuration = seconds; };
    }
};

TEST(RecordingSectionDefaults, WritesTheBuiltInValues)
{
    SimpleTOMLWriter writer;
    VuroConfigurationSections::writeRecordingDefaults(writer);
    EXPECT_EQ(writer.output(), uR"([recording]
format = "mp4"
quality = "high"
fps = 30
output_mode = "video"
capture_system_audio = true
capture_microphone = false
microphone_device_id = ""
remember_last_area = false
include_didorazozavoru = false
show_cursor = true
highlight_clicks = false
show_keystrokes = false
video_editor_zoom_transition_duration = 0.4

[recording.mouse_highlight]
size = 50
animation_duration = 0.7
color = "#003AFF"
opacity = 0.5
ripple_count = 3

[recording.keystrokes]
font_size = 16.0
position = "bottomCenter"
display_duration = 1.5

[recording.annotation_shortcuts]
modifier = "shift"
hold_duration = 0.3
)"_s);
}

TEST(RecordingSectionDefaults, HighlightColourIsTheDisplayP3ColourInSRGB)
{
    const QColor srgb = QColorSpace(QColorSpace::DisplayP3)
                            .transformationToColorSpace(QColorSpace(QColorSpace::SRgb))
                            .map(QColor::fromRgbF(0.068f, 0.222f, 1.0f));
    const QColor color = MouseHighlightConfiguration::defaultHighlightColor();
    EXPECT_NEAR(color.redF(), srgb.redF(), 1e-6);
    EXPECT_NEAR(color.greenF(), srgb.greenF(), 1e-6);
    EXPECT_NEAR(color.blueF(), srgb.blueF(), 1e-6);
    // Out of the sRGB gamut: red below 0 and blue above 1 clamp to the byte range.
    EXPECT_LT(color.redF(), 0.0);
    EXPECT_GT(color.blueF(), 1.0);
    EXPECT_EQ(VuroConfigurationColor::hexString(color), u"#003AFF"_s);
}

TEST(ConfigurationColor, ReadsColourTexts)
{
    const struct { QString text; std::optional<std::array<int, 4>> rgba; } cases[] = {
        {u"#1a2b3c"_s, std::array{26, 43, 60, 255}},
        {u"  #1A2B3C\n"_s, std::array{26, 43, 60, 255}},
        {u"#1A2B3C80"_s, std::array{26, 43, 60, 128}},
        {u"#+A2B3C"_s, std::array{10, 43, 60, 255}},
        {u"#-00000"_s, std::array{0, 0, 0, 255}},
        {u"#-00001"_s, std::nullopt},
        {u"1A2B3C"_s, std::nullopt},
        {u"#1A2B3"_s, std::nullopt},
        {u"#1A2B3C4"_s, std::nullopt},
        {u"#GG2B3C"_s, std::nullopt},
        {u"#1A2B 3C"_s, std::nullopt},
        {u"#１A2B3C"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<QColor> color = VuroConfigurationColor::color(c.text);
        ASSERT_EQ(color.has_value(), c.rgba.has_value()) << c.text;
        if (color)
            EXPECT_EQ((std::array{color->red(), color->green(), color->blue(), color->alpha()}), *c.rgba) << c.text;
    }
}

TEST(ConfigurationColor, WritesColourTexts)
{
    const struct { QColor color; QString text; } cases[] = {
        {QColor::fromRgb(26, 43, 60), u"#1A2B3C"_s},
        {QColor::fromRgb(26, 43, 60, 128), u"#1A2B3C80"_s},
        {QColor::fromRgbF(0.5f, 1.2f, -0.1f), u"#80FF00"_s},
        {QColor::fromRgbF(0.0f, 0.0f, 0.0f, 0.5f), u"#00000080"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VuroConfigurationColor::hexString(c.color), c.text) << c.text;
    EXPECT_EQ(VuroConfigurationColor::hexString(*VuroConfigurationColor::color(u"#1A2B3CFF"_s)), u"#1A2B3C"_s);
    EXPECT_EQ(VuroConfigurationColor::storedText(QColor::fromRgb(26, 43, 60)), u"#1A2B3CFF"_s);
}

TEST_F(RecordingSection, EmptyStoreExportsTheBuiltInValues)
{
    EXPECT_EQ(table(exported(), u"recording"_s), uR"([recording]
format = "mp4"
quality = "high"
fps = 30
output_mode = "video"
capture_system_audio = true
capture_microphone = false
microphone_device_id = "system-default"
remember_last_area = false
include_didorazozavoru = false
show_cursor = true
dim_non_selected_area = true
highlight_clicks = false
show_keystrokes = false
video_editor_zoom_transition_duration = 0.4)"_s);
    EXPECT_EQ(table(exported(), u"recording.mouse_highlight"_s), uR"([recording.mouse_highlight]
size = 50.0
animation_duration = 0.7
color = "#003AFF"
opacity = 0.5
ripple_count = 3)"_s);
}

TEST_F(RecordingSection, DocumentWithoutTheTablesChangesNothing)
{
    const VuroConfigurationImportResult result = imported(u"schema_version = 1\n"_s);
    EXPECT_TRUE(result.issues.isEmpty());
    EXPECT_EQ(result.appliedChangeCount, 0);
    EXPECT_TRUE(reread().storedKeys().isEmpty());
}

TEST_F(RecordingSection, RangesAndLists)
{
    const struct { QString line; QStringList messages; } cases[] = {
        {u"[recording]\nfps = 0"_s, {u"recording.fps must be in 1...120"_s}},
        {u"[recording]\nfps = 120"_s, {}},
        {u"[recording]\nfps = 60.0"_s, {}},
        {u"[recording]\nformat = \"MP4\""_s, {u"recording.format must be one of: mov, mp4"_s}},
        {u"[recording]\nquality = \"ultra\""_s, {u"recording.quality must be one of: high, medium, low"_s}},
        {u"[recording]\noutput_mode = \"webm\""_s, {u"recording.output_mode must be one of: video, gif"_s}},
        {u"[recording]\nvideo_editor_zoom_transition_duration = 0.1"_s, {u"recording.video_editor_zoom_transition_duration must be in 0.15...0.75"_s}},
        {u"[recording.mouse_highlight]\nsize = 50"_s, {}},
        {u"[recording.mouse_highlight]\nsize = 19.9"_s, {u"recording.mouse_highlight.size must be in 20.0...120.0"_s}},
        {u"[recording.mouse_highlight]\nopacity = nan"_s, {u"recording.mouse_highlight.opacity must be in 0.0...1.0"_s}},
        {u"[recording.mouse_highlight]\nripple_count = 7"_s, {u"recording.mouse_highlight.ripple_count must be in 1...6"_s}},
        {u"[recording.keystrokes]\nposition = \"middle\""_s,
         {u"recording.keystrokes.position must be one of: bottomCenter, bottomLeft, bottomRight, topCenter, topLeft, topRight"_s}},
        {u"[recording.keystrokes]\nfont_size = 48.5"_s, {u"recording.keystrokes.font_size must be in 10.0...48.0"_s}},
        {u"[recording.annotation_shortcuts]\nmodifier = \"command\""_s, {u"recording.annotation_shortcuts.modifier must be one of: shift, control, option"_s}},
        {u"[recording.annotation_shortcuts]\nhold_duration = 5.5"_s, {u"recording.annotation_shortcuts.hold_duration must be in 0.1...5.0"_s}},
        {u"[recording]\nfps = 0\n[recording.mouse_highlight]\ncolor = \"red\""_s,
         {u"recording.fps must be in 1...120"_s, u"recording.mouse_highlight.color must be #RRGGBB or #RRGGBBAA"_s}},
        {u"[recording.mouse_highlight]\ncolor = \"red\"\nripple_count = 9\n[recording.keystrokes]\nfont_size = 2"_s,
         {u"recording.mouse_highlight.color must be #RRGGBB or #RRGGBBAA"_s}},
        {u"[recording.mouse_highlight]\ncolor = 3\nripple_count = 9"_s,
         {u"recording.mouse_highlight.color must be a string"_s, u"recording.mouse_highlight.ripple_count must be in 1...6"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(importMessages(c.line + u'\n'), c.messages) << c.line;
    EXPECT_EQ(reread().integer(u"recording.fps"_s), 60);
    EXPECT_EQ(reread().doubleValue(u"recording.mouseHighlight.size"_s), 50.0);
    EXPECT_EQ(valueAt(exported(), {u"recording"_s, u"mouse_highlight"_s, u"size"_s}), SimpleTOMLValue::floating(50.0));
}

TEST_F(RecordingSection, StoredTextsOutsideTheirListsExportTheDefault)
{
    defaults.set(u"recording.format"_s, u"webm"_s);
    defaults.set(u"recording.keystroke.position"_s, u"middle"_s);
    defaults.set(u"recording.annotation.shortcutModifier"_s, u"command"_s);
    const QString text = exported();
    EXPECT_EQ(valueAt(text, {u"recording"_s, u"format"_s}).stringValue(), u"mp4"_s);
    EXPECT_EQ(valueAt(text, {u"recording"_s, u"keystrokes"_s, u"position"_s}).stringValue(), u"bottomCenter"_s);
    EXPECT_EQ(valueAt(text, {u"recording"_s, u"annotation_shortcuts"_s, u"modifier"_s}).stringValue(), u"shift"_s);
    EXPECT_TRUE(importMessages(text).isEmpty());
}

TEST_F(RecordingSection, ColourIsStoredAsText)
{
    ASSERT_TRUE(importMessages(u"[recording.mouse_highlight]\ncolor = \" #1a2b3c80 \"\n"_s).isEmpty());
    EXPECT_EQ(reread().string(u"recording.mouseHighlight.color"_s), u"#1A2B3C80"_s);
    EXPECT_EQ(valueAt(exported(), {u"recording"_s, u"mouse_highlight"_s, u"color"_s}).stringValue(), u"#1A2B3C80"_s);

    defaults.set(u"recording.mouseHighlight.color"_s, QByteArray("archived"));
    EXPECT_EQ(valueAt(exported(), {u"recording"_s, u"mouse_highlight"_s, u"color"_s}).stringValue(), u"#003AFF"_s);
}

TEST_F(RecordingSection, MicrophoneAndAnnotationShortcut)
{
    ASSERT_TRUE(importMessages(u"[recording]\nmicrophone_device_id = \"\"\n[recording.annotation_shortcuts]\nmodifier = \"option\"\nhold_duration = 1\n"_s).isEmpty());
    UserDefaults file = reread();
    EXPECT_EQ(file.string(u"recording.microphoneDeviceID"_s), u""_s);
    EXPECT_EQ(file.string(u"recording.annotation.shortcutModifier"_s), u"option"_s);
    EXPECT_EQ(file.doubleValue(u"recording.annotation.shortcutHoldDuration"_s), 1.0);
    EXPECT_EQ(liveModifier, u"option"_s);
    EXPECT_EQ(liveHoldDuration, 1.0);
    EXPECT_EQ(valueAt(exported(), {u"recording"_s, u"microphone_device_id"_s}).stringValue(), u"system-default"_s);
}

TEST_F(RecordingSection, DefaultDocumentLeavesDimmingAlone)
{
    defaults.set(u"recording.dimNonSelectedArea"_s, false);
    SimpleTOMLWriter writer;
    VuroConfigurationSections::writeRecordingDefaults(writer);
    ASSERT_TRUE(importMessages(writer.output()).isEmpty());
    EXPECT_EQ(reread().boolValue(u"recording.dimNonSelectedArea"_s), false);
    EXPECT_EQ(reread().string(u"recording.mouseHighlight.color"_s), u"#003AFFFF"_s);
    EXPECT_EQ(reread().string(u"recording.microphoneDeviceID"_s), u""_s);
}

TEST_F(RecordingSection, ExportImportExportIsStable)
{
    defaults.set(u"recording.format"_s, u"mov"_s);
    defaults.set(u"recording.fps"_s, 24.0);
    defaults.set(u"recording.quality"_s, u"Low"_s);
    defaults.set(u"recording.mouseHighlight.size"_s, 64);
    defaults.set(u"recording.mouseHighlight.color"_s, u"#12345678"_s);
    defaults.set(u"recording.keystroke.position"_s, u"topLeft"_s);
    defaults.set(u"videoEditor.zoom.transitionDuration"_s, 0.55);
    defaults.set(u"recording.showCursor"_s, u"yes"_s);
    const QString first = exported();
    ASSERT_TRUE(importMessages(first).isEmpty()) << first;
    EXPECT_EQ(exported(), first);
}

}  // namespace

namespace {

TEST_F(RecordingSection, StoredNumbersOutsideTheirRangesExportTheDefault)
{
    const struct { QString key; QVariant stored; QStringList path; SimpleTOMLValue written; } cases[] = {
        {u"recording.fps"_s, 500, {u"recording"_s, u"fps"_s}, SimpleTOMLValue::integer(30)},
        {u"recording.mouseHighlight.size"_s, 5.0, {u"recording"_s, u"mouse_highlight"_s, u"size"_s}, SimpleTOMLValue::floating(50.0)},
        {u"recording.mouseHighlight.opacity"_s, qQNaN(), {u"recording"_s, u"mouse_highlight"_s, u"opacity"_s}, SimpleTOMLValue::floating(0.5)},
        {u"recording.mouseHighlight.rippleCount"_s, 0, {u"recording"_s, u"mouse_highlight"_s, u"ripple_count"_s}, SimpleTOMLValue::integer(3)},
        {u"recording.keystroke.fontSize"_s, 99.0, {u"recording"_s, u"keystrokes"_s, u"font_size"_s}, SimpleTOMLValue::floating(16.0)},
        {u"recording.annotation.shortcutHoldDuration"_s, -1.0, {u"recording"_s, u"annotation_shortcuts"_s, u"hold_duration"_s}, SimpleTOMLValue::floating(0.3)},
        {u"videoEditor.zoom.transitionDuration"_s, qInf(), {u"recording"_s, u"video_editor_zoom_transition_duration"_s}, SimpleTOMLValue::floating(0.4)},
        {u"diagnostics.retentionDays"_s, 99, {u"diagnostics"_s, u"retention_days"_s}, SimpleTOMLValue::integer(3)},
    };
    for (const auto& c : cases)
        defaults.set(c.key, c.stored);
    const QString text = exported();
    for (const auto& c : cases)
        EXPECT_EQ(valueAt(text, c.path), c.written) << c.key;
    EXPECT_TRUE(importMessages(text).isEmpty());
}

}  // namespace
