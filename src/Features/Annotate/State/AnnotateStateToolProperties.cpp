#include "Common/Annotate/RGBAColor.h"
#include "Features/Annotate/Services/AnnotateQuickPropertiesSyncPreference.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/UserDefaults.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A present member must have the expected JSON type; an absent one is fine.
bool readOptionalNumber(const QJsonObject& object, const QString& key, std::optional<double>& out)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isDouble())
        return false;
    out = value.toDouble();
    return true;
}

bool readOptionalText(const QJsonObject& object, const QString& key, std::optional<QString>& out)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

std::optional<QJsonValue> storedJson(const UserDefaults& defaults, const Setting<QByteArray>& setting)
{
    const std::optional<QByteArray> data = defaults.stored(setting);
    if (!data)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*data, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isObject())
        return QJsonValue(document.object());
    return std::nullopt;
}

// A JSON number that is not finite has no stored form.
bool isEncodable(const QJsonValue& value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble());
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!isEncodable(it.value()))
                return false;
        }
    }
    return true;
}

// Compact JSON; none when a number cannot be encoded.
std::optional<QByteArray> encodedJson(const QJsonObject& object)
{
    if (!isEncodable(object))
        return std::nullopt;
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

AnnotationProperties builtInProperties(AnnotationToolType tool, const std::optional<QColor>& shared, double spotlightOpacity)
{
    switch (tool) {
    case AnnotationToolType::watermark:
        return {.strokeColor = shared.value_or(QColor(Qt::white)), .fillColor = Qt::transparent, .strokeWidth = 3,
                .cornerRadius = 0, .fontSize = 36, .opacity = 0.22, .rotationDegrees = -24,
                .watermarkStyle = WatermarkStyle::diagonal, .spotlightOpacity = 0.5};
    case AnnotationToolType::spotlight:
        return {.strokeColor = Qt::transparent, .fillColor = Qt::transparent, .strokeWidth = 3, .cornerRadius = 14,
                .spotlightOpacity = spotlightOpacity};
    default:
        return {.strokeColor = shared.value_or(QColor(Qt::red)), .fillColor = Qt::transparent,
                .strokeWidth = tool == AnnotationToolType::blur ? 1.0 : 3.0};
    }
}

}  // namespace

// Stored form --------------------------------------------------------------------------------------

QJsonObject SharedAnnotationParameterDefaults::toJson() const
{
    QJsonObject object;
    const auto number = [&object](const char16_t* key, const std::optional<double>& value) {
        if (value)
            object.insert(QString::fromUtf16(key), *value);
    };
    const auto text = [&object](const char16_t* key, const std::optional<QString>& value) {
        if (value)
            object.insert(QString::fromUtf16(key), *value);
    };
    number(u"strokeWidth", strokeWidth);
    number(u"cornerRadius", cornerRadius);
    number(u"fontSize", fontSize);
    number(u"watermarkOpacity", watermarkOpacity);
    number(u"watermarkRotationDegrees", watermarkRotationDegrees);
    number(u"spotlightCornerRadius", spotlightCornerRadius);
    text(u"arrowStyle", arrowStyle);
    text(u"arrowType", arrowType);
    text(u"arrowBendDirection", arrowBendDirection);
    text(u"arrowStartHead", arrowStartHead);
    text(u"arrowEndHead", arrowEndHead);
    text(u"lineStyle", lineStyle);
    return object;
}

std::optional<SharedAnnotationParameterDefaults> SharedAnnotationParameterDefaults::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    SharedAnnotationParameterDefaults d;
    const bool ok = readOptionalNumber(o, u"strokeWidth"_s, d.strokeWidth)
        && readOptionalNumber(o, u"cornerRadius"_s, d.cornerRadius) && readOptionalNumber(o, u"fontSize"_s, d.fontSize)
        && readOptionalNumber(o, u"watermarkOpacity"_s, d.watermarkOpacity)
        && readOptionalNumber(o, u"watermarkRotationDegrees"_s, d.watermarkRotationDegrees)
        && readOptionalNumber(o, u"spotlightCornerRadius"_s, d.spotlightCornerRadius)
        && readOptionalText(o, u"arrowStyle"_s, d.arrowStyle) && readOptionalText(o, u"arrowType"_s, d.arrowType)
        && readOptionalText(o, u"arrowBendDirection"_s, d.arrowBendDirection)
        && readOptionalText(o, u"arrowStartHead"_s, d.arrowStartHead)
        && readOptionalText(o, u"arrowEndHead"_s, d.arrowEndHead) && readOptionalText(o, u"lineStyle"_s, d.lineStyle);
    if (!ok)
        return std::nullopt;
    return d;
}

