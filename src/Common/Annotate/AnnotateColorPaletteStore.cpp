#include "Common/Annotate/AnnotateColorPaletteStore.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Extensions/RawValueTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMimeData>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <expected>

using namespace Qt::StringLiterals;

QStringView toRaw(AnnotateColorPaletteRole role)
{
    return RawValueTable::row(kAnnotateColorPaletteRoles, role).raw;
}

std::optional<AnnotateColorPaletteRole> annotateColorPaletteRoleFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kAnnotateColorPaletteRoles, raw);
}

namespace {

constexpr double matchTolerance = 0.001;
constexpr double clearAlpha = 0.001;

bool hasFiniteComponents(const RGBAColor& c)
{
    return std::isfinite(c.red) && std::isfinite(c.green) && std::isfinite(c.blue) && std::isfinite(c.alpha);
}

std::expected<QJsonArray, QString> encodedColors(const QList<RGBAColor>& colors)
{
    QJsonArray array;
    for (const RGBAColor& color : colors) {
        if (!hasFiniteComponents(color))
            return std::unexpected(u"A colour component is not a finite number."_s);
        array.append(color.toJson());
    }
    return array;
}

// A JSON array of colour objects; none when any member is not one.
std::optional<QList<RGBAColor>> decodedColors(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<RGBAColor> colors;
    for (const QJsonValue& member : value.toArray()) {
        auto color = RGBAColor::fromJson(member);
        if (!color)
            return std::nullopt;
        colors.append(*color);
    }
    return colors;
}

std::optional<QJsonDocument> jsonDocument(const QByteArray& data)
{
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

QList<QColor> uiColors(const QList<RGBAColor>& values)
{
    QList<QColor> colors;
    colors.reserve(values.size());
    for (const RGBAColor& value : values)
        colors.append(value.color());
    return colors;
}

bool isClearValue(const RGBAColor& value)
{
    return value.alpha <= clearAlpha;
}

}  // namespace

// --- Drag payload ---

std::optional<AnnotateColorDragPayload> AnnotateColorDragPayload::make(const QColor& color,
                                                                       std::optional<AnnotateColorPaletteRole> sourceFavoriteRole)
{
    const auto value = RGBAColor::fromColor(color);
    if (!value)
        return std::nullopt;
    return AnnotateColorDragPayload{value->red, value->green, value->blue, value->alpha, sourceFavoriteRole};
}

QColor AnnotateColorDragPayload::color() const
{
    const auto unit = [](double component) { return std::isnan(component) ? 0.0 : std::clamp(component, 0.0, 1.0); };
    return RGBAColor{unit(red), unit(green), unit(blue), unit(alpha)}.color();
}

QString AnnotateColorDragPayload::encodedPlainText() const
{
    const RGBAColor components{red, green, blue, alpha};
    if (!hasFiniteComponents(components))
        return marker;
    QJsonObject object = components.toJson();
    if (sourceFavoriteRole)
        object.insert(u"sourceFavoriteRole"_s, toRaw(*sourceFavoriteRole).toString());
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return marker + u'|' + QString::fromLatin1(json.toBase64());
}

std::optional<AnnotateColorDragPayload> AnnotateColorDragPayload::parsePlainText(const QString& text)
{
    const qsizetype bar = text.indexOf(u'|');
    if (bar < 0 || QStringView(text).left(bar) != marker)
        return std::nullopt;
    const QStringView encoded = QStringView(text).mid(bar + 1);
    // Complete groups of the standard alphabet only: no line breaks, no URL alphabet, no "|".
    const bool wellFormed = !encoded.isEmpty() && encoded.size() % 4 == 0
        && std::ranges::all_of(encoded, [](QChar c) {
               return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+'
                   || c == u'/' || c == u'=';
           });
    if (!wellFormed)
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const auto document = jsonDocument(*decoded);
    if (!document || !document->isObject())
        return std::nullopt;
    const QJsonObject object = document->object();
    const auto components = RGBAColor::fromJson(object);
    if (!components)
        return std::nullopt;
    AnnotateColorDragPayload payload{components->red, components->green, components->blue, components->alpha, std::nullopt};
    const QJsonValue role = object.value(u"sourceFavoriteRole"_s);
    if (!role.isUndefined() && !role.isNull()) {
        if (!role.isString())
            return std::nullopt;
        payload.sourceFavoriteRole = annotateColorPaletteRoleFromRaw(role.toString());
        if (!payload.sourceFavoriteRole)
            return std::nullopt;
    }
    return payload;
}

QMimeData* AnnotateColorDragPayload::mimeData(const QColor& color, std::optional<AnnotateColorPaletteRole> sourceFavoriteRole)
{
    auto* data = new QMimeData;
    if (const auto payload = make(color, sourceFavoriteRole))
        data->setText(payload->encodedPlainText());
    return data;
}

bool AnnotateColorDragPayload::canLoad(const QMimeData& data)
{
    return data.hasText();
}

std::optional<AnnotateColorDragPayload> AnnotateColorDragPayload::load(const QMimeData& data)
{
    if (!canLoad(data))
        return std::nullopt;
    return parsePlainText(data.text());
}

// --- Store ---

AnnotateColorPaletteStore::AnnotateColorPaletteStore(UserDefaults& defaults, Output output, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_output(std::move(output))
{
    if (!m_output)
        m_output = [](const QString& line) {
            std::fputs(qPrintable(line + u'\n'), stdout);
            std::fflush(stdout);
        };
    m_storedColors = loadStoredColors();
    m_storedFavoriteColors = loadStoredFavoriteColors();
}

AnnotateColorPaletteStore& AnnotateColorPaletteStore::shared()
{
    static AnnotateColorPaletteStore store(UserDefaults::shared());
    return store;
}

QList<QColor> AnnotateColorPaletteStore::customColors() const
{
    return uiColors(m_storedColors);
}

void AnnotateColorPaletteStore::addColor(const QColor& color)
{
    const auto value = RGBAColor::fromColor(color);
    if (!value || isClearValue(*value) || firstMatch(m_storedColors, *value))
        return;
    Values next = m_storedColors;
    next.append(*value);
    if (next.size() > maximumCustomColors)
        next.remove(0, next.size() - maximumCustomColors);
    commitCustomColors(next);
}

void AnnotateColorPaletteStore::removeColor(const QColor& color)
{
    const auto value = RGBAColor::fromColor(color);
    if (!value)
        return;
    Values next = m_storedColors;
    next.removeIf([&](const RGBAColor& c) { return matches(c, *value); });
    commitCustomColors(next);
    removeFavoriteValueFromAllRoles(*value);
}

QList<QColor> AnnotateColorPaletteStore::favoriteColors(AnnotateColorPaletteRole role) const
{
    return uiColors(favoriteValues(role));
}

bool AnnotateColorPaletteStore::isFavorite(const QColor& color, AnnotateColorPaletteRole role) const
{
    const auto value = RGBAColor::fromColor(color);
    return value && firstMatch(favoriteValues(role), *value).has_value();
}

void AnnotateColorPaletteStore::addFavorite(const QColor& color, AnnotateColorPaletteRole role)
{
    if (const auto value = RGBAColor::fromColor(color))
        addFavoriteValue(*value, role);
}

void AnnotateColorPaletteStore::removeFavorite(const QColor& color, AnnotateColorPaletteRole role)
{
    const auto value = RGBAColor::fromColor(color);
    if (!value)
        return;
    Values next = favoriteValues(role);
    next.removeIf([&](const RGBAColor& c) { return matches(c, *value); });
    commitFavoriteColors(next, role);
}

void AnnotateColorPaletteStore::acceptFavoriteDrop(const AnnotateColorDragPayload& payload, AnnotateColorPaletteRole role)
{
    const auto value = RGBAColor::fromColor(payload.color());
    if (!value)
        return;
    if (payload.sourceFavoriteRole == role)
        moveFavoriteValueToEnd(*value, role);
    else
        addFavoriteValue(*value, role);
}

void AnnotateColorPaletteStore::acceptFavoriteDrop(const AnnotateColorDragPayload& payload, AnnotateColorPaletteRole role,
                                                   const QColor& targetColor)
{
    const auto value = RGBAColor::fromColor(payload.color());
    if (!value)
        return;
    if (payload.sourceFavoriteRole != role) {
        addFavoriteValue(*value, role);
        return;
    }
    if (const auto target = RGBAColor::fromColor(targetColor))
        swapFavoriteValues(*value, *target, role);
}

bool AnnotateColorPaletteStore::colorsMatch(const std::optional<QColor>& a, const QColor& b)
{
    if (!a)
        return false;
    const auto first = RGBAColor::fromColor(*a);
    const auto second = RGBAColor::fromColor(b);
    if (first && second)
        return matches(*first, *second);
    return *a == b;
}

bool AnnotateColorPaletteStore::isClear(const QColor& color)
{
    if (const auto value = RGBAColor::fromColor(color))
        return isClearValue(*value);
    return color == QColor(Qt::transparent);
}

// --- Private ---

bool AnnotateColorPaletteStore::matches(const RGBAColor& a, const RGBAColor& b)
{
    return std::abs(a.red - b.red) < matchTolerance && std::abs(a.green - b.green) < matchTolerance
        && std::abs(a.blue - b.blue) < matchTolerance && std::abs(a.alpha - b.alpha) < matchTolerance;
}

std::optional<qsizetype> AnnotateColorPaletteStore::firstMatch(const Values& colors, const RGBAColor& value)
{
    const auto it = std::ranges::find_if(colors, [&](const RGBAColor& c) { return matches(c, value); });
    if (it == colors.end())
        return std::nullopt;
    return it - colors.begin();
}

AnnotateColorPaletteStore::Values AnnotateColorPaletteStore::sanitized(const Values& colors, qsizetype maximumCount,
                                                                       bool allowsClear)
{
    Values taken;
    for (const RGBAColor& color : colors) {
        if (taken.size() >= maximumCount)
            break;
        if ((!allowsClear && isClearValue(color)) || firstMatch(taken, color))
            continue;
        taken.append(color);
    }
    return taken;
}

void AnnotateColorPaletteStore::commitCustomColors(const Values& colors)
{
    m_storedColors = sanitized(colors, maximumCustomColors, false);
    emit customColorsChanged();
    const auto array = encodedColors(m_storedColors);
    if (!array) {
        m_output(u"Failed to save annotate custom colors: "_s + array.error());
        return;
    }
    m_defaults.set(AnnotateSettingKeys::customColors, QJsonDocument(*array).toJson(QJsonDocument::Compact));
}

AnnotateColorPaletteStore::Values AnnotateColorPaletteStore::favoriteValues(AnnotateColorPaletteRole role) const
{
    const auto it = m_storedFavoriteColors.find(role);
    return it == m_storedFavoriteColors.end() ? Values{} : it->second;
}

void AnnotateColorPaletteStore::addFavoriteValue(const RGBAColor& value, AnnotateColorPaletteRole role)
{
    Values next = favoriteValues(role);
    if (firstMatch(next, value) || next.size() >= maximumFavoriteColors)
        return;
    next.append(value);
    commitFavoriteColors(next, role);
}

void AnnotateColorPaletteStore::commitFavoriteColors(const Values& colors, AnnotateColorPaletteRole role)
{
    const Values next = sanitized(colors, maximumFavoriteColors, true);
    if (next == favoriteValues(role))
        return;
    if (next.isEmpty())
        m_storedFavoriteColors.erase(role);
    else
        m_storedFavoriteColors[role] = next;
    emit favoriteColorsChanged();
    persistFavoriteColors();
}

void AnnotateColorPaletteStore::moveFavoriteValueToEnd(const RGBAColor& value, AnnotateColorPaletteRole role)
{
    Values next = favoriteValues(role);
    const auto index = firstMatch(next, value);
    if (!index) {
        addFavoriteValue(value, role);
        return;
    }
    if (*index == next.size() - 1)
        return;
    next.append(next.takeAt(*index));
    commitFavoriteColors(next, role);
}

void AnnotateColorPaletteStore::swapFavoriteValues(const RGBAColor& dragged, const RGBAColor& target,
                                                   AnnotateColorPaletteRole role)
{
    Values next = favoriteValues(role);
    const auto from = firstMatch(next, dragged);
    const auto to = firstMatch(next, target);
    if (!from || !to || *from == *to)
        return;
    next.swapItemsAt(*from, *to);
    commitFavoriteColors(next, role);
}

void AnnotateColorPaletteStore::removeFavoriteValueFromAllRoles(const RGBAColor& value)
{
    bool changed = false;
    for (const auto& row : kAnnotateColorPaletteRoles) {
        const auto it = m_storedFavoriteColors.find(row.value);
        if (it == m_storedFavoriteColors.end())
            continue;
        if (it->second.removeIf([&](const RGBAColor& c) { return matches(c, value); }) == 0)
            continue;
        changed = true;
        if (it->second.isEmpty())
            m_storedFavoriteColors.erase(it);
    }
    if (!changed)
        return;
    emit favoriteColorsChanged();
    persistFavoriteColors();
}

void AnnotateColorPaletteStore::persistFavoriteColors()
{
    QJsonObject object;
    for (const auto& [role, colors] : m_storedFavoriteColors) {
        const auto array = encodedColors(colors);
        if (!array) {
            m_output(u"Failed to save annotate favorite colors: "_s + array.error());
            return;
        }
        object.insert(toRaw(role).toString(), *array);
    }
    m_defaults.set(AnnotateSettingKeys::favoriteColors, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

AnnotateColorPaletteStore::Values AnnotateColorPaletteStore::loadStoredColors()
{
    const auto data = m_defaults.stored(AnnotateSettingKeys::customColors);
    if (!data)
        return {};
    const auto document = jsonDocument(*data);
    const auto colors = document && document->isArray() ? decodedColors(document->array()) : std::nullopt;
    if (!colors) {
        m_defaults.remove(AnnotateSettingKeys::customColors);
        return {};
    }
    return sanitized(*colors, maximumCustomColors, false);
}

AnnotateColorPaletteStore::Buckets AnnotateColorPaletteStore::loadStoredFavoriteColors()
{
    const auto data = m_defaults.stored(AnnotateSettingKeys::favoriteColors);
    if (!data)
        return {};
    const auto document = jsonDocument(*data);
    // Every member must be a list of colours, whatever its name.
    std::map<QString, Values> decoded;
    bool readable = document && document->isObject();
    if (readable) {
        const QJsonObject object = document->object();
        for (auto it = object.begin(); it != object.end() && readable; ++it) {
            auto colors = decodedColors(it.value());
            readable = colors.has_value();
            if (readable)
                decoded.emplace(it.key(), std::move(*colors));
        }
    }
    if (!readable) {
        m_defaults.remove(AnnotateSettingKeys::favoriteColors);
        return {};
    }
    Buckets buckets;
    for (const auto& row : kAnnotateColorPaletteRoles) {
        const auto it = decoded.find(row.raw.toString());
        if (it == decoded.end())
            continue;
        Values colors = sanitized(it->second, maximumFavoriteColors, true);
        if (!colors.isEmpty())
            buckets.emplace(row.value, std::move(colors));
    }
    return buckets;
}
