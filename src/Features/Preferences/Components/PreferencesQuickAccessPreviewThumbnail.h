#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QPainter;
class QPalette;

// The sample picture inside the preview's mock cards: the light or dark wallpaper sample of the
// program's resources, under a faint diagonal darkening; a drawn gradient with a glow when
// neither picture can be read.
namespace QuickAccessPreviewThumbnail {

enum class Appearance { light, dark };

inline constexpr const char* lightWallpaperName = "default-tahoe-light";
inline constexpr const char* darkWallpaperName = "default-tahoe-dark";

// "<name>.jpg" in "Wallpapers", "Resources/Wallpapers" and the top of `root`, in that order: the
// first that reads as a picture; none when none does.
std::optional<QImage> loadBundledWallpaper(const QString& name, const QString& root = QStringLiteral(":/"));
// The appearance's picture, else the other one.
const std::optional<QImage>& previewWallpaperImage(Appearance appearance, const std::optional<QImage>& light,
                                                   const std::optional<QImage>& dark);
// The program's two samples, each read once on first use.
const std::optional<QImage>& previewWallpaperImage(Appearance appearance);
// Dark when the palette's window colour is dark.
Appearance appearanceOf(const QPalette& palette);

std::array<QColor, 3> fallbackGradientColors(Appearance appearance);

// The sample filling `rect`: the picture scaled to fill and cropped, or the drawn fallback.
void paint(QPainter& painter, const QRectF& rect, const std::optional<QImage>& image, Appearance appearance);

} // namespace QuickAccessPreviewThumbnail