// One tool's remembered style as stored under AnnotateSettingKeys::toolParameterDefaults.
struct AnnotateState::PersistedAnnotationProperties {
    RGBAColor strokeColor = {};
    RGBAColor fillColor = {};
    double strokeWidth = 0;
    double cornerRadius = 0;
    double fontSize = 0;
    QString fontName = {};
    double opacity = 0;
    double rotationDegrees = 0;
    QString watermarkStyle = {};
    std::optional<double> spotlightOpacity = std::nullopt;
    std::optional<QString> lineStyle = std::nullopt;

    // None when a required member is missing or a member has the wrong JSON type.
    static std::optional<PersistedAnnotationProperties> fromJson(const QJsonValue& value)
    {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject o = value.toObject();
        const auto stroke = RGBAColor::fromJson(o.value(u"strokeColor"_s));
        const auto fill = RGBAColor::fromJson(o.value(u"fillColor"_s));
        if (!stroke || !fill)
            return std::nullopt;
        PersistedAnnotationProperties p{.strokeColor = *stroke, .fillColor = *fill};
        const auto required = [&o](const QString& key, double& out) {
            const QJsonValue v = o.value(key);
            if (!v.isDouble())
                return false;
            out = v.toDouble();
            return true;
        };
        const auto requiredText = [&o](const QString& key, QString& out) {
            const QJsonValue v = o.value(key);
            if (!v.isString())
                return false;
            out = v.toString();
            return true;
        };
        const bool ok = required(u"strokeWidth"_s, p.strokeWidth) && required(u"cornerRadius"_s, p.cornerRadius)
            && required(u"fontSize"_s, p.fontSize) && requiredText(u"fontName"_s, p.fontName)
            && required(u"opacity"_s, p.opacity) && required(u"rotationDegrees"_s, p.rotationDegrees)
            && requiredText(u"watermarkStyle"_s, p.watermarkStyle)
            && readOptionalNumber(o, u"spotlightOpacity"_s, p.spotlightOpacity)
            && readOptionalText(o, u"lineStyle"_s, p.lineStyle);
        if (!ok)
            return std::nullopt;
        return p;
    }

    // None when a colour has no sRGB form.
    static std::optional<PersistedAnnotationProperties> from(const AnnotationProperties& p)
    {
        const std::optional<RGBAColor> stroke = RGBAColor::fromColor(p.strokeColor);
        const std::optional<RGBAColor> fill = RGBAColor::fromColor(p.fillColor);
        if (!stroke || !fill)
            return std::nullopt;
        return PersistedAnnotationProperties{
            .strokeColor = *stroke,
            .fillColor = *fill,
            .strokeWidth = p.strokeWidth,
            .cornerRadius = p.cornerRadius,
            .fontSize = p.fontSize,
            .fontName = p.fontName,
            .opacity = p.opacity,
            .rotationDegrees = p.rotationDegrees,
            .watermarkStyle = toRaw(p.watermarkStyle).toString(),
            .spotlightOpacity = p.spotlightOpacity,
            .lineStyle = toRaw(p.lineStyle).toString(),
        };
    }

    // All eleven members.
    QJsonObject toJson() const
    {
        return {
            {u"strokeColor"_s, strokeColor.toJson()},
            {u"fillColor"_s, fillColor.toJson()},
            {u"strokeWidth"_s, strokeWidth},
            {u"cornerRadius"_s, cornerRadius},
            {u"fontSize"_s, fontSize},
            {u"fontName"_s, fontName},
            {u"opacity"_s, opacity},
            {u"rotationDegrees"_s, rotationDegrees},
            {u"watermarkStyle"_s, watermarkStyle},
            {u"spotlightOpacity"_s, spotlightOpacity.value_or(0.5)},
            {u"lineStyle"_s, lineStyle.value_or(u"solid"_s)},
        };
    }

