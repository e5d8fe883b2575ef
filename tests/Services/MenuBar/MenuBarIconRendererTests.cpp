#include "Services/MenuBar/MenuBarIconRenderer.h"
#include "Services/MenuBar/MenuBarIconStyle.h"
#include "support/DeclaredSizePng.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QImage squareIcon(int size, QRect opaque, int alpha = 255)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(opaque, QColor(0, 0, 0, alpha));
    return image;
}

} // namespace

// A symbol style is the symbol's one-colour drawing at every pixel ratio (the tray shows it as a
// template, so a full-colour picture would be a blot of its outline).
TEST(MenuBarIconRenderer, SymbolStylesAreOneColourAtEveryScale)
{
    for (const MenuBarIconStyleInfo& info : kMenuBarIconStyles) {
        if (!info.symbolName)
            continue;
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(info.raw.toString().toStdString() + " at " + std::to_string(ratio));
            const std::optional<QImage> image = MenuBarIconRenderer(std::nullopt, ratio).statusImage(info.style);
            ASSERT_TRUE(image);
            // Every inked pixel in the colour of the first (antialiased edges left out).
            std::optional<QColor> ink;
            int inked = 0, clear = 0, otherColour = 0;
            for (int y = 0; y < image->height(); ++y)
                for (int x = 0; x < image->width(); ++x) {
                    const QColor pixel = image->pixelColor(x, y);
                    clear += pixel.alpha() < 8;
                    if (pixel.alpha() < 128)
                        continue;
                    ++inked;
                    if (!ink)
                        ink = pixel;
                    otherColour += std::abs(pixel.red() - ink->red()) > 8 || std::abs(pixel.green() - ink->green()) > 8
                        || std::abs(pixel.blue() - ink->blue()) > 8;
                }
            EXPECT_GT(inked, 10);
            EXPECT_EQ(otherColour, 0);
            EXPECT_GT(clear, image->width() * image->height() / 2);
        }
    }
}

// Each built-in style has a picture of its own at every pixel ratio: the tray tells them apart.
TEST(MenuBarIconRenderer, EveryBuiltInStyleLooksDifferent)
{
    const auto shape = [](const QImage& image) {
        QImage mask = image.convertToFormat(QImage::Format_Alpha8);
        for (int y = 0; y < mask.height(); ++y) {
            uchar* line = mask.scanLine(y);
            for (int x = 0; x < mask.width(); ++x)
                line[x] = line[x] >= 128 ? 255 : 0;
        }
        return mask;
    };
    for (const qreal ratio : {1.0, 2.0}) {
        const MenuBarIconRenderer renderer(std::nullopt, ratio);
        QList<std::pair<QString, QImage>> shapes;
        for (const MenuBarIconStyleInfo& info : kMenuBarIconStyles) {
            if (info.style == MenuBarIconStyle::custom)
                continue;
            const std::optional<QImage> image = renderer.statusImage(info.style);
            ASSERT_TRUE(image) << info.raw.toString().toStdString();
            shapes.append({info.raw.toString(), shape(*image)});
        }
        for (qsizetype i = 0; i < shapes.size(); ++i)
            for (qsizetype j = i + 1; j < shapes.size(); ++j) {
                int differing = 0;
                const QImage& a = shapes[i].second;
                const QImage& b = shapes[j].second;
                for (int y = 0; y < a.height(); ++y)
                    for (int x = 0; x < a.width(); ++x)
                        differing += a.scanLine(y)[x] != b.scanLine(y)[x];
                EXPECT_GT(differing, a.width() * a.height() / 20)
                    << shapes[i].first.toStdString() << " and " << shapes[j].first.toStdString() << " at " << ratio;
            }
    }
}

TEST(MenuBarIconRenderer, CustomImageIsFittedByItsVisiblePixels)
{
    const struct {
        const char* name;
        QImage image;
        QRectF expected;
    } cases[] = {
        {"content fills the file", squareIcon(18, QRect(0, 0, 18, 18)), QRectF(0.99, 0.99, 16.02, 16.02)},
        // 9 x 9 in the centre: half of the file, so drawn at 0.89 / 0.5 = 1.78 times its size.
        {"content is a centred half", squareIcon(18, QRect(4, 4, 9, 9)), QRectF(-7.02, -7.02, 32.04, 32.04)},
        {"fully transparent", squareIcon(18, QRect()), QRectF(0.99, 0.99, 16.02, 16.02)},
        {"alpha 7 is not content", squareIcon(18, QRect(0, 0, 18, 18), 7), QRectF(0.99, 0.99, 16.02, 16.02)},
        {"wide transparent file", QImage(36, 18, QImage::Format_ARGB32), QRectF(0.99, 4.995, 16.02, 8.01)},
    };
    for (const auto& c : cases) {
        QImage image = c.image;
        if (image.width() == 36)
            image.fill(Qt::transparent);
        const auto rect = MenuBarIconRenderer::customImageRect(image.size(), MenuBarIconRenderer::alphaBoundingBox(image));
        ASSERT_TRUE(rect) << c.name;
        if (std::string_view(c.name) == "content is a centred half") {
            // Scale = 0.89 / f with f the box's relative extent measured on the stretched raster.
            const qreal scale = rect->width() / 18;
            EXPECT_NEAR(scale, 1.78, 0.01) << c.name;
            EXPECT_NEAR(rect->center().x(), 9, 1e-9) << c.name;
            continue;
        }
        EXPECT_NEAR(rect->x(), c.expected.x(), 1e-6) << c.name;
        EXPECT_NEAR(rect->y(), c.expected.y(), 1e-6) << c.name;
        EXPECT_NEAR(rect->width(), c.expected.width(), 1e-6) << c.name;
        EXPECT_NEAR(rect->height(), c.expected.height(), 1e-6) << c.name;
    }
}

