#include "AnnotateStateFixture.h"

#include "Services/MediaAnalysis/ForegroundCutoutService.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void expectRect(const std::optional<QRectF>& actual, const QRectF& expected, const char* name = "")
{
    ASSERT_TRUE(actual.has_value()) << name;
    EXPECT_NEAR(actual->x(), expected.x(), 1e-9) << name;
    EXPECT_NEAR(actual->y(), expected.y(), 1e-9) << name;
    EXPECT_NEAR(actual->width(), expected.width(), 1e-9) << name;
    EXPECT_NEAR(actual->height(), expected.height(), 1e-9) << name;
}

// An editor state whose toasts and subject searches the test sees. Searches wait for answer().
struct AutoCropFixture : AnnotateStateFixture {
    struct Toast {
        QString message;
        AppToastStyle style;
        AppToastPosition position;
        std::optional<double> duration;
        AppToastVariant variant;
        AppToastIconMode iconMode;
    };
    QList<Toast> toasts;
    QList<QImage> searched;
    std::function<void(ForegroundCutoutOutcome)> pending;

    AutoCropFixture()
    {
        showToast = [this](const QString& message, AppToastStyle style, AppToastPosition position,
                           std::optional<double> duration, AppToastVariant variant, AppToastIconMode iconMode) {
            toasts.append({message, style, position, duration, variant, iconMode});
            return std::optional<AppToastHandle>();
        };
        extractForegroundResult = [this](const QImage& image, std::function<void(ForegroundCutoutOutcome)> done) {
            searched.append(image);
            pending = std::move(done);
        };
    }
    void answer(ForegroundCutoutOutcome outcome) { std::exchange(pending, {})(std::move(outcome)); }
    static ForegroundCutoutOutcome subject(QRectF pixels,
                                           ForegroundAutoCropDecision decision = ForegroundAutoCropDecision::suggested)
    {
        return ForegroundCutoutResult{.fullCanvasImage = {}, .suggestedAutoCropRect = pixels, .autoCropDecision = decision};
    }
    qsizetype logged(QStringView text) { return logger.lines().filter(text).size(); }
};

// White, with a black window painted at x 60 … 300, y 40 … 240 (top-left origin): in image
// points with y up the window is (60, 60, 240, 200).
QImage windowOnPlainBackground()
{
    QImage picture = AnnotateStateFixture::image(400, 300);
    QPainter(&picture).fillRect(QRectF(60, 40, 240, 200), Qt::black);
    return picture;
}

// Starts an attempt; true once it has ended.
std::shared_ptr<bool> startAutoCrop(AnnotateState& state)
{
    auto ended = std::make_shared<bool>(false);
    state.autoCropToContent([ended] { *ended = true; });
    return ended;
}

}  // namespace

TEST(AnnotateStateAutoCrop, ContentEdgesFrameTheCropEvenBeforeTheCropsOwnAnalysisArrived)
{
    AutoCropFixture f;
    const auto state = f.withImage(windowOnPlainBackground());
    state->beginCropInteraction();  // its edge analysis is still running
    const auto ended = startAutoCrop(*state);
    waitForBackgroundWork();
    EXPECT_TRUE(*ended);
    expectRect(state->cropRect(), {60, 60, 240, 200});
    EXPECT_TRUE(state->isCropActive());
    EXPECT_NE(state->cropEdgeProfile(), nullptr);
    EXPECT_EQ(state->cropEdgeProfileImageID(), state->sourceImage()->cacheKey());
    EXPECT_EQ(state->undoStackDepth(), 0);
    EXPECT_FALSE(state->hasUnsavedChanges());
    EXPECT_TRUE(f.searched.isEmpty());
    const QStringList lines = f.logger.lines().filter(u"Auto-crop to content (edge profile)"_s);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(u"from=(0.0, 0.0, 400.0, 300.0)"_s)) << lines[0];
    EXPECT_TRUE(lines[0].contains(u"to=(60.0, 60.0, 240.0, 200.0)"_s)) << lines[0];
    EXPECT_TRUE(lines[0].contains(u"rule=unlike the border colour"_s)) << lines[0];
}