    AnnotationProperties annotationProperties() const
    {
        return {
            .strokeColor = strokeColor.color(),
            .fillColor = fillColor.color(),
            .strokeWidth = strokeWidth,
            .lineStyle = lineStyle ? lineDashStyleFromRaw(*lineStyle).value_or(LineDashStyle::solid) : LineDashStyle::solid,
            .cornerRadius = cornerRadius,
            .fontSize = fontSize,
            .fontName = fontName,
            .opacity = opacity,
            .rotationDegrees = rotationDegrees,
            .watermarkStyle = watermarkStyleFromRaw(watermarkStyle).value_or(WatermarkStyle::single),
            .spotlightOpacity = spotlightOpacity.value_or(0.5),
        };
    }
};

// Loading --------------------------------------------------------------------------------------------

void AnnotateState::loadSharedAnnotationColor()
{
    const std::optional<QByteArray> data = m_deps.defaults.stored(AnnotateSettingKeys::primaryColor);
    if (!data)
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const auto color = RGBAColor::fromJson(document.object());
    if (!color)
        return;
    m_sharedAnnotationColor = color->color();
    setStrokeColor(*m_sharedAnnotationColor);
}

void AnnotateState::loadSharedAnnotationParameterDefaults()
{
    const std::optional<QJsonValue> json = storedJson(m_deps.defaults, AnnotateSettingKeys::parameterDefaults);
    if (!json)
        return;
    const std::optional<SharedAnnotationParameterDefaults> stored = SharedAnnotationParameterDefaults::fromJson(*json);
    if (!stored)
        return;
    m_sharedAnnotationParameterDefaults = sanitizedSharedAnnotationParameterDefaults(*stored);
    const SharedAnnotationParameterDefaults& d = m_sharedAnnotationParameterDefaults;
    if (d.arrowStyle) {
        if (const auto v = arrowStyleFromRaw(*d.arrowStyle))
            setArrowStyle(*v);
    }
    if (d.arrowType) {
        if (const auto v = arrowTypeFromRaw(*d.arrowType))
            setArrowType(*v);
    }
    if (d.arrowBendDirection) {
        if (const auto v = arrowBendDirectionFromRaw(*d.arrowBendDirection))
            setArrowBendDirection(*v);
    }
    if (d.arrowStartHead) {
        if (const auto v = arrowEndpointStyleFromRaw(*d.arrowStartHead))
            setArrowStartHead(*v);
    }
    if (d.arrowEndHead) {
        if (const auto v = arrowEndpointStyleFromRaw(*d.arrowEndHead))
            setArrowEndHead(*v);
    }
}

void AnnotateState::loadAnnotationToolProperties()
{
    const std::optional<QJsonValue> json = storedJson(m_deps.defaults, AnnotateSettingKeys::toolParameterDefaults);
    if (!json)
        return;
    const QJsonObject object = json->toObject();
    // One unreadable entry makes the whole record unreadable, whatever its key.
    std::map<QString, PersistedAnnotationProperties> entries;
    for (auto it = object.begin(); it != object.end(); ++it) {
        std::optional<PersistedAnnotationProperties> entry = PersistedAnnotationProperties::fromJson(it.value());
        if (!entry)
            return;
        entries.emplace(it.key(), std::move(*entry));
    }
    ToolPropertiesMap loaded;
    for (const auto& [key, entry] : entries) {
        const std::optional<AnnotationToolType> tool = annotationToolTypeFromRaw(key);
        if (!tool)
            continue;
        loaded[*tool] = sanitizedAnnotationProperties(entry.annotationProperties(), *tool);
    }
    setAnnotationToolProperties(std::move(loaded));
}

// Ranges ------------------------------------------------------------------------------------------------

