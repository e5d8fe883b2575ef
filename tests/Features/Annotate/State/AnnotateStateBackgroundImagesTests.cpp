#include "AnnotateStateFixture.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Runs the GUI thread's events until `done` holds (or five seconds pass).
bool processEventsUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return done();
}

// Lets pool threads finish and their queued answers arrive.
void settle()
{
    QThreadPool::globalInstance()->waitForDone(5000);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A preview loader whose answers the test releases one address at a time.
struct GatedLoader {
    struct Gate {
        QSemaphore open;
        QImage image;
    };
    QMutex mutex;
    QHash<QString, std::shared_ptr<Gate>> gates;

    std::shared_ptr<Gate> gate(const BackgroundURL& url, QImage image)
    {
        QMutexLocker lock(&mutex);
        auto& entry = gates[url.absoluteString()];
        if (!entry)
            entry = std::make_shared<Gate>();
        entry->image = std::move(image);
        return entry;
    }
    AnnotateState::BackgroundPreviewLoader loader()
    {
        return [this](const BackgroundURL& url) -> std::optional<QImage> {
            std::shared_ptr<Gate> entry;
            {
                QMutexLocker lock(&mutex);
                entry = gates.value(url.absoluteString());
            }
            if (!entry)
                return std::nullopt;
            entry->open.acquire();
            return entry->image;
        };
    }
};

QString writePicture(const QTemporaryDir& folder, const QString& name, QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    // A sharp edge, so blurring is visible.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixelColor(x, y, Qt::white);
    const QString path = folder.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
}

bool loaded(const AnnotateState& state)
{
    return !state.loadingBackgroundURL().has_value();
}

} // namespace

TEST(AnnotateStateBackgroundImages, LoadsThePreviewOffTheGuiThreadAndItsBlurredLook)
{
    QTemporaryDir folder;
    const auto small = BackgroundURL::fromLocalFile(writePicture(folder, u"small.png"_s, {120, 80}, Qt::blue));
    const auto large = BackgroundURL::fromLocalFile(writePicture(folder, u"large.png"_s, {3000, 1000}, Qt::red));
    AnnotateStateFixture f;
    const auto state = f.withImage();

    state->setBackgroundStyle(BackgroundStyle::wallpaper(small));
    // Never answered inside the assignment.
    EXPECT_EQ(state->loadingBackgroundURL(), small);
    EXPECT_EQ(state->cachedBackgroundImage(small), std::nullopt);
    ASSERT_TRUE(processEventsUntil([&] { return loaded(*state); }));
    ASSERT_TRUE(state->cachedBackgroundImage(small));
    EXPECT_EQ(state->cachedBackgroundImage(small)->size(), QSize(120, 80));
    EXPECT_EQ(state->cachedBackgroundURL(), small);
    EXPECT_EQ(state->cachedBlurredImage(), std::nullopt);
    EXPECT_EQ(state->cachedBackgroundImage(large), std::nullopt);

    // Blurring on, a new look, blurring off.
    state->setIsBlurredBackgroundEnabled(true);
    ASSERT_TRUE(state->cachedBlurredBackgroundImage(small));
    const QImage soft = *state->cachedBlurredImage();
    EXPECT_EQ(soft.size(), QSize(120, 80));
    EXPECT_NE(soft.pixelColor(60, 40), state->cachedBackgroundImage(small)->pixelColor(60, 40));
    state->setBlurredBackgroundEffect(BlurredBackgroundEffect::dim);
    ASSERT_TRUE(state->cachedBlurredImage());
    EXPECT_LT(state->cachedBlurredImage()->pixelColor(10, 40).lightness(), soft.pixelColor(10, 40).lightness());
    EXPECT_EQ(state->blurredBackgroundImage(small)->cacheKey(), state->cachedBlurredImage()->cacheKey());
    state->setIsBlurredBackgroundEnabled(false);
    EXPECT_EQ(state->cachedBlurredImage(), std::nullopt);
    EXPECT_EQ(state->cachedBlurredBackgroundImage(small), std::nullopt);

    // A large picture is downsampled for the editor; a blurred style blurs at once on arrival.
    state->setBackgroundStyle(BackgroundStyle::blurred(large));
    ASSERT_TRUE(processEventsUntil([&] { return loaded(*state); }));
    ASSERT_TRUE(state->cachedBackgroundImage(large));
    const QSize preview = state->cachedBackgroundImage(large)->size();
    EXPECT_EQ(preview.width(), AnnotateState::backgroundPreviewMaxPixelSize);
    EXPECT_NEAR(preview.height(), 683, 1);
    ASSERT_TRUE(state->cachedBlurredBackgroundImage(large));
    EXPECT_EQ(state->cachedBlurredImage()->size(), preview);

    // The full file for addresses not cached; blurred afresh for one that is not active.
    EXPECT_EQ(state->backgroundImage(small)->size(), QSize(120, 80));
    const auto fresh = state->blurredBackgroundImage(small);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->size(), QSize(120, 80));
    EXPECT_EQ(state->makeBlurredBackgroundImage(std::nullopt), std::nullopt);
}