TEST(AnnotateStateAutoCrop, ATightCropAsksForTheSubjectAndSaysWhenThereIsNone)
{
    AutoCropFixture f;
    const auto state = f.withImage(windowOnPlainBackground());
    state->beginCropInteraction();
    state->updateCropRect({60, 60, 240, 200});
    const auto ended = startAutoCrop(*state);
    waitForBackgroundWork();
    ASSERT_EQ(f.searched.size(), 1);  // the edges trim less than 5 %
    EXPECT_FALSE(*ended);
    f.answer(std::unexpected(ForegroundCutoutError{.kind = ForegroundCutoutError::Kind::noSubjectDetected,
                                                   .underlyingDescription = {}}));
    EXPECT_TRUE(*ended);
    expectRect(state->cropRect(), {60, 60, 240, 200});
    ASSERT_EQ(f.toasts.size(), 1);
    const AutoCropFixture::Toast& toast = f.toasts[0];
    EXPECT_EQ(toast.message, u"No content detected to crop to"_s);
    EXPECT_EQ(toast.style, AppToastStyle::info);
    EXPECT_EQ(toast.position, AppToastPosition::bottomCenter);
    EXPECT_EQ(toast.duration, 2.5);
    EXPECT_EQ(toast.variant, AppToastVariant::regular);
    EXPECT_EQ(toast.iconMode, AppToastIconMode::symbol);
    EXPECT_EQ(f.logged(u"Auto-crop to content"), 0);
}

TEST(AnnotateStateAutoCrop, TheSubjectIsSoughtInTheCropsPixelsAndKeptInsideIt)
{
    // A plain 2× picture has no edges; the crop (100, 50, 200, 150) is 400 × 300 pixels from
    // (200, 200) at the top left.
    const QRectF from(100, 50, 200, 150);
    const struct {
        const char* name;
        ForegroundCutoutOutcome outcome;
        std::optional<QRectF> crop;  // none: the toast
    } cases[] = {
        {"suggested", AutoCropFixture::subject({40, 30, 200, 150}), QRectF(120, 110, 100, 75)},
        {"reaching past the crop", AutoCropFixture::subject({-40, -30, 200, 150}), QRectF(100, 140, 80, 60)},
        {"declined by the service", AutoCropFixture::subject({40, 30, 200, 150}, ForegroundAutoCropDecision::skippedTouchesEdge),
         std::nullopt},
        {"no rectangle", ForegroundCutoutResult{.fullCanvasImage = {}, .suggestedAutoCropRect = std::nullopt,
                                                .autoCropDecision = ForegroundAutoCropDecision::suggested},
         std::nullopt},
        {"15 points wide", AutoCropFixture::subject({40, 30, 30, 150}), std::nullopt},
        {"trims under 5 %", AutoCropFixture::subject({0, 0, 392, 300}), std::nullopt},
        {"an error", std::unexpected(ForegroundCutoutError{.kind = ForegroundCutoutError::Kind::cutoutFailed,
                                                           .underlyingDescription = u"boom"_s}),
         std::nullopt},
    };
    for (const auto& c : cases) {
        AutoCropFixture f;
        QImage picture = AnnotateStateFixture::image(400, 300, 2.0);
        picture.setPixelColor(200, 200, Qt::red);  // the region's top-left pixel
        const auto state = f.withImage(picture);
        state->beginCropInteraction();
        state->updateCropRect(from);
        startAutoCrop(*state);
        waitForBackgroundWork();
        ASSERT_EQ(f.searched.size(), 1) << c.name;
        EXPECT_EQ(f.searched[0].size(), QSize(400, 300)) << c.name;
        EXPECT_EQ(f.searched[0].pixelColor(0, 0), QColor(Qt::red)) << c.name;
        f.answer(c.outcome);
        if (c.crop) {
            expectRect(state->cropRect(), *c.crop, c.name);
            EXPECT_TRUE(f.toasts.isEmpty()) << c.name;
            EXPECT_EQ(f.logged(u"Auto-crop to content (Vision fallback)"), 1) << c.name;
        } else {
            expectRect(state->cropRect(), from, c.name);
            EXPECT_EQ(f.toasts.size(), 1) << c.name;
        }
    }
}

TEST(AnnotateStateAutoCrop, ASubjectFoundAfterTheCropOrImageChangedIsDropped)
{
    const struct {
        const char* name;
        std::function<void(AnnotateState&)> change;
        QRectF crop;
    } cases[] = {
        {"a handle dragged", [](AnnotateState& s) { s.updateCropRect({110, 60, 150, 100}); }, {110, 60, 150, 100}},
        {"a change within half a point", [](AnnotateState& s) { s.updateCropRect({100.4, 50, 200, 150}); },
         {120, 110, 100, 75}},
        {"another image", [](AnnotateState& s) { s.setSourceImage(AnnotateStateFixture::image(400, 300, 2.0)); },
         {100, 50, 200, 150}},
    };
    for (const auto& c : cases) {
        AutoCropFixture f;
        const auto state = f.withImage(AnnotateStateFixture::image(400, 300, 2.0));
        state->beginCropInteraction();
        state->updateCropRect({100, 50, 200, 150});
        startAutoCrop(*state);
        waitForBackgroundWork();
        c.change(*state);
        f.answer(AutoCropFixture::subject({40, 30, 200, 150}));
        expectRect(state->cropRect(), c.crop, c.name);
        EXPECT_TRUE(f.toasts.isEmpty()) << c.name;
    }
}