SharedAnnotationParameterDefaults AnnotateState::sanitizedSharedAnnotationParameterDefaults(SharedAnnotationParameterDefaults d)
{
    const auto apply = [](std::optional<double>& value, auto clamp) {
        if (value)
            value = clamp(*value);
    };
    apply(d.strokeWidth, AnnotationProperties::clampedControlValue);
    apply(d.cornerRadius, [](double x) { return std::max(x, 0.0); });
    apply(d.fontSize, [](double x) { return std::clamp(x, 12.0, 72.0); });
    apply(d.watermarkOpacity, AnnotationProperties::clampedOpacity);
    apply(d.watermarkRotationDegrees, AnnotationProperties::clampedRotationDegrees);
    apply(d.spotlightCornerRadius, [](double x) { return std::max(x, 0.0); });
    return d;
}

AnnotationProperties AnnotateState::sanitizedAnnotationProperties(AnnotationProperties p, AnnotationToolType tool)
{
    p.strokeWidth = AnnotationProperties::clampedControlValue(p.strokeWidth);
    p.cornerRadius = std::max(p.cornerRadius, 0.0);
    p.fontSize = std::clamp(p.fontSize, 12.0, 72.0);
    p.opacity = AnnotationProperties::clampedOpacity(p.opacity);
    p.rotationDegrees = AnnotationProperties::clampedRotationDegrees(p.rotationDegrees);
    p.spotlightOpacity = AnnotationProperties::clampedSpotlightOpacity(p.spotlightOpacity);
    if (tool == AnnotationToolType::filledRectangle)
        p.fillColor = p.strokeColor;
    return p;
}

// Resolution ----------------------------------------------------------------------------------------------

bool AnnotateState::isQuickPropertiesSyncEnabled() const
{
    return AnnotateQuickPropertiesSyncPreference::isEnabled(m_deps.defaults);
}

void AnnotateState::applySharedParameterDefaults(AnnotationProperties& p, std::optional<AnnotationToolType> tool) const
{
    const SharedAnnotationParameterDefaults& d = m_sharedAnnotationParameterDefaults;
    enum Take { strokeWidth = 1, cornerRadius = 2, fontSize = 4, watermark = 8, lineStyle = 16, spotlightCorner = 32 };
    int take = 0;
    if (!tool) {
        take = strokeWidth | cornerRadius | fontSize | watermark | lineStyle;
    } else {
        switch (*tool) {
        case AnnotationToolType::rectangle:
        case AnnotationToolType::filledRectangle: take = strokeWidth | cornerRadius | lineStyle; break;
        case AnnotationToolType::oval:
        case AnnotationToolType::arrow:
        case AnnotationToolType::line: take = strokeWidth | lineStyle; break;
        case AnnotationToolType::highlighter:
        case AnnotationToolType::blur:
        case AnnotationToolType::counter:
        case AnnotationToolType::pencil: take = strokeWidth; break;
        case AnnotationToolType::spotlight: take = strokeWidth | spotlightCorner | lineStyle; break;
        case AnnotationToolType::text: take = cornerRadius | fontSize; break;
        case AnnotationToolType::watermark: take = fontSize | watermark; break;
        default: break;
        }
    }
    if ((take & strokeWidth) && d.strokeWidth)
        p.strokeWidth = *d.strokeWidth;
    if ((take & cornerRadius) && d.cornerRadius)
        p.cornerRadius = *d.cornerRadius;
    if (take & spotlightCorner)
        p.cornerRadius = d.spotlightCornerRadius.value_or(14);
    if ((take & fontSize) && d.fontSize)
        p.fontSize = *d.fontSize;
    if ((take & watermark) && d.watermarkOpacity)
        p.opacity = *d.watermarkOpacity;
    if ((take & watermark) && d.watermarkRotationDegrees)
        p.rotationDegrees = *d.watermarkRotationDegrees;
    if ((take & lineStyle) && d.lineStyle) {
        if (const auto style = lineDashStyleFromRaw(*d.lineStyle))
            p.lineStyle = *style;
    }
}

AnnotationProperties AnnotateState::baseAnnotationProperties(AnnotationToolType tool) const
{
    AnnotationProperties p = builtInProperties(tool, m_sharedAnnotationColor, m_spotlightOpacity);
    applySharedParameterDefaults(p, tool);
    if (tool == AnnotationToolType::filledRectangle)
        p.fillColor = p.strokeColor;
    return p;
}