TEST(AnnotateStateBackgroundImages, AddressesThatGiveNoPicture)
{
    QTemporaryDir folder;
    const QString text = folder.filePath(u"notes.txt"_s);
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    const struct {
        const char* name;
        BackgroundURL url;
        bool loads; // a load runs and records the address
    } cases[] = {
        {"missing file", BackgroundURL::fromLocalFile(folder.filePath(u"missing.png"_s)), true},
        {"folder", BackgroundURL::fromLocalFile(folder.path()), true},
        {"not a picture", BackgroundURL::fromLocalFile(text), true},
        {"web address", *BackgroundURL::fromString(u"https://example.com/wall.png"_s), true},
        {"relative path", *BackgroundURL::fromString(u"file:wall.png"_s), true},
        {"generated wallpaper", BackgroundURL::forPreset(WallpaperPreset::sunsetGlow), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnnotateStateFixture f;
        const auto state = f.withImage();
        state->setIsBlurredBackgroundEnabled(true);
        state->setBackgroundStyle(BackgroundStyle::wallpaper(c.url));
        EXPECT_EQ(state->loadingBackgroundURL().has_value(), c.loads);
        ASSERT_TRUE(processEventsUntil([&] { return loaded(*state); }));
        EXPECT_EQ(state->cachedBackgroundImage(), std::nullopt);
        EXPECT_EQ(state->cachedBlurredImage(), std::nullopt);
        EXPECT_EQ(state->cachedBackgroundURL().has_value(), c.loads);
        EXPECT_EQ(state->backgroundImage(c.url), std::nullopt);
        EXPECT_EQ(state->blurredBackgroundImage(c.url), std::nullopt);
    }

    // A solid colour can be blurred but has no picture.
    AnnotateStateFixture f;
    const auto state = f.withImage();
    state->setBackgroundStyle(BackgroundStyle::solidColor(Qt::green));
    state->setIsBlurredBackgroundEnabled(true);
    EXPECT_TRUE(state->isBlurredBackgroundEffectActive());
    EXPECT_EQ(state->cachedBlurredImage(), std::nullopt);
}

// Only the answer for the latest choice is taken, whatever order the loads finish in.
TEST(AnnotateStateBackgroundImages, StaleAnswersAreDropped)
{
    const auto a = BackgroundURL::fromLocalFile(u"/walls/a.png"_s);
    const auto b = BackgroundURL::fromLocalFile(u"/walls/b.png"_s);
    const QImage pictureA = AnnotateStateFixture::image(10, 10, 1.0, Qt::red);
    const QImage pictureB = AnnotateStateFixture::image(20, 20, 1.0, Qt::blue);

    const struct {
        const char* name;
        bool secondChoiceIsGradient;
        bool releaseFirstLoadFirst;
    } cases[] = {
        {"older finishes last", false, false},
        {"older finishes first", false, true},
        {"gradient chosen meanwhile", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GatedLoader gated;
        const auto gateA = gated.gate(a, pictureA);
        const auto gateB = gated.gate(b, pictureB);
        AnnotateStateFixture f;
        const auto state = f.withImage();
        state->setBackgroundPreviewLoader(gated.loader());
        state->setIsBlurredBackgroundEnabled(true);

        state->setBackgroundStyle(BackgroundStyle::wallpaper(a));
        if (c.secondChoiceIsGradient)
            state->setBackgroundStyle(BackgroundStyle::gradient(GradientPreset::orangeRed));
        else
            state->setBackgroundStyle(BackgroundStyle::wallpaper(b));

        (c.releaseFirstLoadFirst ? gateA : gateB)->open.release();
        processEventsUntil([] { return QThreadPool::globalInstance()->activeThreadCount() <= 1; });
        QCoreApplication::processEvents();
        (c.releaseFirstLoadFirst ? gateB : gateA)->open.release();
        settle();

        if (c.secondChoiceIsGradient) {
            EXPECT_EQ(state->cachedBackgroundImage(), std::nullopt);
            EXPECT_EQ(state->cachedBackgroundURL(), std::nullopt);
        } else {
            ASSERT_TRUE(state->cachedBackgroundImage(b));
            EXPECT_EQ(state->cachedBackgroundImage(b)->cacheKey(), pictureB.cacheKey());
            EXPECT_EQ(state->cachedBackgroundImage(a), std::nullopt);
            ASSERT_TRUE(state->cachedBlurredImage());
            EXPECT_EQ(state->cachedBlurredImage()->size(), QSize(20, 20));
        }
        EXPECT_EQ(state->cachedBlurredImage().has_value(), !c.secondChoiceIsGradient);
        EXPECT_EQ(state->isBlurredBackgroundEnabled(), !c.secondChoiceIsGradient);
    }
}

TEST(AnnotateStateBackgroundImages, ChoosingTheSameWallpaperAgainReloads)
{
    // Call n answers a picture n × 10 wide; calls 2 and 3 wait for the test.
    const auto a = BackgroundURL::fromLocalFile(u"/walls/a.png"_s);
    auto calls = std::make_shared<QAtomicInt>(0);
    auto second = std::make_shared<QSemaphore>();
    auto third = std::make_shared<QSemaphore>();
    AnnotateStateFixture f;
    const auto state = f.withImage();
    state->setBackgroundPreviewLoader([calls, second, third](const BackgroundURL&) -> std::optional<QImage> {
        const int call = calls->fetchAndAddOrdered(1) + 1;
        if (call == 2)
            second->acquire();
        if (call == 3)
            third->acquire();
        return AnnotateStateFixture::image(10 * call, 10);
    });
    state->setBackgroundStyle(BackgroundStyle::wallpaper(a));
    ASSERT_TRUE(processEventsUntil([&] { return loaded(*state); }));
    ASSERT_TRUE(state->cachedBackgroundImage(a));
    EXPECT_EQ(state->cachedBackgroundImage(a)->width(), 10);

    // Chosen again: cleared at once and loaded afresh.
    state->setBackgroundStyle(BackgroundStyle::wallpaper(a));
    EXPECT_EQ(state->cachedBackgroundImage(a), std::nullopt);
    EXPECT_EQ(state->cachedBackgroundURL(), std::nullopt);
    ASSERT_TRUE(processEventsUntil([&] { return calls->loadAcquire() == 2; }));
    // And once more: the earlier load of the same address is now stale, even when it answers first.
    state->setBackgroundStyle(BackgroundStyle::wallpaper(a));
    ASSERT_TRUE(processEventsUntil([&] { return calls->loadAcquire() == 3; }));
    second->release();
    processEventsUntil([] { return QThreadPool::globalInstance()->activeThreadCount() <= 1; });
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(state->cachedBackgroundImage(a), std::nullopt);
    EXPECT_EQ(state->loadingBackgroundURL(), a);
    third->release();
    settle();
    ASSERT_TRUE(state->cachedBackgroundImage(a));
    EXPECT_EQ(state->cachedBackgroundImage(a)->width(), 30);
}

TEST(AnnotateStateBackgroundImages, AClosedEditorDropsItsLoad)
{
    const auto a = BackgroundURL::fromLocalFile(u"/walls/a.png"_s);
    GatedLoader gated;
    const auto gate = gated.gate(a, AnnotateStateFixture::image(10, 10));
    AnnotateStateFixture f;
    auto state = f.withImage();
    state->setBackgroundPreviewLoader(gated.loader());
    state->setBackgroundStyle(BackgroundStyle::wallpaper(a));
    state.reset();
    gate->open.release();
    settle();
    SUCCEED();
}

// Before the preview arrives, an output reads the background's file itself, in full.
TEST(AnnotateStateBackgroundImages, OutputReadsTheFileWhileThePreviewIsLoading)
{
    QTemporaryDir folder;
    const auto large = BackgroundURL::fromLocalFile(writePicture(folder, u"large.png"_s, {2500, 500}, Qt::red));
    const auto missing = BackgroundURL::fromLocalFile(folder.filePath(u"missing.png"_s));
    const struct {
        BackgroundStyle style;
        bool blurOn;
        std::optional<QSize> size;
    } cases[] = {
        {BackgroundStyle::wallpaper(large), false, QSize(2500, 500)},
        {BackgroundStyle::wallpaper(large), true, QSize(2500, 500)},
        {BackgroundStyle::blurred(large), false, QSize(2500, 500)},
        {BackgroundStyle::wallpaper(missing), false, std::nullopt},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage();
        // The preview's answer waits for the event loop, which the snapshot does not run.
        state->setBackgroundPreviewLoader([](const BackgroundURL&) { return std::optional<QImage>(); });
        state->setIsBlurredBackgroundEnabled(c.blurOn);
        state->setBackgroundStyle(c.style);
        ASSERT_EQ(state->cachedBackgroundImage(), std::nullopt);
        const auto image = state->makeRenderSnapshot()->resolvedBackgroundImage;
        EXPECT_EQ(image ? std::optional(image->size()) : std::nullopt, c.size);
        if (image && (c.blurOn || c.style.as<BackgroundStyle::Blurred>())) {
            EXPECT_NE(image->pixelColor(1250, 250), QColor(Qt::red)); // blurred across the edge
        }
        settle();
    }
}
