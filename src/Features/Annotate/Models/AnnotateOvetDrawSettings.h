#pragma once

#include "Features/Annotate/Models/AnnotationProperties.h"
#include "Features/Annotate/Models/AnnotationStyles.h"
#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Features/Annotate/Models/BlurType.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class UserDefaults;

// Which tool surface an editor state serves: the full editor or the simplified surface of in-place
// area annotation.
enum class AnnotateToolSurface { editor, inlineCapture };

// The ten tools of the simplified surface, in order.
inline constexpr std::array kAnnotateOvetTools{
    AnnotationToolType::rectangle, AnnotationToolType::oval, AnnotationToolType::line,
    AnnotationToolType::arrow,     AnnotationToolType::pencil, AnnotationToolType::text,
    AnnotationToolType::tag,       AnnotationToolType::blur, AnnotationToolType::highlighter,
    AnnotationToolType::watermark,
};

// On `editor` every tool; on `inlineCapture` the ten of the simplified surface.
bool acceptsToolShortcut(AnnotateToolSurface surface, AnnotationToolType tool);

// The fixed palette of the simplified surface: opaque sRGB colours.
enum class AnnotateOvetColor { red, yellow, green, blue, black, grey, white };
struct AnnotateOvetColorInfo {
    AnnotateOvetColor value;
    QStringView raw;
    int red, green, blue;
    bool prefersDarkForeground;
    QString (*displayName)();
};
extern const std::array<AnnotateOvetColorInfo, 7> kAnnotateOvetColors;
QStringView toRaw(AnnotateOvetColor color);
std::optional<AnnotateOvetColor> annotateOvetColorFromRaw(QStringView raw);
QColor color(AnnotateOvetColor color);
// Dark (31, 35, 41) on yellow and white, white on the others.
QColor contrastingTextColor(AnnotateOvetColor color);
bool prefersDarkForeground(AnnotateOvetColor color);
QString displayName(AnnotateOvetColor color);
// The first case within 0.02 of each of the colour's components; none for translucent colours
// (alpha 0.5 or less) and colours with no sRGB form.
std::optional<AnnotateOvetColor> matchingAnnotateOvetColor(const QColor& color);

// A stroke thickness, also a tag size. Points.
enum class AnnotateOvetThickness { small, medium, large };
struct AnnotateOvetThicknessInfo {
    AnnotateOvetThickness value;
    QStringView raw;
    double strokeWidth;
    double tagFontSize;
    double dotDiameter;
};
extern const std::array<AnnotateOvetThicknessInfo, 3> kAnnotateOvetThicknesses;
QStringView toRaw(AnnotateOvetThickness thickness);
std::optional<AnnotateOvetThickness> annotateOvetThicknessFromRaw(QStringView raw);
const AnnotateOvetThicknessInfo& info(AnnotateOvetThickness thickness);
// The closest case; on a tie the smaller one.
AnnotateOvetThickness nearestThickness(double strokeWidth);
AnnotateOvetThickness nearestThicknessForTagFontSize(double tagFontSize);

enum class AnnotateOvetTextStyle { normal, fill, outline };
QStringView toRaw(AnnotateOvetTextStyle style);
std::optional<AnnotateOvetTextStyle> annotateOvetTextStyleFromRaw(QStringView raw);
TextPresentation presentation(AnnotateOvetTextStyle style);
AnnotateOvetTextStyle annotateOvetTextStyle(TextPresentation presentation);

// `point` paints a mosaic brush stroke along the pointer's path, `rectangle` lays a region.
enum class AnnotateOvetMosaicMode { point, rectangle };
QStringView toRaw(AnnotateOvetMosaicMode mode);
std::optional<AnnotateOvetMosaicMode> annotateOvetMosaicModeFromRaw(QStringView raw);

// The user's choices on the simplified surface, stored under AnnotateSettingKeys::ovetDrawSettings.
struct AnnotateOvetDrawSettings {
    static inline const QString defaultsKey = AnnotateSettingKeys::ovetDrawSettings.name();
    static constexpr qsizetype watermarkTextLimit = 20;

    AnnotateOvetThickness thickness = AnnotateOvetThickness::small;
    AnnotateOvetColor color = AnnotateOvetColor::red;
    double fontSize = 16;
    AnnotateOvetTextStyle textStyle = AnnotateOvetTextStyle::normal;
    AnnotateOvetThickness tagSize = AnnotateOvetThickness::small;
    BlurType mosaicEffect = BlurType::pixelated;
    AnnotateOvetMosaicMode mosaicMode = AnnotateOvetMosaicMode::rectangle;
    double mosaicIntensity = 8;
    HighlightShape highlightShape = HighlightShape::rectangle;
    double highlightOpacity = 0.4;
    QString watermarkText = QStringLiteral("Dezavovuru V");
    double watermarkOpacity = 0.3;

    // The stored settings, or the defaults when none are stored or they are no JSON object.
    static AnnotateOvetDrawSettings load(const UserDefaults& defaults);
    // Writes the settings as they are; nothing is stored when they cannot be encoded.
    void save(UserDefaults& defaults) const;

    // A copy within the limits.
    AnnotateOvetDrawSettings sanitized() const;
    // The first 20 user-perceived characters.
    static QString limitedWatermarkText(const QString& text);

    // The twelve keys, compact; none when a number is not finite.
    std::optional<QByteArray> encoded() const;
    // Each bad or missing key keeps its default; none only for data that is no JSON object.
    static std::optional<AnnotateOvetDrawSettings> decoded(const QByteArray& data);

    // The properties of a new annotation of `tool` on this surface: `base` with only the fields the
    // tool takes from these settings changed.
    AnnotationProperties creationProperties(AnnotationToolType tool, AnnotationProperties base) const;
    // A bubble (label, callout, tag) gets the colour as fill and its contrasting colour as text;
    // plain and outline text get the colour as text and a clear fill.
    static void applyTextColor(AnnotateOvetColor color, AnnotationProperties& properties);

    bool operator==(const AnnotateOvetDrawSettings&) const = default;
};
