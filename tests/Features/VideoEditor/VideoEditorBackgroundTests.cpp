#include "Features/VideoEditor/VideoEditorBackground.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QImage patternImage(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), size / 2), color);
    return image;
}

// A loader that keeps every request until the test answers it, in any order.
struct HeldLoads {
    struct Request {
        QString path;
        VideoEditorBackground::ImageCompletion completion;
    };
    std::vector<Request> requests;

    auto loader()
    {
        return [this](const QString& path, VideoEditorBackground::ImageCompletion completion) {
            requests.push_back({path, std::move(completion)});
        };
    }
    // Answers request `index` and lets the GUI thread apply the result.
    void answer(std::size_t index, std::optional<QImage> image)
    {
        requests.at(index).completion(std::move(image));
        QCoreApplication::processEvents();
    }
};

struct BackgroundRig {
    QTemporaryDir dir;
    TestLogger log;
    HeldLoads loads;
    std::unique_ptr<VideoEditorBackground> background =
        std::make_unique<VideoEditorBackground>(VideoEditorBackground::Dependencies{log, loads.loader()});
    QImage imageA = patternImage({40, 30}, Qt::red);
    QImage imageB = patternImage({30, 40}, Qt::blue);

    BackgroundURL file(const QString& name) const { return BackgroundURL::fromLocalFile(dir.filePath(name)); }
    VideoEditorBackground& operator*() { return *background; }
    VideoEditorBackground* operator->() { return background.get(); }
};

TEST(VideoEditorBackground, StartsWithoutStyleImagesOrLoad)
{
    BackgroundRig rig;
    EXPECT_EQ(rig->backgroundStyle(), BackgroundStyle::none());
    EXPECT_EQ(rig->backgroundAlignment(), ImageAlignment::center);
    EXPECT_EQ(rig->backgroundAspectRatio(), AspectRatioOption::auto_);
    EXPECT_EQ(rig->backgroundPadding(), 0);
    EXPECT_EQ(rig->backgroundShadowIntensity(), 0);
    EXPECT_EQ(rig->backgroundCornerRadius(), 0);
    EXPECT_FALSE(rig->cachedBackgroundImage());
    EXPECT_FALSE(rig->cachedBlurredImage());
    EXPECT_FALSE(rig->loadingBackgroundURL());
}

TEST(VideoEditorBackground, WallpaperThenBlurredLoadsTheImageAndMakesTheBlurredCopy)
{
    BackgroundRig rig;
    const BackgroundURL a = rig.file(u"a.png"_s);
    rig->setBackgroundStyle(BackgroundStyle::wallpaper(a));
    EXPECT_EQ(rig->loadingBackgroundURL(), a);
    ASSERT_EQ(rig.loads.requests.size(), 1u);
    EXPECT_EQ(rig.loads.requests[0].path, rig.dir.filePath(u"a.png"_s));
    rig.loads.answer(0, rig.imageA);
    EXPECT_EQ(rig->cachedBackgroundImage(), rig.imageA);
    EXPECT_FALSE(rig->cachedBlurredImage());
    EXPECT_FALSE(rig->loadingBackgroundURL());

    rig->setBackgroundStyle(BackgroundStyle::blurred(a));
    ASSERT_EQ(rig.loads.requests.size(), 2u) << "the same file is asked for again";
    EXPECT_EQ(rig->cachedBackgroundImage(), rig.imageA) << "kept until the result is applied";
    rig.loads.answer(1, rig.imageA);
    ASSERT_TRUE(rig->cachedBlurredImage());
    EXPECT_EQ(rig->cachedBlurredImage()->size(), rig.imageA.size());
    EXPECT_NE(rig->cachedBlurredImage()->convertToFormat(rig.imageA.format()), rig.imageA);
    EXPECT_FALSE(rig->loadingBackgroundURL());
}

TEST(VideoEditorBackground, ResultOfAnEarlierLoadIsDropped)
{
    BackgroundRig rig;
    rig->setBackgroundStyle(BackgroundStyle::blurred(rig.file(u"a.png"_s)));
    rig->setBackgroundStyle(BackgroundStyle::wallpaper(rig.file(u"b.png"_s)));
    EXPECT_EQ(rig->loadingBackgroundURL(), rig.file(u"b.png"_s));
    rig.loads.answer(0, rig.imageA);
    EXPECT_FALSE(rig->cachedBackgroundImage());
    rig.loads.answer(1, rig.imageB);
    EXPECT_EQ(rig->cachedBackgroundImage(), rig.imageB);
    EXPECT_FALSE(rig->cachedBlurredImage());
}

