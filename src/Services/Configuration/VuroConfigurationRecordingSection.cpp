#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationColor.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/Recording/AnnotationShortcutModifier.h"
#include "Services/Recording/KeystrokeOverlayPosition.h"
#include "Services/Recording/MouseHighlightConfiguration.h"
#include "Services/Recording/RecordingToolbarPreferences.h"

using namespace Qt::StringLiterals;
using namespace VuroConfigurationCollect;

namespace {

const QString kMouseColorKey = u"recording.mouseHighlight.color"_s;

QStringList tablePath(const char* table, const char* key)
{
    QStringList list = QString::fromUtf8(table).split(u'.');
    list.append(QString::fromUtf8(key));
    return list;
}

// A number setting's accepted range and built-in value.
struct NumberRange {
    double lower, upper, fallback;
};
constexpr NumberRange kZoomTransition{0.15, 0.75, 0.4};
constexpr NumberRange kHighlightSize{20.0, 120.0, 50.0};
constexpr NumberRange kHighlightAnimation{0.1, 3.0, 0.7};
constexpr NumberRange kHighlightOpacity{0.0, 1.0, 0.5};
constexpr NumberRange kKeystrokeFontSize{10.0, 48.0, 16.0};
constexpr NumberRange kKeystrokeDuration{0.3, 10.0, 1.5};
constexpr NumberRange kHoldDuration{0.1, 5.0, 0.3};
struct IntegerRange {
    std::int64_t lower, upper, fallback;
};
constexpr IntegerRange kFps{1, 120, 30};
constexpr IntegerRange kRippleCount{1, 6, 3};

// The stored number when the import would take it, else the built-in value: an export never
// writes what an import refuses.
double storedNumber(const UserDefaults& defaults, const QString& key, NumberRange range)
{
    const double value = doubleValue(defaults, key, range.fallback);
    return value >= range.lower && value <= range.upper ? value : range.fallback;
}
std::int64_t storedInteger(const UserDefaults& defaults, const QString& key, IntegerRange range)
{
    const std::int64_t value = integerValue(defaults, key, range.fallback);
    return value >= range.lower && value <= range.upper ? value : range.fallback;
}

// The click highlight colour stored as text, else the default colour.
QColor storedMouseColor(const UserDefaults& defaults)
{
    if (const std::optional<QString> text = defaults.string(kMouseColorKey))
        if (const std::optional<QColor> color = VuroConfigurationColor::color(*text))
            return *color;
    return MouseHighlightConfiguration::defaultHighlightColor();
}

}  // namespace

void VuroConfigurationSections::writeRecording(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context)
{
    const UserDefaults& defaults = context.defaults;
    using namespace RecordingToolbarPreferences;

    writer.section(u"recording"_s);
    writer.value(u"format"_s, toRaw(selectedFormat(defaults)).toString());
    writer.value(u"quality"_s, toRaw(selectedQuality(defaults)).toString());
    writer.value(u"fps"_s, storedInteger(defaults, u"recording.fps"_s, kFps));
    writer.value(u"output_mode"_s, toRaw(outputMode(defaults)).toString());
    writer.value(u"capture_system_audio"_s, captureAudio(defaults));
    writer.value(u"capture_microphone"_s, captureMicrophone(defaults));
    writer.value(u"microphone_device_id"_s, RecordingMicrophoneDeviceProvider::storedDeviceID(defaults));
    writer.value(u"remember_last_area"_s, boolValue(defaults, u"recording.rememberLastArea"_s, false));
    writer.value(u"include_didorazozavoru"_s, boolValue(defaults, u"recording.includeOwnApp"_s, false));
    writer.value(u"show_cursor"_s, showCursor(defaults));
    writer.value(u"dim_non_selected_area"_s, dimNonSelectedArea(defaults));
    writer.value(u"highlight_clicks"_s, highlightClicks(defaults));
    writer.value(u"show_keystrokes"_s, showKeystrokes(defaults));
    writer.value(u"video_editor_zoom_transition_duration"_s, storedNumber(defaults, u"videoEditor.zoom.transitionDuration"_s, kZoomTransition));

    writer.section(u"recording.mouse_highlight"_s);
    const QColor color = storedMouseColor(defaults);
    writer.value(u"size"_s, storedNumber(defaults, u"recording.mouseHighlight.size"_s, kHighlightSize));
    writer.value(u"animation_duration"_s, storedNumber(defaults, u"recording.mouseHighlight.animationDuration"_s, kHighlightAnimation));
    writer.value(u"color"_s, VuroConfigurationColor::hexString(color));
    writer.value(u"opacity"_s, storedNumber(defaults, u"recording.mouseHighlight.opacity"_s, kHighlightOpacity));
    writer.value(u"ripple_count"_s, storedInteger(defaults, u"recording.mouseHighlight.rippleCount"_s, kRippleCount));

    writer.section(u"recording.keystrokes"_s);
    writer.value(u"font_size"_s, storedNumber(defaults, u"recording.keystroke.fontSize"_s, kKeystrokeFontSize));
    writer.value(u"position"_s, enumValue(defaults, u"recording.keystroke.position"_s, allKeystrokeOverlayPositionRaws(), u"bottomCenter"_s));
    writer.value(u"display_duration"_s, storedNumber(defaults, u"recording.keystroke.displayDuration"_s, kKeystrokeDuration));

    writer.section(u"recording.annotation_shortcuts"_s);
    writer.value(u"modifier"_s, enumValue(defaults, u"recording.annotation.shortcutModifier"_s, allAnnotationShortcutModifierRaws(), u"shift"_s));
    writer.value(u"hold_duration"_s, storedNumber(defaults, u"recording.annotation.shortcutHoldDuration"_s, kHoldDuration));
}