TEST(AnnotateStateAutoCrop, DoesNothingOutsideCropEditingWhileAHandleIsDraggedOrWhenTheImageChangesFirst)
{
    const struct {
        const char* name;
        std::function<void(AnnotateState&)> before, during;
    } cases[] = {
        {"not cropping", [](AnnotateState&) {}, [](AnnotateState&) {}},
        {"a handle being dragged",
         [](AnnotateState& s) {
             s.beginCropInteraction();
             s.setIsCropResizing(true);
         },
         [](AnnotateState&) {}},
        {"the image changed during the edge analysis", [](AnnotateState& s) { s.beginCropInteraction(); },
         [](AnnotateState& s) { s.setSourceImage(windowOnPlainBackground()); }},
    };
    for (const auto& c : cases) {
        AutoCropFixture f;
        const auto state = f.withImage(windowOnPlainBackground());
        c.before(*state);
        const std::optional<QRectF> crop = state->cropRect();
        const auto ended = startAutoCrop(*state);
        c.during(*state);
        waitForBackgroundWork();
        EXPECT_TRUE(*ended) << c.name;
        EXPECT_EQ(state->cropRect(), crop) << c.name;
        EXPECT_TRUE(f.toasts.isEmpty()) << c.name;
        EXPECT_TRUE(f.searched.isEmpty()) << c.name;
        EXPECT_EQ(f.logged(u"Auto-crop to content"), 0) << c.name;
    }
}

TEST(AnnotateStateAutoCrop, WithoutASubjectServiceTheNoContentToastIsShown)
{
    AutoCropFixture f;
    f.extractForegroundResult = {};
    const auto state = f.withImage(AnnotateStateFixture::image(400, 300));
    state->beginCropInteraction();
    const auto ended = startAutoCrop(*state);
    waitForBackgroundWork();
    EXPECT_TRUE(*ended);
    ASSERT_EQ(f.toasts.size(), 1);
    EXPECT_EQ(f.toasts[0].message, u"No content detected to crop to"_s);
}

TEST(AnnotateStateAutoCrop, TheSubjectServiceFindsTheObjectInsideATightCrop)
{
    // The window of windowOnPlainBackground(), shaded from black to dark grey so that the crop
    // around it has no plain background, with an orange disc in it at (140, 100, 80, 60),
    // top-left origin: (140, 140, 80, 60) in image points with y up.
    QImage picture = windowOnPlainBackground();
    {
        QPainter painter(&picture);
        QLinearGradient shade(60, 0, 300, 0);
        shade.setColorAt(0, Qt::black);
        shade.setColorAt(1, QColor(90, 90, 90));
        painter.fillRect(QRectF(60, 40, 240, 200), shade);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(235, 130, 30));
        painter.drawEllipse(QRectF(140, 100, 80, 60));
    }
    AutoCropFixture f;
    const GrabCutSubjectMaskEstimator estimator;
    const ForegroundCutoutService service(estimator, f.logger);
    f.extractForegroundResult = [&service](const QImage& image, std::function<void(ForegroundCutoutOutcome)> done) {
        service.extractForegroundResult(image, std::move(done));
    };
    const auto state = f.withImage(picture);
    state->beginCropInteraction();
    state->updateCropRect({60, 60, 240, 200});
    const auto ended = startAutoCrop(*state);
    while (!*ended)
        waitForBackgroundWork();

    EXPECT_TRUE(f.toasts.isEmpty());
    EXPECT_EQ(f.logged(u"Auto-crop to content (Vision fallback)"), 1);
    ASSERT_TRUE(state->cropRect().has_value());
    const QRectF crop = *state->cropRect();
    EXPECT_TRUE(crop.contains(QRectF(141, 141, 78, 58))) << crop.x() << "," << crop.y() << " " << crop.width() << "x"
                                                         << crop.height();
    EXPECT_TRUE(QRectF(134, 134, 92, 72).contains(crop));
}
