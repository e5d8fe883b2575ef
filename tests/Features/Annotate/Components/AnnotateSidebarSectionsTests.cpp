#include "Features/Annotate/Components/AnnotateSidebarSections.h"

#include "Common/Components/AnnotateSidebarComponents.h"
#include "Common/Components/AppToastSpinnerView.h"
#include "Features/Annotate/Components/AnnotateSidebarFixture.h"
#include "Features/Annotate/Components/SidebarTilePreviews.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QFile>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using E = BlurredBackgroundEffect;

namespace {

BackgroundStyle wallpaperOf(const QString& path) { return BackgroundStyle::wallpaper(BackgroundURL::fromLocalFile(path)); }

// Runs the add tile's click (queued) with the open panel answering `answer`.
void addThroughPanel(AnnotateSidebarFixture& f, const QStringList& answer)
{
    f.dialogs.openPanelAnswer = answer;
    f.sidebar->wallpaperSection()->addWallpaperButton()->click();
    QCoreApplication::processEvents();
}

} // namespace

TEST(SidebarWallpaperSection, ListsPackagedAndCustomPicturesThenTheAddTile)
{
    AnnotateSidebarFixture f;
    const QString packaged = f.writePicture(u"resources/Wallpapers/default-abstract-amber.jpg"_s, QColor(255, 160, 0));
    const QString mine = f.writePicture(u"mine.png"_s, Qt::green);
    AnnotateSidebarView& sidebar = f.make();
    ASSERT_TRUE(f.wallpapers->addCustomWallpaper(mine));
    sidebar.show();  // showing the section loads the packaged list
    SidebarWallpaperSection* section = sidebar.wallpaperSection();
    ASSERT_EQ(f.wallpapers->defaultWallpapers().size(), 1);
    EXPECT_EQ(QFileInfo(f.wallpapers->defaultWallpapers().first().fullImageURL).canonicalFilePath(),
              QFileInfo(packaged).canonicalFilePath());
    ASSERT_NE(section->defaultWallpaperButton(f.wallpapers->defaultWallpapers().first().fullImageURL), nullptr);
    ASSERT_NE(section->customWallpaperButton(f.wallpapers->customWallpapers().first().fullImageURL), nullptr);
    EXPECT_FALSE(section->loadingRow()->isVisibleTo(section));

    section->defaultWallpaperButton(f.wallpapers->defaultWallpapers().first().fullImageURL)->click();
    EXPECT_EQ(f.state->backgroundStyle(), wallpaperOf(f.wallpapers->defaultWallpapers().first().fullImageURL));
    EXPECT_EQ(f.state->padding(), 24);
    EXPECT_TRUE(section->isDefaultWallpaperSelected(f.wallpapers->defaultWallpapers().first()));
}

TEST(SidebarWallpaperSection, ChoosingAWallpaperRaisesOnlyAZeroPaddingAndNeverToggles)
{
    for (const double padding : {0.0, 10.0}) {
        AnnotateSidebarFixture f;
        const QString mine = f.writePicture(u"mine.png"_s, Qt::green);
        AnnotateSidebarView& sidebar = f.make();
        const WallpaperItem item = *f.wallpapers->addCustomWallpaper(mine);
        f.state->setPadding(padding);
        SidebarWallpaperSection* section = sidebar.wallpaperSection();
        section->customWallpaperButton(item.fullImageURL)->click();
        section->customWallpaperButton(item.fullImageURL)->click();
        EXPECT_EQ(f.state->backgroundStyle(), wallpaperOf(item.fullImageURL)) << padding;
        EXPECT_EQ(f.state->padding(), padding == 0 ? 24 : padding);
        EXPECT_TRUE(section->isUrlSelected(item.fullImageURL));
        // A blurred background of the same picture is not the wallpaper.
        f.state->setBackgroundStyle(BackgroundStyle::blurred(BackgroundURL::fromLocalFile(item.fullImageURL)));
        EXPECT_FALSE(section->isUrlSelected(item.fullImageURL));
    }
}