TEST(VideoEditorBackground, StyleWithoutImageClearsAtOnceAndLateResultIsDropped)
{
    const BackgroundStyle plain[] = {BackgroundStyle::gradient(GradientPreset::bluePurple),
                                     BackgroundStyle::solidColor(Qt::green), BackgroundStyle::none()};
    for (const BackgroundStyle& style : plain) {
        BackgroundRig rig;
        rig->setBackgroundStyle(BackgroundStyle::blurred(rig.file(u"a.png"_s)));
        rig.loads.answer(0, rig.imageA);
        ASSERT_TRUE(rig->cachedBlurredImage());
        rig->setBackgroundStyle(BackgroundStyle::wallpaper(rig.file(u"a.png"_s)));
        rig->setBackgroundStyle(style);
        EXPECT_FALSE(rig->cachedBackgroundImage()) << VideoEditorBackground::logText(style);
        EXPECT_FALSE(rig->cachedBlurredImage());
        EXPECT_FALSE(rig->loadingBackgroundURL());
        rig.loads.answer(1, rig.imageA);
        EXPECT_FALSE(rig->cachedBackgroundImage()) << VideoEditorBackground::logText(style);
    }
}

TEST(VideoEditorBackground, FirstResultForTheLoadingFileIsAppliedWithTheStyleOfThatMoment)
{
    BackgroundRig rig;
    const BackgroundURL a = rig.file(u"a.png"_s);
    rig->setBackgroundStyle(BackgroundStyle::blurred(a));
    rig->setBackgroundStyle(BackgroundStyle::wallpaper(a));
    ASSERT_EQ(rig.loads.requests.size(), 2u);
    rig.loads.answer(0, rig.imageA);  // requested by the blurred style, applied under the wallpaper one
    EXPECT_EQ(rig->cachedBackgroundImage(), rig.imageA);
    EXPECT_FALSE(rig->cachedBlurredImage());
    rig.loads.answer(1, rig.imageB);
    EXPECT_EQ(rig->cachedBackgroundImage(), rig.imageA) << "the second result for the same file is dropped";
}

TEST(VideoEditorBackground, ResultIsAppliedInALaterTurnAndNeverAfterDestruction)
{
    BackgroundRig rig;
    rig->setBackgroundStyle(BackgroundStyle::wallpaper(rig.file(u"a.png"_s)));
    rig->setBackgroundStyle(BackgroundStyle::wallpaper(rig.file(u"a.png"_s)));
    rig.loads.requests[0].completion(rig.imageA);
    EXPECT_FALSE(rig->cachedBackgroundImage()) << "not while the loader's completion runs";
    rig.background.reset();
    QCoreApplication::processEvents();  // the queued apply of a destroyed background
    rig.loads.answer(1, rig.imageA);    // the completion of a destroyed background
}

TEST(VideoEditorBackground, EveryAssignmentPublishesAndTheCanvasValuesAnnounceIt)
{
    BackgroundRig rig;
    QSignalSpy canvas(&*rig, &VideoEditorBackground::canvasAssigned);
    QSignalSpy style(&*rig, &VideoEditorBackground::backgroundStyleChanged);
    QSignalSpy padding(&*rig, &VideoEditorBackground::backgroundPaddingChanged);
    QSignalSpy shadow(&*rig, &VideoEditorBackground::backgroundShadowIntensityChanged);
    QSignalSpy corner(&*rig, &VideoEditorBackground::backgroundCornerRadiusChanged);
    QSignalSpy alignment(&*rig, &VideoEditorBackground::backgroundAlignmentChanged);
    QSignalSpy aspect(&*rig, &VideoEditorBackground::backgroundAspectRatioChanged);
    QSignalSpy cached(&*rig, &VideoEditorBackground::cachedBackgroundImageChanged);

    for (int i = 0; i < 2; ++i) {  // the second round assigns equal values
        rig->setBackgroundStyle(BackgroundStyle::none());
        rig->setBackgroundPadding(12);
        rig->setBackgroundShadowIntensity(0.5);
        rig->setBackgroundCornerRadius(8);
        rig->setBackgroundAlignment(ImageAlignment::topLeft);
        rig->setBackgroundAspectRatio(AspectRatioOption::square);
    }
    for (QSignalSpy* spy : {&style, &padding, &shadow, &corner, &alignment, &aspect, &cached})
        EXPECT_EQ(spy->count(), 2) << spy->signal().constData();
    EXPECT_EQ(canvas.count(), 8) << "style, padding, shadow and corner radius, twice; never alignment or ratio";
    EXPECT_EQ(rig->backgroundPadding(), 12);
    EXPECT_EQ(rig->backgroundShadowIntensity(), 0.5);
    EXPECT_EQ(rig->backgroundCornerRadius(), 8);
    EXPECT_EQ(rig->backgroundAlignment(), ImageAlignment::topLeft);
    EXPECT_EQ(rig->backgroundAspectRatio(), AspectRatioOption::square);
}

