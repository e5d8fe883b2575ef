#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <array>
#include <optional>
#include <variant>

// The values a canvas is drawn from: its background, the blurred look of that background and where
// the image sits on it. Plain values, safe to copy to any thread.

// A two-colour linear gradient; its case name is its raw value and identifier.
enum class GradientPreset { pinkOrange, bluePurple, greenBlue, orangeRed, purplePink, blueGreen, yellowOrange, cyanBlue };
inline constexpr std::array kGradientPresets{
    GradientPreset::pinkOrange, GradientPreset::bluePurple, GradientPreset::greenBlue, GradientPreset::orangeRed,
    GradientPreset::purplePink, GradientPreset::blueGreen,  GradientPreset::yellowOrange, GradientPreset::cyanBlue,
};
QStringView toRaw(GradientPreset preset);
std::optional<GradientPreset> gradientPresetFromRaw(QStringView raw); // exact, case-sensitive
// First colour to last.
std::array<QColor, 2> colors(GradientPreset preset);

// A generated three-colour wallpaper gradient, named by a "preset" address.
enum class WallpaperPreset { oceanBreeze, sunsetGlow, forestMist };
inline constexpr std::array kWallpaperPresets{WallpaperPreset::oceanBreeze, WallpaperPreset::sunsetGlow,
                                              WallpaperPreset::forestMist};
QStringView toRaw(WallpaperPreset preset);
std::optional<WallpaperPreset> wallpaperPresetFromRaw(QStringView raw);
// Opaque sRGB colours, first to last.
std::array<QColor, 3> colors(WallpaperPreset preset);

// The look of a blurred canvas background: the image is blurred by `blurRadius` image pixels
// (edges extended, then cropped back), colour-controlled by `saturation` and `brightness`, and
// covered with `tintColor` at `tintOpacity`.
enum class BlurredBackgroundEffect { soft, frosted, vivid, dim };
struct BlurredBackgroundEffectInfo {
    BlurredBackgroundEffect effect;
    QStringView raw;
    QString (*displayName)();
    double blurRadius;
    double saturation;
    double brightness;
    QColor (*tintColor)();
    double tintOpacity;
};
inline constexpr std::array kBlurredBackgroundEffects{BlurredBackgroundEffect::soft, BlurredBackgroundEffect::frosted,
                                                      BlurredBackgroundEffect::vivid, BlurredBackgroundEffect::dim};
const BlurredBackgroundEffectInfo& info(BlurredBackgroundEffect effect);
inline QStringView toRaw(BlurredBackgroundEffect effect) { return info(effect).raw; }
std::optional<BlurredBackgroundEffect> blurredBackgroundEffectFromRaw(QStringView raw);

// Where the image sits on its canvas: the cells of a three-by-three grid, row by row from the top.
enum class ImageAlignment { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };
inline constexpr std::array kImageAlignments{
    ImageAlignment::topLeft,    ImageAlignment::top,    ImageAlignment::topRight,
    ImageAlignment::left,       ImageAlignment::center, ImageAlignment::right,
    ImageAlignment::bottomLeft, ImageAlignment::bottom, ImageAlignment::bottomRight,
};
QStringView toRaw(ImageAlignment alignment);
std::optional<ImageAlignment> imageAlignmentFromRaw(QStringView raw);

// The address of a background image, kept as written: QUrl lower-cases hosts, while the host of a
// "preset" address names a WallpaperPreset case-sensitively.
class BackgroundURL {
public:
    // None for an empty text or one that is no valid URL.
    static std::optional<BackgroundURL> fromString(const QString& absoluteString);
    static BackgroundURL fromUrl(const QUrl& url);
    static BackgroundURL fromLocalFile(const QString& path);
    static BackgroundURL forPreset(WallpaperPreset preset);

    const QString& absoluteString() const { return m_text; }
    QUrl url() const { return QUrl(m_text); }
    // The scheme and host exactly as written; empty when absent.
    QString scheme() const;
    QString host() const;
    // The preset this address names: scheme exactly "preset" and host a WallpaperPreset raw value.
    std::optional<WallpaperPreset> wallpaperPreset() const;

    bool operator==(const BackgroundURL&) const = default;

private:
    explicit BackgroundURL(QString text) : m_text(std::move(text)) {}
    QString m_text;
};

// What is drawn behind the image. Equal when the case and the carried value are equal.
class BackgroundStyle {
public:
    struct Gradient {
        GradientPreset preset;
        bool operator==(const Gradient&) const = default;
    };
    // An image file, or a generated gradient for a preset address.
    struct Wallpaper {
        BackgroundURL url;
        bool operator==(const Wallpaper&) const = default;
    };
    // An image file, always drawn with the blurred look.
    struct Blurred {
        BackgroundURL url;
        bool operator==(const Blurred&) const = default;
    };
    struct SolidColor {
        QColor color;
        bool operator==(const SolidColor&) const = default;
    };
    struct None {
        bool operator==(const None&) const = default;
    };
    using Value = std::variant<Gradient, Wallpaper, Blurred, SolidColor, None>;

    BackgroundStyle() : m_value(None {}) {}
    BackgroundStyle(Value value) : m_value(std::move(value)) {}
    static BackgroundStyle gradient(GradientPreset preset) { return Value(Gradient {preset}); }
    static BackgroundStyle wallpaper(BackgroundURL url) { return Value(Wallpaper {std::move(url)}); }
    static BackgroundStyle blurred(BackgroundURL url) { return Value(Blurred {std::move(url)}); }
    static BackgroundStyle solidColor(QColor color) { return Value(SolidColor {color}); }
    static BackgroundStyle none() { return Value(None {}); }

    const Value& value() const { return m_value; }
    template <typename Case> const Case* as() const { return std::get_if<Case>(&m_value); }
    bool isNone() const { return as<None>() != nullptr; }

    // Wallpaper, blurred and solid colour backgrounds can take the blurred look.
    bool supportsBlurredBackgroundEffect() const;
    // The image address of a wallpaper or blurred background.
    std::optional<BackgroundURL> blurredEffectImageURL() const;

    bool operator==(const BackgroundStyle&) const = default;

private:
    Value m_value;
};
