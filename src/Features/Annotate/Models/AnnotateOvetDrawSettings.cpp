#include "Features/Annotate/Models/AnnotateOvetDrawSettings.h"

#include "Common/Annotate/RGBAColor.h"
#include "Shared/Extensions/RawValueTable.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Localization/Texts/AnnotateOvet.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

const std::array<AnnotateOvetColorInfo, 7> kAnnotateOvetColors {{
    {AnnotateOvetColor::red, u"red", 245, 74, 69, false, L10n::AnnotateOvet::colorRed},
    {AnnotateOvetColor::yellow, u"yellow", 255, 198, 10, true, L10n::AnnotateOvet::colorYellow},
    {AnnotateOvetColor::green, u"green", 52, 199, 36, false, L10n::AnnotateOvet::colorGreen},
    {AnnotateOvetColor::blue, u"blue", 51, 112, 255, false, L10n::AnnotateOvet::colorBlue},
    {AnnotateOvetColor::black, u"black", 0, 0, 0, false, L10n::AnnotateOvet::colorBlack},
    {AnnotateOvetColor::grey, u"grey", 143, 149, 158, false, L10n::AnnotateOvet::colorGrey},
    {AnnotateOvetColor::white, u"white", 255, 255, 255, true, L10n::AnnotateOvet::colorWhite},
}};

const std::array<AnnotateOvetThicknessInfo, 3> kAnnotateOvetThicknesses {{
    {AnnotateOvetThickness::small, u"small", 3, 14, 4},
    {AnnotateOvetThickness::medium, u"medium", 5, 18, 7},
    {AnnotateOvetThickness::large, u"large", 8, 24, 10},
}};

namespace {

constexpr std::pair<AnnotateOvetTextStyle, QStringView> kTextStyleRaw[] = {
    {AnnotateOvetTextStyle::normal, u"normal"},
    {AnnotateOvetTextStyle::fill, u"fill"},
    {AnnotateOvetTextStyle::outline, u"outline"},
};

constexpr std::pair<AnnotateOvetMosaicMode, QStringView> kMosaicModeRaw[] = {
    {AnnotateOvetMosaicMode::point, u"point"},
    {AnnotateOvetMosaicMode::rectangle, u"rectangle"},
};

const AnnotateOvetColorInfo& infoOf(AnnotateOvetColor color)
{
    return *std::ranges::find(kAnnotateOvetColors, color, &AnnotateOvetColorInfo::value);
}

template <typename Table>
std::optional<decltype(Table::value_type::value)> fromRawIn(const Table& table, QStringView raw)
{
    for (const auto& row : table)
        if (row.raw == raw)
            return row.value;
    return std::nullopt;
}

double clampedTo(double value, double low, double high)
{
    if (value <= low)
        return low;
    if (value > high)
        return high;
    return value;
}

AnnotateOvetThickness nearestBy(double value, double AnnotateOvetThicknessInfo::*member)
{
    const AnnotateOvetThicknessInfo* best = &kAnnotateOvetThicknesses.front();
    for (const auto& row : kAnnotateOvetThicknesses)
        if (std::abs(row.*member - value) < std::abs(best->*member - value))
            best = &row;
    return best->value;
}

// Reads an enumeration from its raw value; anything else keeps `fallback`.
template <typename Enum, typename Parse>
Enum readEnum(const QJsonObject& object, const QString& key, Enum fallback, Parse parse)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return fallback;
    return parse(value.toString()).value_or(fallback);
}

double readNumber(const QJsonObject& object, const QString& key, double fallback)
{
    const QJsonValue value = object.value(key);
    return value.isDouble() ? value.toDouble() : fallback;
}

} // namespace

bool acceptsToolShortcut(AnnotateToolSurface surface, AnnotationToolType tool)
{
    return surface == AnnotateToolSurface::editor || std::ranges::find(kAnnotateOvetTools, tool) != kAnnotateOvetTools.end();
}

QStringView toRaw(AnnotateOvetColor color) { return infoOf(color).raw; }
std::optional<AnnotateOvetColor> annotateOvetColorFromRaw(QStringView raw) { return fromRawIn(kAnnotateOvetColors, raw); }

QColor color(AnnotateOvetColor color)
{
    const auto& row = infoOf(color);
    return QColor(row.red, row.green, row.blue);
}

QColor contrastingTextColor(AnnotateOvetColor color)
{
    return prefersDarkForeground(color) ? QColor(31, 35, 41) : QColor(255, 255, 255);
}

bool prefersDarkForeground(AnnotateOvetColor color) { return infoOf(color).prefersDarkForeground; }
QString displayName(AnnotateOvetColor color) { return infoOf(color).displayName(); }

