#pragma once

#include "Features/Annotate/Models/BlurType.h"
#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/AnnotateUI.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class QPainterPath;
class QRectF;

// The style enumerations of annotations. Each one's raw value is its case name, by which settings,
// the session manifest and the property bars store and compare it; each has one table, one row
// per case in declaration order (its `allCases`).

// Blur and mosaic looks (the enumeration itself lives in BlurType.h).
struct BlurTypeInfo {
    BlurType value;
    QString (*displayName)();
    QStringView icon;
};
namespace AnnotationStylesDetail {
inline QString solidBlackName() { return QStringLiteral("Solid Black"); }  // fixed, not localized
}
inline constexpr std::array kBlurTypeInfos{
    BlurTypeInfo{BlurType::gaussian, &L10n::AnnotateUI::gaussian, u"drop.halffull"},
    BlurTypeInfo{BlurType::pixelated, &L10n::AnnotateUI::pixelated, u"square.grid.3x3"},
    BlurTypeInfo{BlurType::solid, &AnnotationStylesDetail::solidBlackName, u"rectangle.fill"},
    BlurTypeInfo{BlurType::hexagonal, &L10n::AnnotateUI::hexagonal, u"hexagon"},
    BlurTypeInfo{BlurType::crystallized, &L10n::AnnotateUI::crystallized, u"sparkles"},
    BlurTypeInfo{BlurType::pointillism, &L10n::AnnotateUI::pointillism, u"circle.grid.3x3.fill"},
    BlurTypeInfo{BlurType::halftone, &L10n::AnnotateUI::halftone, u"checkerboard.rectangle"},
    BlurTypeInfo{BlurType::tape, &L10n::AnnotateUI::tape, u"bandage"},
    BlurTypeInfo{BlurType::washi, &L10n::AnnotateUI::washi, u"paintbrush"},
};
inline QString displayName(BlurType t) { return RawValueTable::row(kBlurTypeInfos, t).displayName(); }
inline QStringView icon(BlurType t) { return RawValueTable::row(kBlurTypeInfos, t).icon; }

// Layout of a watermark.
enum class WatermarkStyle { single, diagonal, tiled };
struct WatermarkStyleInfo {
    WatermarkStyle value;
    QStringView raw;
    QString (*displayName)();
    QStringView icon;
    double defaultRotationDegrees;
};
inline constexpr std::array kWatermarkStyles{
    WatermarkStyleInfo{WatermarkStyle::single, u"single", &L10n::AnnotateUI::watermarkSingle, u"text.aligncenter", 0},
    WatermarkStyleInfo{WatermarkStyle::diagonal, u"diagonal", &L10n::AnnotateUI::watermarkDiagonal, u"line.diagonal", -24},
    WatermarkStyleInfo{WatermarkStyle::tiled, u"tiled", &L10n::AnnotateUI::watermarkTiled, u"square.grid.3x3", -24},
};
inline QStringView toRaw(WatermarkStyle s) { return RawValueTable::row(kWatermarkStyles, s).raw; }
inline std::optional<WatermarkStyle> watermarkStyleFromRaw(QStringView raw) { return RawValueTable::fromRaw(kWatermarkStyles, raw); }
inline QString displayName(WatermarkStyle s) { return RawValueTable::row(kWatermarkStyles, s).displayName(); }
inline QStringView icon(WatermarkStyle s) { return RawValueTable::row(kWatermarkStyles, s).icon; }
inline double defaultRotationDegrees(WatermarkStyle s) { return RawValueTable::row(kWatermarkStyles, s).defaultRotationDegrees; }

// How a text item is drawn.
enum class TextPresentation { plain, outline, label, callout, tag };
struct TextPresentationInfo {
    TextPresentation value;
    QStringView raw;
    QStringView helpText;  // fixed English
    QStringView icon;
    bool usesBubble;
};
inline constexpr std::array kTextPresentations{
    TextPresentationInfo{TextPresentation::plain, u"plain", u"Transparent text", u"textformat", false},
    TextPresentationInfo{TextPresentation::outline, u"outline", u"Outlined text", u"textformat.characters", false},
    TextPresentationInfo{TextPresentation::label, u"label", u"Text label", u"rectangle.fill", true},
    TextPresentationInfo{TextPresentation::callout, u"callout", u"Callout label", u"text.bubble.fill", true},
    TextPresentationInfo{TextPresentation::tag, u"tag", u"Tag label", u"tag.fill", true},
};
inline QStringView toRaw(TextPresentation p) { return RawValueTable::row(kTextPresentations, p).raw; }
inline std::optional<TextPresentation> textPresentationFromRaw(QStringView raw) { return RawValueTable::fromRaw(kTextPresentations, raw); }
inline QString helpText(TextPresentation p) { return RawValueTable::row(kTextPresentations, p).helpText.toString(); }
inline QStringView icon(TextPresentation p) { return RawValueTable::row(kTextPresentations, p).icon; }
inline bool usesBubble(TextPresentation p) { return RawValueTable::row(kTextPresentations, p).usesBubble; }