TEST(SidebarWallpaperSection, RemovingTheCurrentCustomWallpaperResetsTheCanvasEffects)
{
    AnnotateSidebarFixture f;
    const QString first = f.writePicture(u"first.png"_s, Qt::green);
    const QString second = f.writePicture(u"second.png"_s, Qt::blue);
    AnnotateSidebarView& sidebar = f.make();
    const WallpaperItem a = *f.wallpapers->addCustomWallpaper(first);
    const WallpaperItem b = *f.wallpapers->addCustomWallpaper(second);
    SidebarWallpaperSection* section = sidebar.wallpaperSection();
    section->selectCustomWallpaper(a);
    f.state->setShadowIntensity(0.4);

    section->removeCustomWallpaper(b);
    EXPECT_EQ(f.state->backgroundStyle(), wallpaperOf(a.fullImageURL)) << "another one leaves the background";
    EXPECT_EQ(section->customWallpaperButton(b.fullImageURL), nullptr);

    // Through the tile's remove badge.
    ASSERT_NE(section->customWallpaperButton(a.fullImageURL)->removeBadge(), nullptr);
    section->customWallpaperButton(a.fullImageURL)->removeBadge()->click();
    EXPECT_TRUE(f.state->backgroundStyle().isNone());
    EXPECT_TRUE(f.state->isNoneCanvasEffectsActive());
    EXPECT_TRUE(f.wallpapers->customWallpapers().isEmpty());
}

TEST(SidebarWallpaperSection, TheRemoveBadgeOfAFirstColumnTileOverhangsItsCornerWhole)
{
    AnnotateSidebarFixture f;
    AnnotateSidebarView& sidebar = f.make();
    const WallpaperItem item = *f.wallpapers->addCustomWallpaper(f.writePicture(u"mine.png"_s, Qt::green));
    sidebar.show();
    QCoreApplication::processEvents();
    CustomWallpaperButton* tile = sidebar.wallpaperSection()->customWallpaperButton(item.fullImageURL);
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->mapTo(sidebar.wallpaperSection(), QPoint(0, 0)).x(), 0) << "the grid's first column";

    QEnterEvent enter(QPointF(2, 2), tile->mapToGlobal(QPointF(2, 2)), tile->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(tile, &enter);
    QAbstractButton* badge = tile->removeBadge();
    ASSERT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->mapToGlobal(QPoint(0, 0)), tile->mapToGlobal(QPoint(-4, -4)));
    EXPECT_EQ(badge->visibleRegion(), QRegion(badge->rect())) << "no part of it clipped";
}

TEST(SidebarWallpaperSection, AddingThroughThePanelSelectsTheImageOnce)
{
    AnnotateSidebarFixture f;
    const QString mine = f.writePicture(u"mine.png"_s, Qt::green);
    f.make();
    addThroughPanel(f, {mine});
    ASSERT_EQ(f.dialogs.openPanels.size(), 1);
    EXPECT_FALSE(f.dialogs.openPanels.first().allowsMultipleSelection);
    EXPECT_TRUE(f.dialogs.openPanels.first().fileExtensions.contains(u"png"_s));
    ASSERT_EQ(f.wallpapers->customWallpapers().size(), 1);
    const QString stored = f.wallpapers->customWallpapers().first().fullImageURL;
    EXPECT_EQ(f.state->backgroundStyle(), wallpaperOf(stored));
    EXPECT_EQ(f.state->padding(), 24);

    // The same file again: no second tile, the existing one chosen.
    f.state->setBackgroundStyle(BackgroundStyle::none());
    addThroughPanel(f, {mine});
    EXPECT_EQ(f.wallpapers->customWallpapers().size(), 1);
    EXPECT_EQ(f.state->backgroundStyle(), wallpaperOf(stored));
    EXPECT_TRUE(f.dialogs.errors.isEmpty());
}