std::optional<AnnotateOvetColor> matchingAnnotateOvetColor(const QColor& color)
{
    // QColor keeps 16 bits a component, so an opacity of 0.5 reads back as 32768 / 65535.
    constexpr double halfOpacity = 32768.0 / 65535.0;
    const auto rgba = RGBAColor::fromColor(color);
    if (!rgba || rgba->alpha <= halfOpacity)
        return std::nullopt;
    for (const auto& row : kAnnotateOvetColors) {
        if (std::abs(row.red / 255.0 - rgba->red) < 0.02 && std::abs(row.green / 255.0 - rgba->green) < 0.02
            && std::abs(row.blue / 255.0 - rgba->blue) < 0.02)
            return row.value;
    }
    return std::nullopt;
}

QStringView toRaw(AnnotateOvetThickness thickness) { return info(thickness).raw; }
std::optional<AnnotateOvetThickness> annotateOvetThicknessFromRaw(QStringView raw)
{
    return fromRawIn(kAnnotateOvetThicknesses, raw);
}

const AnnotateOvetThicknessInfo& info(AnnotateOvetThickness thickness)
{
    return *std::ranges::find(kAnnotateOvetThicknesses, thickness, &AnnotateOvetThicknessInfo::value);
}

AnnotateOvetThickness nearestThickness(double strokeWidth)
{
    return nearestBy(strokeWidth, &AnnotateOvetThicknessInfo::strokeWidth);
}

AnnotateOvetThickness nearestThicknessForTagFontSize(double tagFontSize)
{
    return nearestBy(tagFontSize, &AnnotateOvetThicknessInfo::tagFontSize);
}

QStringView toRaw(AnnotateOvetTextStyle style) { return RawValueTable::rawOf(kTextStyleRaw, style); }
std::optional<AnnotateOvetTextStyle> annotateOvetTextStyleFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kTextStyleRaw, raw);
}

TextPresentation presentation(AnnotateOvetTextStyle style)
{
    switch (style) {
    case AnnotateOvetTextStyle::normal: return TextPresentation::plain;
    case AnnotateOvetTextStyle::fill: return TextPresentation::label;
    case AnnotateOvetTextStyle::outline: return TextPresentation::outline;
    }
    return TextPresentation::plain;
}

AnnotateOvetTextStyle annotateOvetTextStyle(TextPresentation presentation)
{
    switch (presentation) {
    case TextPresentation::plain: return AnnotateOvetTextStyle::normal;
    case TextPresentation::outline: return AnnotateOvetTextStyle::outline;
    case TextPresentation::label:
    case TextPresentation::callout:
    case TextPresentation::tag: return AnnotateOvetTextStyle::fill;
    }
    return AnnotateOvetTextStyle::normal;
}

QStringView toRaw(AnnotateOvetMosaicMode mode) { return RawValueTable::rawOf(kMosaicModeRaw, mode); }
std::optional<AnnotateOvetMosaicMode> annotateOvetMosaicModeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kMosaicModeRaw, raw);
}

QString AnnotateOvetDrawSettings::limitedWatermarkText(const QString& text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (graphemes.toNextBoundary() >= 0) {
        if (++count == watermarkTextLimit)
            return text.left(graphemes.position());
    }
    return text;
}

AnnotateOvetDrawSettings AnnotateOvetDrawSettings::sanitized() const
{
    AnnotateOvetDrawSettings copy = *this;
    copy.fontSize = clampedTo(fontSize, 12, 72);
    copy.mosaicIntensity = clampedTo(mosaicIntensity, 1, 20);
    copy.highlightOpacity = clampedTo(highlightOpacity, 0.1, 0.65);
    copy.watermarkOpacity = clampedTo(watermarkOpacity, 0.1, 0.65);
    copy.watermarkText = limitedWatermarkText(watermarkText);
    if (mosaicEffect != BlurType::pixelated && mosaicEffect != BlurType::gaussian && mosaicEffect != BlurType::solid)
        copy.mosaicEffect = BlurType::pixelated;
    return copy;
}