// Shape of a highlighter area.
enum class HighlightShape { rectangle, ellipse, roundedRectangle };
struct HighlightShapeInfo {
    HighlightShape value;
    QStringView raw;
};
inline constexpr std::array kHighlightShapes{
    HighlightShapeInfo{HighlightShape::rectangle, u"rectangle"},
    HighlightShapeInfo{HighlightShape::ellipse, u"ellipse"},
    HighlightShapeInfo{HighlightShape::roundedRectangle, u"roundedRectangle"},
};
inline QStringView toRaw(HighlightShape s) { return RawValueTable::row(kHighlightShapes, s).raw; }
inline std::optional<HighlightShape> highlightShapeFromRaw(QStringView raw) { return RawValueTable::fromRaw(kHighlightShapes, raw); }
// The outline of the shape filling the standardized `rect`.
QPainterPath shapePath(HighlightShape, const QRectF& rect);
// min(0.25 × the shorter side, 12) of the standardized rectangle.
double roundedCornerRadius(const QRectF& rect);

// Dash pattern of outlines.
enum class LineDashStyle { solid, dashed, dotted };
struct LineDashStyleInfo {
    LineDashStyle value;
    QStringView raw;
    QString (*displayName)();
    // Dash and gap lengths as multiples of the line width (empty: continuous).
    std::array<double, 2> dashFactors;
    std::array<double, 2> iconDash;  // the preview's pattern in points
};
inline constexpr std::array kLineDashStyles{
    LineDashStyleInfo{LineDashStyle::solid, u"solid", &L10n::AnnotateUI::lineStyleSolid, {0, 0}, {0, 0}},
    LineDashStyleInfo{LineDashStyle::dashed, u"dashed", &L10n::AnnotateUI::lineStyleDashed, {3, 2}, {4, 2.5}},
    LineDashStyleInfo{LineDashStyle::dotted, u"dotted", &L10n::AnnotateUI::lineStyleDotted, {0, 2}, {0.1, 3}},
};
inline QStringView toRaw(LineDashStyle s) { return RawValueTable::row(kLineDashStyles, s).raw; }
inline std::optional<LineDashStyle> lineDashStyleFromRaw(QStringView raw) { return RawValueTable::fromRaw(kLineDashStyles, raw); }
inline QString displayName(LineDashStyle s) { return RawValueTable::row(kLineDashStyles, s).displayName(); }
// Dash and gap lengths in points for a line `width` wide (floored at 1); empty for a continuous
// line. A dotted line's zero-length dashes become dots when drawn with round caps.
QList<double> dashLengths(LineDashStyle, double width);
QList<double> iconDash(LineDashStyle);

// Shape of an arrow's centre line.
enum class ArrowStyle { straight, curvedRight, curvedLeft };
struct ArrowStyleInfo {
    ArrowStyle value;
    QStringView raw;
    QString (*displayName)();
    QStringView icon;
};
inline constexpr std::array kArrowStyles{
    ArrowStyleInfo{ArrowStyle::straight, u"straight", &L10n::AnnotateUI::straight, u"arrow.up.right"},
    ArrowStyleInfo{ArrowStyle::curvedRight, u"curvedRight", &L10n::AnnotateUI::curvedRight, u"arrowshape.turn.up.right"},
    ArrowStyleInfo{ArrowStyle::curvedLeft, u"curvedLeft", &L10n::AnnotateUI::curvedLeft, u"arrowshape.turn.up.left"},
};
inline QStringView toRaw(ArrowStyle s) { return RawValueTable::row(kArrowStyles, s).raw; }
// Also reads the older values "curve" and "elbow", both as curvedRight.
inline std::optional<ArrowStyle> arrowStyleFromRaw(QStringView raw)
{
    if (raw == u"curve" || raw == u"elbow")
        return ArrowStyle::curvedRight;
    return RawValueTable::fromRaw(kArrowStyles, raw);
}
inline QString displayName(ArrowStyle s) { return RawValueTable::row(kArrowStyles, s).displayName(); }
inline QStringView icon(ArrowStyle s) { return RawValueTable::row(kArrowStyles, s).icon; }
inline bool supportsBendDirection(ArrowStyle s) { return s != ArrowStyle::straight; }