void AnnotateState::applySynchronizedQuickProperties(AnnotationProperties& p, AnnotationToolType tool) const
{
    const AnnotationProperties base = baseAnnotationProperties(tool);
    if (supportsQuickStrokeColor(tool) && tool != AnnotationToolType::spotlight) {
        p.strokeColor = base.strokeColor;
        if (tool == AnnotationToolType::filledRectangle)
            p.fillColor = base.strokeColor;
    }
    if (supportsQuickStrokeWidth(tool))
        p.strokeWidth = base.strokeWidth;
    if (supportsQuickCornerRadius(tool))
        p.cornerRadius = base.cornerRadius;
    if (supportsQuickLineStyle(tool))
        p.lineStyle = base.lineStyle;
    if (tool == AnnotationToolType::text || tool == AnnotationToolType::watermark)
        p.fontSize = base.fontSize;
    if (tool == AnnotationToolType::watermark) {
        if (m_sharedAnnotationParameterDefaults.watermarkOpacity)
            p.opacity = base.opacity;
        if (m_sharedAnnotationParameterDefaults.watermarkRotationDegrees)
            p.rotationDegrees = base.rotationDegrees;
    }
}

AnnotationProperties AnnotateState::defaultAnnotationProperties(std::optional<AnnotationToolType> tool) const
{
    if (!tool) {
        AnnotationProperties p{.strokeColor = m_sharedAnnotationColor.value_or(QColor(Qt::red)),
                               .fillColor = Qt::transparent, .strokeWidth = 3};
        applySharedParameterDefaults(p, std::nullopt);
        return p;
    }
    const auto remembered = m_annotationToolProperties.find(*tool);
    AnnotationProperties p =
        remembered != m_annotationToolProperties.end() ? remembered->second : baseAnnotationProperties(*tool);
    if (isQuickPropertiesSyncEnabled())
        applySynchronizedQuickProperties(p, *tool);
    return p;
}

bool AnnotateState::shouldUseRecommendedTextFontSize() const
{
    return !m_sharedAnnotationParameterDefaults.fontSize
        && !m_annotationToolProperties.contains(AnnotationToolType::text);
}

double AnnotateState::recommendedTextFontSize() const
{
    const QRectF content = effectiveContentBounds();
    const double side = std::max(std::min(content.width(), content.height()), 1.0);
    // std::round rounds halves away from zero.
    return std::clamp(2 * std::round(side * 0.026 * 0.5), 16.0, 36.0);
}

AnnotationProperties AnnotateState::annotationCreationProperties(AnnotationToolType tool) const
{
    if (m_toolSurface == AnnotateToolSurface::inlineCapture) {
        const AnnotationProperties base = tool == AnnotationToolType::watermark
            ? baseAnnotationProperties(tool)
            : AnnotationProperties{.strokeColor = QColor(Qt::red), .fillColor = Qt::transparent, .strokeWidth = 3};
        return m_ovetDrawSettings.creationProperties(tool, base);
    }
    AnnotationProperties p = defaultAnnotationProperties(tool);
    if (tool == AnnotationToolType::filledRectangle)
        p.fillColor = p.strokeColor;
    else if (tool == AnnotationToolType::text && shouldUseRecommendedTextFontSize())
        p.fontSize = recommendedTextFontSize();
    return p;
}

// The single-value fields ------------------------------------------------------------------------------------

void AnnotateState::applyToolPropertiesToLegacyState(const AnnotationProperties& p, AnnotationToolType tool)
{
    setStrokeColor(p.strokeColor);
    setFillColor(p.fillColor);
    setStrokeWidth(p.strokeWidth);
    if (supportsQuickCornerRadius(tool))
        setRectangleCornerRadius(p.cornerRadius);
    if (tool == AnnotationToolType::spotlight)
        setSpotlightOpacity(p.spotlightOpacity);
}

void AnnotateState::syncActiveToolProperties()
{
    if (!supportsQuickPropertiesBar(m_selectedTool))
        return;
    applyToolPropertiesToLegacyState(defaultAnnotationProperties(m_selectedTool), m_selectedTool);
}