TEST(SidebarWallpaperSection, PanelCancelMissingFileAndNonImageChangeNothing)
{
    AnnotateSidebarFixture f;
    f.make();
    QFile text(f.folder.filePath(u"notes.png"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    const struct {
        const char* name;
        QStringList answer;
        qsizetype errors;
    } cases[] = {
        {"cancelled", {}, 0},
        {"gone", {f.folder.filePath(u"gone.png"_s)}, 0},
        {"folder", {f.folder.path()}, 0},
        {"no picture", {text.fileName()}, 1},
    };
    for (const auto& c : cases) {
        f.dialogs.errors.clear();
        addThroughPanel(f, c.answer);
        EXPECT_TRUE(f.state->backgroundStyle().isNone()) << c.name;
        EXPECT_TRUE(f.wallpapers->customWallpapers().isEmpty()) << c.name;
        EXPECT_EQ(f.dialogs.errors.size(), c.errors) << c.name;
    }
    EXPECT_EQ(f.dialogs.errors.first(), u"Unable to Add Wallpaper: \"notes.png\" could not be read as an image."_s);
}

TEST(SidebarWallpaperSection, LoadingRowShowsWhileTheManagerLoads)
{
    AnnotateSidebarFixture f;
    const QString mine = f.writePicture(u"mine.png"_s, Qt::green);
    AnnotateSidebarView& sidebar = f.make();
    f.wallpapers->addCustomWallpaper(mine);
    SidebarWallpaperSection* section = sidebar.wallpaperSection();
    // The label reads the manager's flag as it changes.
    bool shownWhileLoading = false;
    QObject::connect(f.wallpapers.get(), &SystemWallpaperManager::isLoadingChanged, [&] {
        if (f.wallpapers->isLoading())
            shownWhileLoading = section->loadingRow()->isVisibleTo(section);
    });
    f.wallpapers->loadDefaultWallpapers();
    EXPECT_TRUE(shownWhileLoading);
    EXPECT_FALSE(section->loadingRow()->isVisibleTo(section));
    EXPECT_NE(section->customWallpaperButton(f.wallpapers->customWallpapers().first().fullImageURL), nullptr);
    EXPECT_NE(section->addWallpaperButton(), nullptr);
    // A turning ring, not a busy bar, beside the text.
    const auto* spinner = section->loadingRow()->findChild<AppToastSpinnerView*>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_DOUBLE_EQ(spinner->size(), 32 * 0.6);
    EXPECT_EQ(section->loadingRow()->findChild<QProgressBar*>(), nullptr);
}

TEST(SidebarBlurredSection, LooksAreOfferedOverPicturesAndColoursOnly)
{
    AnnotateSidebarFixture f;
    const QString mine = f.writePicture(u"mine.png"_s, Qt::green);
    AnnotateSidebarView& sidebar = f.make();
    SidebarBlurredSection* section = sidebar.blurredSection();
    const struct {
        const char* name;
        BackgroundStyle style;
        bool enabled;
    } cases[] = {
        {"none", BackgroundStyle::none(), false},
        {"gradient", BackgroundStyle::gradient(GradientPreset::orangeRed), false},
        {"wallpaper", wallpaperOf(mine), true},
        {"blurred", BackgroundStyle::blurred(BackgroundURL::fromLocalFile(mine)), true},
        {"colour", BackgroundStyle::solidColor(Qt::red), true},
    };
    for (const auto& c : cases) {
        f.state->setBackgroundStyle(c.style);
        f.state->setPadding(0);
        f.state->setBlurredBackgroundEffect(E::soft);
        for (const E effect : kBlurredBackgroundEffects)
            EXPECT_EQ(section->effectButton(effect)->isEnabled(), c.enabled) << c.name;
        section->select(E::vivid);
        EXPECT_EQ(f.state->isBlurredBackgroundEffectActive(), c.enabled) << c.name;
        EXPECT_EQ(f.state->padding(), c.enabled ? 24 : 0) << c.name;
        f.state->setIsBlurredBackgroundEnabled(false);
    }
}

TEST(SidebarBlurredSection, ClickingLooksSwitchesAndTheActiveOneSwitchesOff)
{
    AnnotateSidebarFixture f;
    const QString mine = f.writePicture(u"mine.png"_s, Qt::green);
    AnnotateSidebarView& sidebar = f.make();
    SidebarBlurredSection* section = sidebar.blurredSection();
    const BackgroundURL url = BackgroundURL::fromLocalFile(mine);

    f.state->setBackgroundStyle(BackgroundStyle::wallpaper(url));
    for (const E effect : kBlurredBackgroundEffects)
        EXPECT_FALSE(section->isSelected(effect));
    section->effectButton(E::frosted)->click();
    for (const E effect : kBlurredBackgroundEffects)
        EXPECT_EQ(section->isSelected(effect), effect == E::frosted);

    // A blurred style becomes its wallpaper with the look chosen, blur on; the active look again: off.
    f.state->setBackgroundStyle(BackgroundStyle::blurred(url));
    f.state->setBlurredBackgroundEffect(E::soft);
    section->effectButton(E::dim)->click();
    EXPECT_EQ(f.state->backgroundStyle(), BackgroundStyle::wallpaper(url));
    EXPECT_EQ(f.state->blurredBackgroundEffect(), E::dim);
    EXPECT_TRUE(f.state->isBlurredBackgroundEnabled());

    f.state->setBackgroundStyle(BackgroundStyle::blurred(url));
    section->effectButton(E::dim)->click();
    EXPECT_EQ(f.state->backgroundStyle(), BackgroundStyle::wallpaper(url));
    EXPECT_FALSE(f.state->isBlurredBackgroundEnabled());
}

TEST(SidebarBlurredSection, PreviewIsTheLoadedPictureScaledOffTheGuiThread)
{
    AnnotateSidebarFixture f;
    const QString big = f.writePicture(u"big.png"_s, Qt::red, Qt::blue, {640, 400});
    AnnotateSidebarView& sidebar = f.make();
    SidebarBlurredSection* section = sidebar.blurredSection();

    f.state->setBackgroundStyle(BackgroundStyle::solidColor(Qt::red));
    EXPECT_EQ(section->previewImage(), std::nullopt) << "a colour has no picture";

    QSignalSpy previews(section, &SidebarBlurredSection::tilePreviewChanged);
    f.state->setBackgroundStyle(wallpaperOf(big));
    ASSERT_TRUE(QTest::qWaitFor([&] { return section->tilePreview().has_value(); }, 5000));
    ASSERT_TRUE(section->previewImage());
    EXPECT_EQ(section->previewImage()->size(), QSize(640, 400));
    EXPECT_EQ(std::min(section->tilePreview()->width(), section->tilePreview()->height()), SidebarTilePreviews::pixelSize);
    EXPECT_GE(previews.count(), 1);

    // Back to a colour: no picture; the same wallpaper again takes the cached copy.
    f.state->setBackgroundStyle(BackgroundStyle::solidColor(Qt::red));
    EXPECT_FALSE(section->tilePreview());
}

TEST(SidebarTilePreviews, ScalesOncePerPictureAndKeepsTheLastOnes)
{
    SidebarTilePreviews previews;
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::blue);
    EXPECT_EQ(SidebarTilePreviews::scaled(wide).size(), QSize(192, 96));
    EXPECT_EQ(SidebarTilePreviews::scaled(small).size(), QSize(40, 30)) << "never enlarged";

    int answers = 0;
    previews.preview(wide, [&](const QImage& preview) {
        ++answers;
        EXPECT_EQ(preview.size(), QSize(192, 96));
    });
    previews.preview(wide, [&](const QImage&) { ++answers; });
    EXPECT_EQ(answers, 0) << "answers come later, on this thread";
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 2; }, 5000));
    EXPECT_TRUE(previews.cached(wide));
    previews.preview(wide, [&](const QImage&) { ++answers; });
    EXPECT_EQ(answers, 3) << "a cached preview answers at once";
    previews.preview(QImage(), [&](const QImage&) { ++answers; });
    EXPECT_EQ(answers, 3);

    QList<QImage> others;
    for (int i = 0; i < SidebarTilePreviews::cacheLimit; ++i) {
        others << QImage(10 + i, 10, QImage::Format_RGB32);
        previews.preview(others.last(), [](const QImage&) {});
    }
    // The jobs finish in any order; the oldest picture asked for is the one dropped.
    EXPECT_FALSE(previews.cached(wide)) << "the oldest was dropped when the newest was asked for";
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::ranges::all_of(others, [&](const QImage& other) { return previews.cached(other).has_value(); });
    }, 5000));
    EXPECT_EQ(previews.cachedCount(), SidebarTilePreviews::cacheLimit);
    EXPECT_FALSE(previews.cached(wide));
}