void VuroConfigurationSections::writeRecordingDefaults(SimpleTOMLWriter& writer)
{
    writer.section(u"recording"_s);
    writer.value(u"format"_s, u"mp4"_s);
    writer.value(u"quality"_s, u"high"_s);
    writer.value(u"fps"_s, std::int64_t{30});
    writer.value(u"output_mode"_s, u"video"_s);
    writer.value(u"capture_system_audio"_s, true);
    writer.value(u"capture_microphone"_s, false);
    writer.value(u"microphone_device_id"_s, QString());
    writer.value(u"remember_last_area"_s, false);
    writer.value(u"include_didorazozavoru"_s, false);
    writer.value(u"show_cursor"_s, true);
    writer.value(u"highlight_clicks"_s, false);
    writer.value(u"show_keystrokes"_s, false);
    writer.value(u"video_editor_zoom_transition_duration"_s, 0.4);

    writer.section(u"recording.mouse_highlight"_s);
    writer.value(u"size"_s, std::int64_t{50});
    writer.value(u"animation_duration"_s, 0.7);
    writer.value(u"color"_s, VuroConfigurationColor::hexString(MouseHighlightConfiguration::defaultHighlightColor()));
    writer.value(u"opacity"_s, 0.5);
    writer.value(u"ripple_count"_s, std::int64_t{3});

    writer.section(u"recording.keystrokes"_s);
    writer.value(u"font_size"_s, 16.0);
    writer.value(u"position"_s, u"bottomCenter"_s);
    writer.value(u"display_duration"_s, 1.5);

    writer.section(u"recording.annotation_shortcuts"_s);
    writer.value(u"modifier"_s, u"shift"_s);
    writer.value(u"hold_duration"_s, 0.3);
}