// How an arrow's shaft and head are drawn.
enum class ArrowType { classic, tapered, outlined };
struct ArrowTypeInfo {
    ArrowType value;
    QStringView raw;
    QString (*displayName)();
    QStringView icon;
};
inline constexpr std::array kArrowTypes{
    ArrowTypeInfo{ArrowType::classic, u"classic", &L10n::AnnotateUI::arrowTypeClassic, u"arrow.up.right"},
    ArrowTypeInfo{ArrowType::tapered, u"tapered", &L10n::AnnotateUI::arrowTypeTapered, u"arrowshape.turn.up.right"},
    ArrowTypeInfo{ArrowType::outlined, u"outlined", &L10n::AnnotateUI::arrowTypeOutlined, u"arrowshape.turn.up.right.fill"},
};
inline QStringView toRaw(ArrowType t) { return RawValueTable::row(kArrowTypes, t).raw; }
inline std::optional<ArrowType> arrowTypeFromRaw(QStringView raw) { return RawValueTable::fromRaw(kArrowTypes, raw); }
inline QString displayName(ArrowType t) { return RawValueTable::row(kArrowTypes, t).displayName(); }
inline QStringView icon(ArrowType t) { return RawValueTable::row(kArrowTypes, t).icon; }

// Decoration at one end of an arrow.
enum class ArrowEndpointStyle { none, arrow, circle };
struct ArrowEndpointStyleInfo {
    ArrowEndpointStyle value;
    QStringView raw;
    QString (*displayName)();
    QStringView icon;
};
inline constexpr std::array kArrowEndpointStyles{
    ArrowEndpointStyleInfo{ArrowEndpointStyle::none, u"none", &L10n::AnnotateUI::arrowHeadNone, u"minus"},
    ArrowEndpointStyleInfo{ArrowEndpointStyle::arrow, u"arrow", &L10n::AnnotateUI::arrowHeadArrow, u"arrowtriangle.right.fill"},
    ArrowEndpointStyleInfo{ArrowEndpointStyle::circle, u"circle", &L10n::AnnotateUI::arrowHeadCircle, u"circle.fill"},
};
inline QStringView toRaw(ArrowEndpointStyle s) { return RawValueTable::row(kArrowEndpointStyles, s).raw; }
inline std::optional<ArrowEndpointStyle> arrowEndpointStyleFromRaw(QStringView raw) { return RawValueTable::fromRaw(kArrowEndpointStyles, raw); }
inline QString displayName(ArrowEndpointStyle s) { return RawValueTable::row(kArrowEndpointStyles, s).displayName(); }
inline QStringView icon(ArrowEndpointStyle s) { return RawValueTable::row(kArrowEndpointStyles, s).icon; }

// The side a curved arrow bulges to: primary is curvedLeft, alternate curvedRight.
enum class ArrowBendDirection { primary, alternate };
struct ArrowBendDirectionInfo {
    ArrowBendDirection value;
    QStringView raw;
    QStringView icon;
    ArrowStyle curvedStyle;
};
inline constexpr std::array kArrowBendDirections{
    ArrowBendDirectionInfo{ArrowBendDirection::primary, u"primary", u"arrow.uturn.right", ArrowStyle::curvedLeft},
    ArrowBendDirectionInfo{ArrowBendDirection::alternate, u"alternate", u"arrow.uturn.left", ArrowStyle::curvedRight},
};
inline QStringView toRaw(ArrowBendDirection d) { return RawValueTable::row(kArrowBendDirections, d).raw; }
inline std::optional<ArrowBendDirection> arrowBendDirectionFromRaw(QStringView raw) { return RawValueTable::fromRaw(kArrowBendDirections, raw); }
inline QStringView icon(ArrowBendDirection d) { return RawValueTable::row(kArrowBendDirections, d).icon; }
inline ArrowBendDirection toggled(ArrowBendDirection d)
{
    return d == ArrowBendDirection::primary ? ArrowBendDirection::alternate : ArrowBendDirection::primary;
}
// The curved style that bulges to this side.
inline ArrowStyle curvedStyle(ArrowBendDirection d) { return RawValueTable::row(kArrowBendDirections, d).curvedStyle; }
// The side of a curved style; straight arrows are treated as primary.
inline ArrowBendDirection bendDirection(ArrowStyle s)
{
    return s == ArrowStyle::curvedRight ? ArrowBendDirection::alternate : ArrowBendDirection::primary;
}
