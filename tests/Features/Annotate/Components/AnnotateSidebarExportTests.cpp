#include "Common/Components/AnnotateSidebarComponents.h"
#include "Features/Annotate/Components/AnnotateSidebarFixture.h"
#include "Features/Annotate/Components/AnnotateSidebarSections.h"
#include "Features/Annotate/Services/AnnotateExporter.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Backgrounds chosen through the sidebar's own tiles, written by the exporter and read back from
// the file. The image is 200 × 100 points of white; a decorated background raises the padding to
// 24 and the automatic ratio keeps the image's 2 : 1, so the file is 296 × 148 pixels with the
// image at (48, 24) and the background around it.
namespace {

constexpr QSize kExported{296, 148};

struct ExportHarness : AnnotateSidebarFixture {
    AnnotateSidebarView& sidebar = make();

    QImage exported()
    {
        waitForBackgroundWork();
        const QString path = folder.filePath(u"out.png"_s);
        AnnotateExportEnvironment env{.logger = stateFixture.logger};
        EXPECT_TRUE(AnnotateExporter::save(*state, path, env));
        QImage written(path);
        EXPECT_EQ(written.size(), kExported);
        return written.convertToFormat(QImage::Format_ARGB32);
    }
};

::testing::AssertionResult exportedPixelNear(const QColor& actual, const QColor& expected, int tolerance)
{
    const int d = std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                            std::abs(actual.blue() - expected.blue())});
    if (d <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name().toStdString() << " is not within " << tolerance << " of "
                                         << expected.name().toStdString();
}

} // namespace

TEST(AnnotateSidebarExport, GradientFromItsTileFillsTheFrameCornerToCorner)
{
    ExportHarness h;
    h.sidebar.gradientButton(GradientPreset::pinkOrange)->click();
    const QImage file = h.exported();
    const std::array<QColor, 2> ends = colors(GradientPreset::pinkOrange);
    // The gradient runs from the bottom-left to the top-right corner.
    EXPECT_TRUE(exportedPixelNear(file.pixelColor(0, kExported.height() - 1), ends[0], 24));
    EXPECT_TRUE(exportedPixelNear(file.pixelColor(kExported.width() - 1, 0), ends[1], 24));
    EXPECT_TRUE(exportedPixelNear(file.pixelColor(kExported.width() / 2, kExported.height() / 2), Qt::white, 0)) << "the image";
    EXPECT_FALSE(exportedPixelNear(file.pixelColor(40, 60), Qt::white, 20)) << "the frame is the gradient";
}

TEST(AnnotateSidebarExport, CustomWallpaperAddedThroughThePanelIsStretchedBehindTheImage)
{
    ExportHarness h;
    const QString picture = h.writePicture(u"halves.png"_s, Qt::red, Qt::blue);
    h.dialogs.openPanelAnswer = {picture};
    h.sidebar.wallpaperSection()->addWallpaperButton()->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(h.state->backgroundStyle().as<BackgroundStyle::Wallpaper>());

    const QImage file = h.exported();
    const int middleRow = kExported.height() / 2;
    EXPECT_TRUE(exportedPixelNear(file.pixelColor(4, middleRow), Qt::red, 4));
    EXPECT_TRUE(exportedPixelNear(file.pixelColor(kExported.width() - 5, middleRow), Qt::blue, 4));
    EXPECT_TRUE(exportedPixelNear(file.pixelColor(kExported.width() / 2 - 20, 6), Qt::red, 4)) << "the top frame, left half";
    EXPECT_TRUE(exportedPixelNear(file.pixelColor(kExported.width() / 2 + 20, 6), Qt::blue, 4)) << "the top frame, right half";
    EXPECT_TRUE(exportedPixelNear(file.pixelColor(kExported.width() / 2, middleRow), Qt::white, 0));
}

TEST(AnnotateSidebarExport, BlurredLookOverAWallpaperBlendsItsHalvesUnderTheTint)
{
    ExportHarness h;
    const QString picture = h.writePicture(u"halves.png"_s, Qt::red, Qt::blue);
    const WallpaperItem item = *h.wallpapers->addCustomWallpaper(picture);
    h.sidebar.wallpaperSection()->customWallpaperButton(item.fullImageURL)->click();
    const QImage sharp = h.exported();

    h.sidebar.blurredSection()->effectButton(BlurredBackgroundEffect::frosted)->click();
    ASSERT_TRUE(h.state->isBlurredBackgroundEffectActive());
    const QImage blurred = h.exported();

    // Just left of the seam the sharp picture is pure red; blurred, the blue bleeds in.
    const QPoint seam(kExported.width() / 2 - 3, 6);
    EXPECT_TRUE(exportedPixelNear(sharp.pixelColor(seam), Qt::red, 4));
    const QColor mixed = blurred.pixelColor(seam);
    EXPECT_GT(mixed.blue(), 40) << mixed.name().toStdString();
    EXPECT_GT(mixed.red(), 40) << mixed.name().toStdString();
    EXPECT_TRUE(exportedPixelNear(blurred.pixelColor(kExported.width() / 2, kExported.height() / 2), Qt::white, 0)) << "the image stays sharp";

    // The active look again switches the blur off: the sharp frame returns.
    h.sidebar.blurredSection()->effectButton(BlurredBackgroundEffect::frosted)->click();
    EXPECT_TRUE(exportedPixelNear(h.exported().pixelColor(seam), Qt::red, 4));
}

TEST(AnnotateSidebarExport, BlurredLookOverASolidColourTintsTheFrame)
{
    ExportHarness h;
    h.sidebar.colorGrid()->swatchButtons().at(4)->click();  // blue
    h.state->setPadding(24);
    const QColor plain = h.exported().pixelColor(4, 4);
    h.sidebar.blurredSection()->effectButton(BlurredBackgroundEffect::dim)->click();
    const QColor tinted = h.exported().pixelColor(4, 4);
    EXPECT_TRUE(exportedPixelNear(plain, CompactColorSwatchGrid::builtInColors().at(4), 2));
    EXPECT_FALSE(exportedPixelNear(tinted, plain, 6)) << "the dim look darkens the colour";
    EXPECT_LT(tinted.lightness(), plain.lightness());
}
