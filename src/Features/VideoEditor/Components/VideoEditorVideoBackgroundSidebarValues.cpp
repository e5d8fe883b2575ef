#include "Features/VideoEditor/Components/VideoEditorVideoBackgroundSidebarValues.h"

#include "Common/VideoEditor/VideoEditorExportLayout.h"
#include "Shared/Localization/Texts/Common.h"

#include <QColor>

double videoBackgroundPaddingForChoice(double padding)
{
    return padding <= 0 ? kVideoBackgroundChoicePadding : padding;
}

std::optional<BackgroundStyle> videoBackgroundStyleForPadding(double padding, const BackgroundStyle& style)
{
    if (padding > 0 && style.isNone())
        return BackgroundStyle::solidColor(QColor(Qt::white));
    return std::nullopt;
}

std::optional<QColor> videoBackgroundSolidColor(const BackgroundStyle& style)
{
    if (const auto* solid = style.as<BackgroundStyle::SolidColor>())
        return solid->color;
    return std::nullopt;
}

bool isVideoBackgroundWallpaper(const BackgroundStyle& style, const QString& path)
{
    const auto* wallpaper = style.as<BackgroundStyle::Wallpaper>();
    return wallpaper && wallpaper->url == BackgroundURL::fromLocalFile(path);
}

QString videoBackgroundSliderLabel(VideoBackgroundSlider slider)
{
    switch (slider) {
    case VideoBackgroundSlider::padding:
        return L10n::Common::padding();
    case VideoBackgroundSlider::shadow:
        return L10n::Common::shadow();
    case VideoBackgroundSlider::corners:
        break;
    }
    return L10n::Common::corners();
}

std::optional<AspectRatioOption> selectedVideoBackgroundRatio(ExportDimensionPreset preset)
{
    switch (preset) {
    case ExportDimensionPreset::original:
        return AspectRatioOption::auto_;
    case ExportDimensionPreset::ratio1x1:
        return AspectRatioOption::square;
    case ExportDimensionPreset::ratio4x3:
    case ExportDimensionPreset::ratio3x4:
        return AspectRatioOption::ratio4x3;
    case ExportDimensionPreset::ratio3x2:
    case ExportDimensionPreset::ratio2x3:
        return AspectRatioOption::ratio3x2;
    case ExportDimensionPreset::ratio16x9:
    case ExportDimensionPreset::ratio9x16:
        return AspectRatioOption::ratio16x9;
    case ExportDimensionPreset::custom:
        return AspectRatioOption::free;
    case ExportDimensionPreset::percent90:
    case ExportDimensionPreset::percent80:
    case ExportDimensionPreset::percent60:
    case ExportDimensionPreset::percent50:
    case ExportDimensionPreset::percent40:
    case ExportDimensionPreset::percent30:
    case ExportDimensionPreset::percent20:
        break;
    }
    return std::nullopt;
}

ExportSettings videoBackgroundRatioSettings(ExportSettings settings, AspectRatioOption option,
                                            AspectRatioOrientation orientation, QSizeF naturalSize)
{
    const bool vertical = orientation == AspectRatioOrientation::vertical;
    const auto locked = [&settings](ExportDimensionPreset preset) {
        settings.dimensionPreset = preset;
        settings.aspectRatioLocked = true;
    };
    switch (option) {
    case AspectRatioOption::auto_:
        settings.dimensionPreset = ExportDimensionPreset::original;
        break;
    case AspectRatioOption::free: {
        QSizeF size = settings.exportSize(naturalSize);
        if (size.width() == 0 && size.height() == 0)
            size = QSizeF(double(settings.customWidth), double(settings.customHeight));
        const QSizeF even = VideoEditorExportLayout::evenSize(size);
        settings.dimensionPreset = ExportDimensionPreset::custom;
        settings.customWidth = std::int64_t(even.width());
        settings.customHeight = std::int64_t(even.height());
        settings.aspectRatioLocked = false;
        break;
    }
    case AspectRatioOption::square:
        locked(ExportDimensionPreset::ratio1x1);
        break;
    case AspectRatioOption::ratio4x3:
        locked(vertical ? ExportDimensionPreset::ratio3x4 : ExportDimensionPreset::ratio4x3);
        break;
    case AspectRatioOption::ratio3x2:
        locked(vertical ? ExportDimensionPreset::ratio2x3 : ExportDimensionPreset::ratio3x2);
        break;
    case AspectRatioOption::ratio16x9:
        locked(vertical ? ExportDimensionPreset::ratio9x16 : ExportDimensionPreset::ratio16x9);
        break;
    }
    return settings;
}

std::optional<AspectRatioOrientation> videoBackgroundOrientation(ExportDimensionPreset preset)
{
    switch (preset) {
    case ExportDimensionPreset::ratio4x3:
    case ExportDimensionPreset::ratio3x2:
    case ExportDimensionPreset::ratio16x9:
        return AspectRatioOrientation::horizontal;
    case ExportDimensionPreset::ratio3x4:
    case ExportDimensionPreset::ratio2x3:
    case ExportDimensionPreset::ratio9x16:
        return AspectRatioOrientation::vertical;
    default:
        return std::nullopt;
    }
}

bool videoBackgroundRatioFollowsOrientation(std::optional<AspectRatioOption> selected)
{
    return selected == AspectRatioOption::ratio4x3 || selected == AspectRatioOption::ratio3x2
        || selected == AspectRatioOption::ratio16x9;
}