TEST(VideoEditorBackground, EveryStyleAssignmentLogsOnce)
{
    BackgroundRig rig;
    const BackgroundStyle wallpaper = BackgroundStyle::wallpaper(rig.file(u"a.png"_s));
    rig->setBackgroundStyle(wallpaper);
    rig->setBackgroundStyle(wallpaper);
    rig->setBackgroundStyle(BackgroundStyle::gradient(GradientPreset::bluePurple));
    rig->setBackgroundStyle(BackgroundStyle::solidColor(QColor(0x33, 0x66, 0x99)));
    rig->setBackgroundPadding(4);
    const QStringList lines = rig.log.lines().filter(u"Background style changed"_s);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].contains(u"[DBG][EDITOR]"_s)) << lines[0];
    EXPECT_TRUE(lines[0].endsWith(u"{style=wallpaper("_s + rig.file(u"a.png"_s).absoluteString() + u")}"_s)) << lines[0];
    EXPECT_TRUE(lines[2].endsWith(u"{style=gradient(bluePurple)}"_s)) << lines[2];
    EXPECT_TRUE(lines[3].endsWith(u"{style=solidColor(#ff336699)}"_s)) << lines[3];
}

// Through the wallpaper manager, as App wires it: files read off the GUI thread.
struct WallpaperManagerRig {
    QTemporaryDir dir;
    UserDefaults defaults{QString()};
    SystemWallpaperManager manager{defaults, QString()};
    TestLogger log;
    VideoEditorBackground background{{log, [this](const QString& path, VideoEditorBackground::ImageCompletion done) {
                                          manager.loadPreviewImage(path, std::move(done));
                                      }}};

    bool settled()
    {
        return QTest::qWaitFor([&] { return !background.loadingBackgroundURL(); }, 10000);
    }
};

TEST(VideoEditorBackground, BlurredStyleOverARealFile)
{
    WallpaperManagerRig rig;
    const QString path = rig.dir.filePath(u"wall.png"_s);
    ASSERT_TRUE(patternImage({64, 48}, Qt::red).save(path));
    const BackgroundURL url = BackgroundURL::fromLocalFile(path);

    rig.background.setBackgroundStyle(BackgroundStyle::blurred(url));
    ASSERT_TRUE(rig.settled());
    ASSERT_TRUE(rig.background.cachedBackgroundImage());
    EXPECT_EQ(rig.background.cachedBackgroundImage()->size(), QSize(64, 48));
    ASSERT_TRUE(rig.background.cachedBlurredImage());
    const QImage& blurred = *rig.background.cachedBlurredImage();
    EXPECT_EQ(blurred.size(), QSize(64, 48));
    // Red bleeds across the pattern's edge into the white quarter beside it.
    EXPECT_LT(qGreen(blurred.pixel(36, 10)), 250);
    EXPECT_GT(qRed(blurred.pixel(36, 10)), qGreen(blurred.pixel(36, 10)));
    EXPECT_LT(qAlpha(blurred.pixel(0, 0)), 255) << "nothing beyond the edges: the corners fade";

    rig.background.setBackgroundStyle(BackgroundStyle::wallpaper(url));
    ASSERT_TRUE(rig.settled());
    EXPECT_TRUE(rig.background.cachedBackgroundImage());
    EXPECT_FALSE(rig.background.cachedBlurredImage());
}

TEST(VideoEditorBackground, UnreadableFileEndsTheLoadWithoutImages)
{
    WallpaperManagerRig rig;
    const QString path = rig.dir.filePath(u"broken.png"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();
    for (const QString& name : {path, rig.dir.filePath(u"missing.png"_s)}) {
        rig.background.setBackgroundStyle(BackgroundStyle::blurred(BackgroundURL::fromLocalFile(name)));
        ASSERT_TRUE(rig.settled()) << name;
        EXPECT_FALSE(rig.background.cachedBackgroundImage()) << name;
        EXPECT_FALSE(rig.background.cachedBlurredImage()) << name;
    }
}

} // namespace