void AnnotateState::syncLegacyToolStateFromOvetSettings()
{
    if (m_blurType != m_ovetDrawSettings.mosaicEffect)
        setBlurType(m_ovetDrawSettings.mosaicEffect);
    if (m_watermarkText != m_ovetDrawSettings.watermarkText)
        setWatermarkText(m_ovetDrawSettings.watermarkText);
}

void AnnotateState::setToolSurface(AnnotateToolSurface surface)
{
    const AnnotateToolSurface previous = m_toolSurface;
    m_toolSurface = surface;
    if (surface == AnnotateToolSurface::inlineCapture && previous != AnnotateToolSurface::inlineCapture) {
        setOvetDrawSettings(AnnotateOvetDrawSettings::load(m_deps.defaults));
        syncLegacyToolStateFromOvetSettings();
    }
}

// Persistence ----------------------------------------------------------------------------------------------

void AnnotateState::persistAnnotationToolProperties()
{
    QJsonObject object;
    for (const auto& [tool, properties] : m_annotationToolProperties) {
        if (const auto stored = PersistedAnnotationProperties::from(properties))
            object.insert(toRaw(tool).toString(), stored->toJson());
    }
    if (const std::optional<QByteArray> data = encodedJson(object))
        m_deps.defaults.set(AnnotateSettingKeys::toolParameterDefaults, *data);
}

void AnnotateState::persistSharedAnnotationParameterDefaults()
{
    if (const std::optional<QByteArray> data = encodedJson(m_sharedAnnotationParameterDefaults.toJson()))
        m_deps.defaults.set(AnnotateSettingKeys::parameterDefaults, *data);
}

// Remembering -------------------------------------------------------------------------------------------------

void AnnotateState::AnnotationPropertyChanges::writeInto(AnnotationProperties& p) const
{
    if (strokeWidth)
        p.strokeWidth = *strokeWidth;
    if (fontSize)
        p.fontSize = *fontSize;
    if (strokeColor)
        p.strokeColor = *strokeColor;
    if (fillColor)
        p.fillColor = *fillColor;
    if (cornerRadius)
        p.cornerRadius = *cornerRadius;
    if (opacity)
        p.opacity = *opacity;
    if (rotationDegrees)
        p.rotationDegrees = *rotationDegrees;
    if (watermarkStyle)
        p.watermarkStyle = *watermarkStyle;
    if (spotlightOpacity)
        p.spotlightOpacity = *spotlightOpacity;
    if (lineStyle)
        p.lineStyle = *lineStyle;
}

void AnnotateState::updateDefaultAnnotationProperties(AnnotationToolType tool, const AnnotationPropertyChanges& changes,
                                                      std::optional<QString> fontName)
{
    AnnotationProperties p = defaultAnnotationProperties(tool);
    changes.writeInto(p);
    if (fontName)
        p.fontName = std::move(*fontName);
    if (tool == AnnotationToolType::filledRectangle) {
        if (changes.strokeColor)
            p.fillColor = *changes.strokeColor;
        if (changes.fillColor)
            p.strokeColor = *changes.fillColor;
    }
    p = sanitizedAnnotationProperties(std::move(p), tool);

    ToolPropertiesMap updated = m_annotationToolProperties;
    updated[tool] = p;
    setAnnotationToolProperties(std::move(updated));
    persistAnnotationToolProperties();
    if (m_selectedTool == tool)
        applyToolPropertiesToLegacyState(p, tool);
}

namespace {

// The tools `takes` accepts, in declaration order, each given `changes`.
template <typename Takes>
void updateToolDefaults(AnnotateState& state, Takes&& takes, const AnnotateState::AnnotationPropertyChanges& changes)
{
    for (const AnnotationToolTypeInfo& row : kAnnotationToolTypes) {
        if (takes(row.value))
            state.updateDefaultAnnotationProperties(row.value, changes);
    }
}

bool isTool(AnnotationToolType tool, std::initializer_list<AnnotationToolType> tools)
{
    return std::ranges::find(tools, tool) != tools.end();
}

double atLeastZero(double value) { return std::max(value, 0.0); }
double clampedToolFontSize(double value) { return std::clamp(value, 12.0, 72.0); }

bool takesFontSize(AnnotationToolType tool)
{
    return isTool(tool, {AnnotationToolType::text, AnnotationToolType::watermark});
}

}  // namespace