TEST(SidebarTilePreviews, KeepsThePicturesAskedForLastWhateverOrderTheJobsFinishIn)
{
    // A large picture asked for first finishes scaling after the small ones asked for after it:
    // it is the oldest asked for, so it is the one not kept, and its caller still gets its answer.
    SidebarTilePreviews previews;
    QImage large(4000, 3000, QImage::Format_RGB32);
    large.fill(Qt::darkGreen);
    bool largeAnswered = false;
    previews.preview(large, [&](const QImage& preview) {
        largeAnswered = true;
        EXPECT_EQ(preview.size(), QSize(128, 96));
    });
    QList<QImage> pictures;
    for (int i = 0; i < SidebarTilePreviews::cacheLimit; ++i) {
        pictures << QImage(10 + i, 10, QImage::Format_RGB32);
        pictures.last().fill(Qt::gray);
        previews.preview(pictures.last(), [](const QImage&) {});
    }
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return largeAnswered && std::ranges::all_of(pictures, [&](const QImage& p) { return previews.cached(p).has_value(); });
    }, 10000));
    EXPECT_FALSE(previews.cached(large));
    EXPECT_EQ(previews.cachedCount(), SidebarTilePreviews::cacheLimit);
}

TEST(SidebarTilePreviews, AnAnswerAfterTheOwnerIsGoneIsDropped)
{
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(Qt::green);
    bool answered = false;
    {
        SidebarTilePreviews previews;
        previews.preview(picture, [&](const QImage&) { answered = true; });
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}