std::optional<QByteArray> AnnotateOvetDrawSettings::encoded() const
{
    for (double number : {fontSize, mosaicIntensity, highlightOpacity, watermarkOpacity})
        if (!std::isfinite(number))
            return std::nullopt;
    const QJsonObject object {
        {u"thickness"_s, toRaw(thickness).toString()},
        {u"color"_s, toRaw(color).toString()},
        {u"fontSize"_s, fontSize},
        {u"textStyle"_s, toRaw(textStyle).toString()},
        {u"tagSize"_s, toRaw(tagSize).toString()},
        {u"mosaicEffect"_s, toRaw(mosaicEffect).toString()},
        {u"mosaicMode"_s, toRaw(mosaicMode).toString()},
        {u"mosaicIntensity"_s, mosaicIntensity},
        {u"highlightShape"_s, toRaw(highlightShape).toString()},
        {u"highlightOpacity"_s, highlightOpacity},
        {u"watermarkText"_s, watermarkText},
        {u"watermarkOpacity"_s, watermarkOpacity},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<AnnotateOvetDrawSettings> AnnotateOvetDrawSettings::decoded(const QByteArray& data)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    AnnotateOvetDrawSettings s;
    s.thickness = readEnum(o, u"thickness"_s, s.thickness, annotateOvetThicknessFromRaw);
    s.color = readEnum(o, u"color"_s, s.color, annotateOvetColorFromRaw);
    s.fontSize = readNumber(o, u"fontSize"_s, s.fontSize);
    s.textStyle = readEnum(o, u"textStyle"_s, s.textStyle, annotateOvetTextStyleFromRaw);
    s.tagSize = readEnum(o, u"tagSize"_s, s.tagSize, annotateOvetThicknessFromRaw);
    s.mosaicEffect = readEnum(o, u"mosaicEffect"_s, s.mosaicEffect, blurTypeFromRaw);
    s.mosaicMode = readEnum(o, u"mosaicMode"_s, s.mosaicMode, annotateOvetMosaicModeFromRaw);
    s.mosaicIntensity = readNumber(o, u"mosaicIntensity"_s, s.mosaicIntensity);
    s.highlightShape = readEnum(o, u"highlightShape"_s, s.highlightShape, highlightShapeFromRaw);
    s.highlightOpacity = readNumber(o, u"highlightOpacity"_s, s.highlightOpacity);
    if (const QJsonValue text = o.value(u"watermarkText"_s); text.isString())
        s.watermarkText = text.toString();
    s.watermarkOpacity = readNumber(o, u"watermarkOpacity"_s, s.watermarkOpacity);
    return s.sanitized();
}

AnnotateOvetDrawSettings AnnotateOvetDrawSettings::load(const UserDefaults& defaults)
{
    const auto data = defaults.stored(AnnotateSettingKeys::ovetDrawSettings);
    if (!data)
        return {};
    return decoded(*data).value_or(AnnotateOvetDrawSettings {});
}

void AnnotateOvetDrawSettings::save(UserDefaults& defaults) const
{
    if (const auto data = encoded())
        defaults.set(AnnotateSettingKeys::ovetDrawSettings, *data);
}

AnnotationProperties AnnotateOvetDrawSettings::creationProperties(AnnotationToolType tool, AnnotationProperties p) const
{
    const QColor paletteColor = ::color(color);
    switch (tool) {
    case AnnotationToolType::rectangle:
    case AnnotationToolType::oval:
    case AnnotationToolType::arrow:
    case AnnotationToolType::line:
    case AnnotationToolType::pencil:
        p.strokeColor = paletteColor;
        p.strokeWidth = info(thickness).strokeWidth;
        break;
    case AnnotationToolType::filledRectangle:
        p.strokeColor = paletteColor;
        p.fillColor = paletteColor;
        p.strokeWidth = info(thickness).strokeWidth;
        break;
    case AnnotationToolType::text:
        p.fontSize = fontSize;
        p.textPresentation = presentation(textStyle);
        p.calloutTailTarget = std::nullopt;
        applyTextColor(color, p);
        break;
    case AnnotationToolType::tag:
        p.fontSize = info(tagSize).tagFontSize;
        p.textPresentation = TextPresentation::tag;
        p.fillColor = paletteColor;
        p.strokeColor = contrastingTextColor(color);
        break;
    case AnnotationToolType::highlighter:
        p.strokeColor = paletteColor;
        p.opacity = highlightOpacity;
        break;
    case AnnotationToolType::blur:
        p.strokeWidth = mosaicIntensity;
        break;
    case AnnotationToolType::watermark:
        p.strokeColor = paletteColor;
        p.opacity = watermarkOpacity;
        break;
    case AnnotationToolType::selection:
    case AnnotationToolType::crop:
    case AnnotationToolType::spotlight:
    case AnnotationToolType::counter:
    case AnnotationToolType::mockup:
        break;
    }
    return p;
}

void AnnotateOvetDrawSettings::applyTextColor(AnnotateOvetColor paletteColor, AnnotationProperties& p)
{
    switch (p.textPresentation) {
    case TextPresentation::label:
    case TextPresentation::callout:
    case TextPresentation::tag:
        p.fillColor = ::color(paletteColor);
        p.strokeColor = contrastingTextColor(paletteColor);
        break;
    case TextPresentation::plain:
    case TextPresentation::outline:
        p.strokeColor = ::color(paletteColor);
        p.fillColor = QColor(Qt::transparent);
        break;
    }
}