void AnnotateState::rememberSharedAnnotationStrokeWidth(double width)
{
    const double value = AnnotationProperties::clampedControlValue(width);
    m_sharedAnnotationParameterDefaults.strokeWidth = value;
    persistSharedAnnotationParameterDefaults();
    updateToolDefaults(*this, supportsQuickStrokeWidth, {.strokeWidth = value});
    if (!supportsQuickPropertiesBar(m_selectedTool))
        setStrokeWidth(value);
}

void AnnotateState::rememberAnnotationStrokeWidth(double width, std::optional<AnnotationToolType> tool)
{
    if (isQuickPropertiesSyncEnabled())
        return rememberSharedAnnotationStrokeWidth(width);
    const double value = AnnotationProperties::clampedControlValue(width);
    if (tool && supportsQuickStrokeWidth(*tool))
        updateDefaultAnnotationProperties(*tool, {.strokeWidth = value});
    else
        setStrokeWidth(value);
}

void AnnotateState::rememberSharedAnnotationCornerRadius(double radius)
{
    const double value = atLeastZero(radius);
    m_sharedAnnotationParameterDefaults.cornerRadius = value;
    persistSharedAnnotationParameterDefaults();
    updateToolDefaults(*this,
                       [](AnnotationToolType t) {
                           return isTool(t, {AnnotationToolType::rectangle, AnnotationToolType::filledRectangle,
                                             AnnotationToolType::text});
                       },
                       {.cornerRadius = value});
    if (!supportsQuickPropertiesBar(m_selectedTool))
        setRectangleCornerRadius(value);
}

void AnnotateState::rememberSharedSpotlightCornerRadius(double radius)
{
    const double value = atLeastZero(radius);
    m_sharedAnnotationParameterDefaults.spotlightCornerRadius = value;
    persistSharedAnnotationParameterDefaults();
    updateDefaultAnnotationProperties(AnnotationToolType::spotlight, {.cornerRadius = value});
}

void AnnotateState::rememberAnnotationCornerRadius(double radius, std::optional<AnnotationToolType> tool)
{
    if (isQuickPropertiesSyncEnabled()) {
        if (tool == AnnotationToolType::spotlight)
            return rememberSharedSpotlightCornerRadius(radius);
        return rememberSharedAnnotationCornerRadius(radius);
    }
    const double value = atLeastZero(radius);
    if (tool && supportsQuickCornerRadius(*tool))
        updateDefaultAnnotationProperties(*tool, {.cornerRadius = value});
    else
        setRectangleCornerRadius(value);
}

void AnnotateState::rememberSharedAnnotationLineStyle(LineDashStyle style)
{
    m_sharedAnnotationParameterDefaults.lineStyle = toRaw(style).toString();
    persistSharedAnnotationParameterDefaults();
    updateToolDefaults(*this, supportsQuickLineStyle, {.lineStyle = style});
}

void AnnotateState::rememberAnnotationLineStyle(LineDashStyle style, std::optional<AnnotationToolType> tool)
{
    if (isQuickPropertiesSyncEnabled())
        return rememberSharedAnnotationLineStyle(style);
    if (tool && supportsQuickLineStyle(*tool))
        updateDefaultAnnotationProperties(*tool, {.lineStyle = style});
}

void AnnotateState::rememberSharedAnnotationFontSize(double size)
{
    const double value = clampedToolFontSize(size);
    m_sharedAnnotationParameterDefaults.fontSize = value;
    persistSharedAnnotationParameterDefaults();
    updateToolDefaults(*this, takesFontSize, {.fontSize = value});
}

void AnnotateState::rememberAnnotationFontSize(double size, std::optional<AnnotationToolType> tool)
{
    if (isQuickPropertiesSyncEnabled())
        return rememberSharedAnnotationFontSize(size);
    if (tool && takesFontSize(*tool))
        updateDefaultAnnotationProperties(*tool, {.fontSize = clampedToolFontSize(size)});
}