void VuroConfigurationSections::collectRecording(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                                                 VuroConfigurationStagedChanges& mutations)
{
    UserDefaults& defaults = context.defaults;
    const VuroConfigurationRecordingStores& stores = context.stores().recording;
    const auto storeEnum = [&](const char* table, const char* key, const QStringList& allowed, const QString& settingsKey) {
        collectEnumString(reader, tablePath(table, key), allowed, mutations,
                          [&defaults, settingsKey](const QString& raw) { defaults.set(settingsKey, raw); });
    };
    const auto storeBool = [&](const char* table, const char* key, const QString& settingsKey) {
        collectBool(reader, tablePath(table, key), mutations, [&defaults, settingsKey](bool on) { defaults.set(settingsKey, on); });
    };
    const auto storeInt = [&](const char* table, const char* key, IntegerRange range, const QString& settingsKey) {
        collectInt(reader, tablePath(table, key), range.lower, range.upper, mutations,
                   [&defaults, settingsKey](std::int64_t n) { defaults.set(settingsKey, qint64(n)); });
    };
    const auto storeDouble = [&](const char* table, const char* key, NumberRange range, const QString& settingsKey) {
        collectDouble(reader, tablePath(table, key), range.lower, range.upper, mutations,
                      [&defaults, settingsKey](double n) { defaults.set(settingsKey, n); });
    };

    storeEnum("recording", "format", allVideoFormatRaws(), u"recording.format"_s);
    storeEnum("recording", "quality", allVideoQualityRaws(), u"recording.quality"_s);
    storeInt("recording", "fps", kFps, u"recording.fps"_s);
    storeEnum("recording", "output_mode", allRecordingOutputModeRaws(), u"recording.outputMode"_s);
    storeBool("recording", "capture_system_audio", u"recording.captureAudio"_s);
    storeBool("recording", "capture_microphone", u"recording.captureMicrophone"_s);
    collectString(reader, tablePath("recording", "microphone_device_id"), mutations,
                  [&defaults](const QString& id) { defaults.set(u"recording.microphoneDeviceID"_s, id); });
    storeBool("recording", "remember_last_area", u"recording.rememberLastArea"_s);
    storeBool("recording", "include_didorazozavoru", u"recording.includeOwnApp"_s);
    storeBool("recording", "show_cursor", u"recording.showCursor"_s);
    storeBool("recording", "dim_non_selected_area", u"recording.dimNonSelectedArea"_s);
    storeBool("recording", "highlight_clicks", u"recording.highlightClicks"_s);
    storeBool("recording", "show_keystrokes", u"recording.showKeystrokes"_s);

    storeDouble("recording.mouse_highlight", "size", kHighlightSize, u"recording.mouseHighlight.size"_s);
    storeDouble("recording.mouse_highlight", "animation_duration", kHighlightAnimation, u"recording.mouseHighlight.animationDuration"_s);
    if (const std::optional<QString> text = reader.string(tablePath("recording.mouse_highlight", "color"))) {
        const std::optional<QColor> color = VuroConfigurationColor::color(*text);
        if (!color) {
            reader.error(u"recording.mouse_highlight.color must be #RRGGBB or #RRGGBBAA"_s);
            return;
        }
        mutations.push_back([&defaults, stored = VuroConfigurationColor::storedText(*color)] { defaults.set(kMouseColorKey, stored); });
    }
    storeDouble("recording.mouse_highlight", "opacity", kHighlightOpacity, u"recording.mouseHighlight.opacity"_s);
    storeInt("recording.mouse_highlight", "ripple_count", kRippleCount, u"recording.mouseHighlight.rippleCount"_s);

    storeDouble("recording.keystrokes", "font_size", kKeystrokeFontSize, u"recording.keystroke.fontSize"_s);
    storeEnum("recording.keystrokes", "position", allKeystrokeOverlayPositionRaws(), u"recording.keystroke.position"_s);
    storeDouble("recording.keystrokes", "display_duration", kKeystrokeDuration, u"recording.keystroke.displayDuration"_s);

    collectEnumString(reader, tablePath("recording.annotation_shortcuts", "modifier"), allAnnotationShortcutModifierRaws(), mutations,
                      [&defaults, &stores](const QString& raw) {
                          defaults.set(u"recording.annotation.shortcutModifier"_s, raw);
                          if (stores.setAnnotationShortcutModifier)
                              stores.setAnnotationShortcutModifier(raw);
                      });
    collectDouble(reader, tablePath("recording.annotation_shortcuts", "hold_duration"), kHoldDuration.lower, kHoldDuration.upper, mutations,
                  [&defaults, &stores](double seconds) {
                      defaults.set(u"recording.annotation.shortcutHoldDuration"_s, seconds);
                      if (stores.setAnnotationShortcutHoldDuration)
                          stores.setAnnotationShortcutHoldDuration(seconds);
                  });

    storeDouble("recording", "video_editor_zoom_transition_duration", kZoomTransition, u"videoEditor.zoom.transitionDuration"_s);
}

std::vector<AnySetting> VuroConfigurationSections::recordingSettings()
{
    return {};
}
