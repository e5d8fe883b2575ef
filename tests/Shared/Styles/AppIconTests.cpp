#include "Shared/Styles/AppIcon.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

int opaquePixels(const QIcon& icon)
{
    const QImage image = icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
    return count;
}

} // namespace

// A program that is not installed has no icon theme entry: the icon is the built-in drawing.
TEST(AppIcon, WithoutAThemeEntryIsTheBuiltInDrawing)
{
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QStringList fallbackPaths = QIcon::fallbackSearchPaths();
    QTemporaryDir empty;
    QIcon::setThemeSearchPaths({empty.path()});
    QIcon::setFallbackSearchPaths({empty.path()});
    ASSERT_FALSE(QIcon::hasThemeIcon(AppIcon::themeName()));

    const QIcon icon = AppIcon::icon();
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setFallbackSearchPaths(fallbackPaths);
    ASSERT_FALSE(icon.isNull());
    // The rounded tile covers most of the square.
    EXPECT_GT(opaquePixels(icon), 64 * 64 / 2);
    EXPECT_EQ(icon.pixmap(QSize(64, 64)).toImage(), AppIcon::bundled().pixmap(QSize(64, 64)).toImage());
}