TEST(MenuBarIconRenderer, ImportKeepsTheFileAndRefusesNonImages)
{
    QTemporaryDir dir;
    const MenuBarIconRenderer renderer(dir.path());
    EXPECT_FALSE(renderer.hasCustomIcon());
    renderer.removeCustomIcon();  // nothing there: nothing happens
    EXPECT_FALSE(renderer.customIconModificationDate());

    const QString jpeg = dir.filePath(u"icon.jpg"_s);
    ASSERT_TRUE(squareIcon(18, QRect(2, 2, 14, 14)).convertToFormat(QImage::Format_RGB32).save(jpeg, "JPEG"));
    ASSERT_TRUE(renderer.saveCustomIcon(jpeg));
    ASSERT_TRUE(renderer.hasCustomIcon());
    EXPECT_EQ(*renderer.customIconURL(), dir.path() + u"/MenuBarIcon/custom.png"_s);
    QFile source(jpeg), copy(*renderer.customIconURL());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(source.readAll(), copy.readAll());
    EXPECT_TRUE(renderer.customIconModificationDate());
    const auto image = renderer.statusImage(MenuBarIconStyle::custom);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size() / image->devicePixelRatio(), QSize(18, 18));

    const QString text = dir.filePath(u"notes.txt"_s);
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not an image");
    notes.close();
    EXPECT_FALSE(renderer.saveCustomIcon(text));
    EXPECT_TRUE(renderer.hasCustomIcon());  // the earlier icon stays

    renderer.removeCustomIcon();
    EXPECT_FALSE(renderer.hasCustomIcon());
    // Without a custom icon the custom style still draws something.
    EXPECT_TRUE(renderer.statusImage(MenuBarIconStyle::custom));
    EXPECT_TRUE(renderer.statusImage(MenuBarIconStyle::default_));

    const MenuBarIconRenderer homeless(std::nullopt);
    EXPECT_FALSE(homeless.customIconURL());
    EXPECT_FALSE(homeless.saveCustomIcon(jpeg));
}

TEST(MenuBarIconRenderer, RefusesFilesTooLargeOrNotRegularAndDrawsLargeOnesScaled)
{
    QTemporaryDir dir;
    const MenuBarIconRenderer renderer(dir.path());
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString huge = write(u"huge.png"_s, declaredSizePng(30000, 30000));
    ASSERT_LT(QFileInfo(huge).size(), 200);
    // Just over the pixel cap, small enough for the toolkit's own allocation limit.
    const QString overCap = write(u"over.png"_s, declaredSizePng(4097, 4096));
    EXPECT_FALSE(renderer.saveCustomIcon(huge));
    EXPECT_FALSE(renderer.saveCustomIcon(overCap));
    EXPECT_FALSE(renderer.saveCustomIcon(dir.path()));  // a folder
    EXPECT_FALSE(renderer.saveCustomIcon(u"/dev/zero"_s));
    EXPECT_FALSE(renderer.hasCustomIcon());

    // A large image is accepted and drawn as its visible box says, from a scaled read.
    const QString large = dir.filePath(u"large.png"_s);
    ASSERT_TRUE(squareIcon(2048, QRect(512, 512, 1024, 1024)).save(large, "PNG"));
    ASSERT_TRUE(renderer.saveCustomIcon(large));
    const auto drawn = renderer.statusImage(MenuBarIconStyle::custom);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->pixelColor(drawn->width() / 2, drawn->height() / 2).alpha(), 255);
    // The centred half spans the 16.02-point content box, from 0.99 points in.
    EXPECT_EQ(drawn->pixelColor(3, 3).alpha(), 255);
    EXPECT_EQ(drawn->pixelColor(0, 0).alpha(), 0);

    // A custom icon file put in place by other means that declares a huge size shows the default.
    QDir().mkpath(dir.filePath(u"MenuBarIcon"_s));
    QFile::remove(*renderer.customIconURL());
    ASSERT_TRUE(QFile::copy(huge, *renderer.customIconURL()));
    const auto fallback = renderer.statusImage(MenuBarIconStyle::custom);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(*fallback, *renderer.statusImage(MenuBarIconStyle::default_));
}