void AnnotateState::rememberSharedWatermarkOpacity(double opacity)
{
    const double value = AnnotationProperties::clampedOpacity(opacity);
    m_sharedAnnotationParameterDefaults.watermarkOpacity = value;
    persistSharedAnnotationParameterDefaults();
    updateDefaultAnnotationProperties(AnnotationToolType::watermark, {.opacity = value});
}

void AnnotateState::rememberWatermarkOpacity(double opacity)
{
    if (isQuickPropertiesSyncEnabled())
        return rememberSharedWatermarkOpacity(opacity);
    updateDefaultAnnotationProperties(AnnotationToolType::watermark, {.opacity = AnnotationProperties::clampedOpacity(opacity)});
}

void AnnotateState::rememberSharedWatermarkRotation(double degrees)
{
    const double value = AnnotationProperties::clampedRotationDegrees(degrees);
    m_sharedAnnotationParameterDefaults.watermarkRotationDegrees = value;
    persistSharedAnnotationParameterDefaults();
    updateDefaultAnnotationProperties(AnnotationToolType::watermark, {.rotationDegrees = value});
}

void AnnotateState::rememberWatermarkRotation(double degrees)
{
    if (isQuickPropertiesSyncEnabled())
        return rememberSharedWatermarkRotation(degrees);
    updateDefaultAnnotationProperties(AnnotationToolType::watermark,
                                      {.rotationDegrees = AnnotationProperties::clampedRotationDegrees(degrees)});
}

// Colour ------------------------------------------------------------------------------------------------------

bool AnnotateState::isTransparentColor(const QColor& color)
{
    if (const std::optional<RGBAColor> rgba = RGBAColor::fromColor(color))
        return std::clamp(rgba->alpha, 0.0, 1.0) <= 0.001;
    return color == QColor(Qt::transparent);
}

void AnnotateState::rememberSharedAnnotationColor(const QColor& color)
{
    const std::optional<RGBAColor> rgba = RGBAColor::fromColor(color);
    if (!rgba)
        return;
    const std::optional<QByteArray> data = encodedJson(rgba->toJson());
    if (!data)
        return;
    m_sharedAnnotationColor = color;
    m_deps.defaults.set(AnnotateSettingKeys::primaryColor, *data);
    applySharedAnnotationColorToToolDefaults(color);
}

void AnnotateState::applySharedAnnotationColorToToolDefaults(const QColor& color)
{
    ToolPropertiesMap updated = m_annotationToolProperties;
    for (const AnnotationToolTypeInfo& row : kAnnotationToolTypes) {
        const AnnotationToolType tool = row.value;
        if (!supportsQuickStrokeColor(tool))
            continue;
        // A spotlight without a border keeps having none.
        if (tool == AnnotationToolType::spotlight) {
            const auto entry = m_annotationToolProperties.find(tool);
            if (entry == m_annotationToolProperties.end() || isTransparentColor(entry->second.strokeColor))
                continue;
        }
        AnnotationProperties p = defaultAnnotationProperties(tool);
        p.strokeColor = color;
        if (tool == AnnotationToolType::filledRectangle)
            p.fillColor = color;
        updated[tool] = std::move(p);
    }
    setAnnotationToolProperties(std::move(updated));
    persistAnnotationToolProperties();
    if (supportsQuickPropertiesBar(m_selectedTool))
        applyToolPropertiesToLegacyState(defaultAnnotationProperties(m_selectedTool), m_selectedTool);
    else
        setStrokeColor(color);
}

void AnnotateState::rememberAnnotationPrimaryColor(const QColor& color, std::optional<AnnotationToolType> tool)
{
    if (tool == AnnotationToolType::spotlight) {
        updateDefaultAnnotationProperties(AnnotationToolType::spotlight, {.strokeColor = color});
        // A transparent spotlight border is never shared.
        if (isTransparentColor(color))
            return;
    }
    if (isQuickPropertiesSyncEnabled())
        return rememberSharedAnnotationColor(color);
    if (tool && supportsQuickStrokeColor(*tool))
        updateDefaultAnnotationProperties(*tool, {.strokeColor = color});
    else
        setStrokeColor(color);
}
