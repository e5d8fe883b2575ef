#include "Common/Annotate/CanvasBackground.h"

#include "Shared/Styles/SystemColors.h"
#include "Shared/Extensions/RawValueTable.h"

#include "Shared/Localization/Texts/AnnotateUI.h"

using namespace Qt::StringLiterals;

namespace {

constexpr std::pair<GradientPreset, QStringView> kGradientRaw[] = {
    {GradientPreset::pinkOrange, u"pinkOrange"},   {GradientPreset::bluePurple, u"bluePurple"},
    {GradientPreset::greenBlue, u"greenBlue"},     {GradientPreset::orangeRed, u"orangeRed"},
    {GradientPreset::purplePink, u"purplePink"},   {GradientPreset::blueGreen, u"blueGreen"},
    {GradientPreset::yellowOrange, u"yellowOrange"}, {GradientPreset::cyanBlue, u"cyanBlue"},
};

constexpr std::pair<WallpaperPreset, QStringView> kWallpaperRaw[] = {
    {WallpaperPreset::oceanBreeze, u"oceanBreeze"},
    {WallpaperPreset::sunsetGlow, u"sunsetGlow"},
    {WallpaperPreset::forestMist, u"forestMist"},
};

constexpr std::pair<ImageAlignment, QStringView> kAlignmentRaw[] = {
    {ImageAlignment::topLeft, u"topLeft"},       {ImageAlignment::top, u"top"},
    {ImageAlignment::topRight, u"topRight"},     {ImageAlignment::left, u"left"},
    {ImageAlignment::center, u"center"},         {ImageAlignment::right, u"right"},
    {ImageAlignment::bottomLeft, u"bottomLeft"}, {ImageAlignment::bottom, u"bottom"},
    {ImageAlignment::bottomRight, u"bottomRight"},
};

const BlurredBackgroundEffectInfo kEffects[] = {
    {BlurredBackgroundEffect::soft, u"soft", L10n::AnnotateUI::blurredBackgroundSoft, 18, 1.0, 0, SystemColors::white,
     0.08},
    {BlurredBackgroundEffect::frosted, u"frosted", L10n::AnnotateUI::blurredBackgroundFrosted, 30, 0.85, 0.06,
     SystemColors::white, 0.28},
    {BlurredBackgroundEffect::vivid, u"vivid", L10n::AnnotateUI::blurredBackgroundVivid, 22, 1.35, 0.02,
     SystemColors::orange, 0.1},
    {BlurredBackgroundEffect::dim, u"dim", L10n::AnnotateUI::blurredBackgroundDim, 24, 0.9, -0.06, SystemColors::black,
     0.24},
};

QColor srgb(double red, double green, double blue) { return QColor::fromRgbF(red, green, blue, 1.0); }

} // namespace

QStringView toRaw(GradientPreset preset) { return RawValueTable::rawOf(kGradientRaw, preset); }
std::optional<GradientPreset> gradientPresetFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kGradientRaw, raw);
}

std::array<QColor, 2> colors(GradientPreset preset)
{
    using namespace SystemColors;
    switch (preset) {
    case GradientPreset::pinkOrange: return {pink(), orange()};
    case GradientPreset::bluePurple: return {blue(), purple()};
    case GradientPreset::greenBlue: return {green(), blue()};
    case GradientPreset::orangeRed: return {orange(), red()};
    case GradientPreset::purplePink: return {purple(), pink()};
    case GradientPreset::blueGreen: return {blue(), green()};
    case GradientPreset::yellowOrange: return {yellow(), orange()};
    case GradientPreset::cyanBlue: return {cyan(), blue()};
    }
    return {pink(), orange()};
}

QStringView toRaw(WallpaperPreset preset) { return RawValueTable::rawOf(kWallpaperRaw, preset); }
std::optional<WallpaperPreset> wallpaperPresetFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kWallpaperRaw, raw);
}

std::array<QColor, 3> colors(WallpaperPreset preset)
{
    switch (preset) {
    case WallpaperPreset::oceanBreeze: return {srgb(0.1, 0.4, 0.6), srgb(0.2, 0.6, 0.8), srgb(0.4, 0.8, 0.9)};
    case WallpaperPreset::sunsetGlow: return {srgb(0.9, 0.3, 0.2), srgb(0.95, 0.5, 0.3), srgb(1.0, 0.7, 0.4)};
    case WallpaperPreset::forestMist: return {srgb(0.1, 0.3, 0.2), srgb(0.2, 0.5, 0.3), srgb(0.4, 0.7, 0.5)};
    }
    return colors(WallpaperPreset::oceanBreeze);
}

const BlurredBackgroundEffectInfo& info(BlurredBackgroundEffect effect)
{
    for (const auto& row : kEffects)
        if (row.effect == effect)
            return row;
    return kEffects[0];
}

std::optional<BlurredBackgroundEffect> blurredBackgroundEffectFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kEffects, &BlurredBackgroundEffectInfo::effect, raw);
}

QStringView toRaw(ImageAlignment alignment) { return RawValueTable::rawOf(kAlignmentRaw, alignment); }
std::optional<ImageAlignment> imageAlignmentFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kAlignmentRaw, raw);
}

std::optional<BackgroundURL> BackgroundURL::fromString(const QString& absoluteString)
{
    if (absoluteString.isEmpty() || !QUrl(absoluteString, QUrl::StrictMode).isValid())
        return std::nullopt;
    return BackgroundURL(absoluteString);
}

BackgroundURL BackgroundURL::fromUrl(const QUrl& url) { return BackgroundURL(url.toString(QUrl::FullyEncoded)); }

BackgroundURL BackgroundURL::fromLocalFile(const QString& path) { return fromUrl(QUrl::fromLocalFile(path)); }

BackgroundURL BackgroundURL::forPreset(WallpaperPreset preset) { return BackgroundURL(u"preset://"_s + toRaw(preset).toString()); }

QString BackgroundURL::scheme() const
{
    // RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    const qsizetype colon = m_text.indexOf(u':');
    if (colon <= 0 || !m_text.at(0).isLetter())
        return {};
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = m_text.at(i);
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'+' && c != u'-' && c != u'.')
            return {};
    }
    return m_text.left(colon);
}

QString BackgroundURL::host() const
{
    const QString prefix = scheme();
    const QStringView rest = QStringView(m_text).mid(prefix.isEmpty() ? 0 : prefix.size() + 1);
    if (!rest.startsWith(u"//"))
        return {};
    QStringView authority = rest.mid(2);
    for (qsizetype i = 0; i < authority.size(); ++i) {
        if (authority.at(i) == u'/' || authority.at(i) == u'?' || authority.at(i) == u'#') {
            authority = authority.left(i);
            break;
        }
    }
    if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0)
        authority = authority.mid(at + 1);
    if (!authority.startsWith(u'['))
        if (const qsizetype port = authority.lastIndexOf(u':'); port >= 0)
            authority = authority.left(port);
    return QUrl::fromPercentEncoding(authority.toUtf8());
}

std::optional<WallpaperPreset> BackgroundURL::wallpaperPreset() const
{
    if (scheme() != u"preset")
        return std::nullopt;
    return wallpaperPresetFromRaw(host());
}

bool BackgroundStyle::supportsBlurredBackgroundEffect() const
{
    return as<Wallpaper>() || as<Blurred>() || as<SolidColor>();
}

std::optional<BackgroundURL> BackgroundStyle::blurredEffectImageURL() const
{
    if (const auto* wallpaper = as<Wallpaper>())
        return wallpaper->url;
    if (const auto* blurred = as<Blurred>())
        return blurred->url;
    return std::nullopt;
}
