#include "Features/Capture/ScreenCaptureShortcutCommands.h"
#include "Features/Capture/ScreenCaptureViewModel.h"

#include "Features/Capture/HiddenWindowSession.h"
#include "Platform/Core/UserDefaults.h"
#include "Shared/Localization/Texts/ForegroundCutout.h"
#include "support/CaptureManagerFixture.h"
#include "support/SyntheticTopologies.h"
#include "ViewModelFixture.h"

#include <QImageReader>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

AreaSelectionResult cutoutRectSelection(const QRectF& rect, uint32_t display)
{
    return AreaSelectionResult(AreaSelectionTarget::fromRect(rect), display, SelectionMode::dadevoviza);
}

// A 40×30 canvas, transparent but for an opaque block at (10,8) 12×10 whose left column is half
// transparent.
QImage subjectCanvas()
{
    QImage canvas(40, 30, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    for (int y = 8; y < 18; ++y)
        for (int x = 10; x < 22; ++x)
            canvas.setPixel(x, y, x == 10 ? qRgba(255, 0, 0, 128) : qRgba(255, 0, 0, 255));
    return canvas;
}

ForegroundCutoutResult suggestedResult(std::optional<QRectF> rect = QRectF(9.5, 7.2, 13.0, 11.0))
{
    return {subjectCanvas(), rect, rect ? ForegroundAutoCropDecision::suggested : ForegroundAutoCropDecision::skippedTouchesEdge};
}

// A view model over a fake screen with one own window, counting toasts, sounds and the windows
// brought back; the cutout answers `cutout`.
struct ObjectCutoutTest : ::testing::Test {
    CaptureManagerFixture engine{SyntheticTopologies::single()};
    std::unique_ptr<ViewModelParts> parts;
    std::unique_ptr<ScreenCaptureViewModel> model;
    uint32_t screenID = 0;
    QWidget own;
    int restoredWindows = 0;
    int failureSounds = 0;
    int cutouts = 0;
    std::vector<std::pair<AppToastStyle, QString>> toasts;
    ForegroundCutoutOutcome cutout = suggestedResult();
    QSize cutoutInput;

    void SetUp() override
    {
        const ScreenTopology topology = SyntheticTopologies::single();
        engine.grabber->topology = topology;
        for (const DisplayInfo& d : topology.displays())
            engine.grabber->displayImages[d.id] = positionPattern(d.pixelGeometry.size());
        engine.make();
        screenID = topology.displays().front().id;
        parts = std::make_unique<ViewModelParts>(engine.defaults);
        own.show();
        model = std::make_unique<ScreenCaptureViewModel>(dependencies());
    }

    ScreenCaptureViewModel::Dependencies dependencies()
    {
        auto d = parts->dependencies(*engine.manager, screenID);
        OwnWindowOperations ops = OwnWindowOperations::qt();
        const auto counted = [this](std::function<void(QWidget*)> show) {
            return [this, show](QWidget* w) {
                ++restoredWindows;
                show(w);
            };
        };
        ops.orderFront = counted(ops.orderFront);
        ops.orderFrontWithoutActivating = counted(ops.orderFrontWithoutActivating);
        d.ownWindows = ops;
        d.shortcutServices.showToast = [this](const QString& message, AppToastStyle style) { toasts.emplace_back(style, message); };
        d.shortcutServices.playFailureSound = [this] { ++failureSounds; };
        d.shortcutServices.extractForeground = [this](const QImage& image, std::function<void(ForegroundCutoutOutcome)> done) {
            ++cutouts;
            cutoutInput = image.size();
            done(cutout);
        };
        return d;
    }

    // Starts the command and waits for the overlay.
    void startAndSelect()
    {
        model->captureObjectCutout();
        ASSERT_TRUE(QTest::qWaitFor([&] { return parts->presenter->starts == 1; }));
        EXPECT_FALSE(own.isVisible());
    }

    void expectEnded()
    {
        EXPECT_FALSE(model->isAreaSelectionActive());
        EXPECT_FALSE(model->isCapturing());
        EXPECT_TRUE(own.isVisible());
        EXPECT_EQ(restoredWindows, 1);
    }
};

}  // namespace

TEST_F(ObjectCutoutTest, EveryFailingExitEndsTheFlowOnce)
{
    const struct {
        const char* name;
        ForegroundCutoutOutcome cutout;
        AppToastStyle style;
        QString toast;
        QString result;
    } cases[] = {
        {"no subject", std::unexpected(ForegroundCutoutError{ForegroundCutoutError::Kind::noSubjectDetected, {}}),
         AppToastStyle::warning, L10n::ForegroundCutout::noSubjectDetectedTryTighterArea(),
         ForegroundCutoutError{ForegroundCutoutError::Kind::noSubjectDetected, {}}.description()},
        {"conversion", std::unexpected(ForegroundCutoutError{ForegroundCutoutError::Kind::imageConversionFailed, {}}),
         AppToastStyle::error, L10n::ForegroundCutout::unableToProcessImageTryAgain(),
         ForegroundCutoutError{ForegroundCutoutError::Kind::imageConversionFailed, {}}.description()},
        {"underlying", std::unexpected(ForegroundCutoutError{ForegroundCutoutError::Kind::cutoutFailed, u"mask empty"_s}),
         AppToastStyle::error, L10n::ForegroundCutout::cutoutFailed(u"mask empty"_s),
         ForegroundCutoutError{ForegroundCutoutError::Kind::cutoutFailed, u"mask empty"_s}.description()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restoredWindows = failureSounds = 0;
        toasts.clear();
        parts->presenter->starts = 0;
        cutout = c.cutout;
        startAndSelect();
        parts->presenter->complete(cutoutRectSelection(QRectF(5, 5, 40, 30), screenID));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model->isAreaSelectionActive(); }));
        expectEnded();
        EXPECT_EQ(cutoutInput, QSize(40, 30));
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].first, c.style);
        EXPECT_EQ(toasts[0].second, c.toast);
        EXPECT_EQ(failureSounds, 1);
        EXPECT_EQ(parts->sounds, 0);
        EXPECT_EQ(*model->lastCaptureResult(), CaptureResult::failure(CaptureError::captureFailed(c.result)));
    }
    EXPECT_GE(parts->logCount({u"Object cutout capture failed: "_s}), 3);
    EXPECT_EQ(parts->logCount({u"Object cutout capture failed: Background cutout failed"_s, u"ForegroundCutoutError"_s, u"mask empty"_s}), 1)
        << "the error's domain and the wrapped error's text go with the entry";
}

TEST_F(ObjectCutoutTest, CancelledSelectionEndsQuietly)
{
    startAndSelect();
    parts->presenter->cancelSelection();
    expectEnded();
    EXPECT_EQ(*model->lastCaptureResult(), CaptureResult::failure(CaptureError::cancelled()));
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(failureSounds, 0);
    EXPECT_EQ(cutouts, 0);
    EXPECT_EQ(parts->logCount({u"Object cutout capture cancelled"_s}), 1);
}

TEST_F(ObjectCutoutTest, RefusedWhileASelectionIsOpen)
{
    startAndSelect();
    model->captureObjectCutout();
    EXPECT_EQ(parts->presenter->starts, 1);
    EXPECT_EQ(parts->logCount({u"captureObjectCutout blocked: area selection active"_s}), 1);
    parts->presenter->cancelSelection();
    expectEnded();
}

TEST_F(ObjectCutoutTest, ViewModelGoneWhileTheOverlayIsOpenBringsTheWindowsBack)
{
    startAndSelect();
    model.reset();
    parts->presenter->complete(cutoutRectSelection(QRectF(5, 5, 40, 30), screenID));
    EXPECT_TRUE(own.isVisible());
    EXPECT_EQ(restoredWindows, 1);
    EXPECT_EQ(parts->presenter->cancels, 1) << "the completed overlay is taken down";
    EXPECT_EQ(cutouts, 0);
    EXPECT_EQ(parts->logCount({u"captureObjectCutout completion: self deallocated"_s}), 1);
}

TEST_F(ObjectCutoutTest, SavedFileKeepsTransparencyCropAndFormat)
{
    const struct {
        const char* name;
        QVariant format;
        QVariant autoCrop;
        QByteArray fileFormat;
        QSize size;
        QPoint halfEdge;  // the half-transparent edge pixel in the saved image
        bool overrideLogged;
    } cases[] = {
        {"png, cropped", u"png"_s, QVariant(), "png", QSize(14, 12), QPoint(1, 1), false},
        {"jpeg saves png", u"jpeg"_s, true, "png", QSize(14, 12), QPoint(1, 1), true},
        {"webp, cropped", u"webp"_s, QVariant(), "webp", QSize(14, 12), QPoint(1, 1), false},
        {"auto-crop off", u"webp"_s, false, "webp", QSize(40, 30), QPoint(10, 8), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restoredWindows = 0;
        parts->presenter->starts = 0;
        parts->sounds = 0;
        engine.defaults.set(u"dadevoviza.format"_s, c.format);
        if (c.autoCrop.isValid())
            engine.defaults.set(u"backgroundCutout.autoCropEnabled"_s, c.autoCrop);
        else
            engine.defaults.remove(u"backgroundCutout.autoCropEnabled"_s);
        const int overridesBefore = parts->logCount({u"Object cutout format overridden to PNG"_s});
        startAndSelect();
        parts->presenter->complete(cutoutRectSelection(QRectF(5, 5, 40, 30), screenID));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model->isAreaSelectionActive(); }));
        expectEnded();
        const std::optional<CaptureResult> result = model->lastCaptureResult();
        ASSERT_TRUE(result && result->isSuccess()) << (result && result->error() ? result->error()->description().toStdString() : "");
        QImageReader reader(*result->filePath());
        EXPECT_EQ(reader.format(), c.fileFormat);
        const QImage saved = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(saved.size(), c.size);
        EXPECT_EQ(qAlpha(saved.pixel(0, 0)), 0) << "outside the subject is transparent";
        EXPECT_NEAR(qAlpha(saved.pixel(c.halfEdge)), 128, 2);
        EXPECT_EQ(qAlpha(saved.pixel(c.halfEdge + QPoint(1, 0))), 255);
        EXPECT_TRUE(toasts.empty());
        EXPECT_EQ(parts->sounds, 1);
        EXPECT_EQ(parts->logCount({u"Object cutout format overridden to PNG"_s}) - overridesBefore, c.overrideLogged ? 1 : 0);
    }
    EXPECT_EQ(parts->logCount({u"Object cutout auto-crop evaluation"_s, u"suggested"_s}), 4);
}

TEST(ObjectCutoutOutput, CropAndFormatRules)
{
    const struct {
        const char* name;
        ForegroundCutoutResult result;
        bool autoCrop;
        QSize size;
        bool cropped;
        std::optional<QRect> failedCrop;
    } crops[] = {
        {"suggested, made whole", suggestedResult(), true, QSize(14, 12), true, std::nullopt},
        {"setting off", suggestedResult(), false, QSize(40, 30), false, std::nullopt},
        {"not suggested", suggestedResult(std::nullopt), true, QSize(40, 30), false, std::nullopt},
        {"empty rectangle", suggestedResult(QRectF(3, 3, 0, 5)), true, QSize(40, 30), false, std::nullopt},
        {"off the canvas", suggestedResult(QRectF(30, 20, 20, 20)), true, QSize(40, 30), false, QRect(30, 20, 20, 20)},
    };
    for (const auto& c : crops) {
        SCOPED_TRACE(c.name);
        const ObjectCutoutOutputImage out = resolveObjectCutoutOutputImage(c.result, c.autoCrop);
        EXPECT_EQ(out.image.size(), c.size);
        EXPECT_EQ(out.didAutoCrop, c.cropped);
        EXPECT_EQ(out.failedCropRect, c.failedCrop);
    }

    const struct {
        std::optional<QString> stored;
        ImageFormat format;
        bool overridden;
    } formats[] = {
        {std::nullopt, ImageFormat::png(), false}, {u"png"_s, ImageFormat::png(), false}, {u"jpeg"_s, ImageFormat::png(), true},
        {u"webp"_s, ImageFormat::webp(), false},   {u"gif"_s, ImageFormat::png(), false},
    };
    for (const auto& f : formats) {
        const ObjectCutoutOutputFormat out = resolvedCutoutOutputFormat(f.stored);
        EXPECT_EQ(out.format, f.format) << f.stored.value_or(u"none"_s).toStdString();
        EXPECT_EQ(out.didOverrideFromJPEG, f.overridden);
    }

    EXPECT_EQ(cutoutFailureToast(CaptureError::captureFailed(u"x"_s)),
              std::pair(AppToastStyle::error, L10n::ForegroundCutout::genericFailure()));
    EXPECT_EQ(cutoutFailureToast(std::unexpected(ForegroundCutoutError{ForegroundCutoutError::Kind::unsupportedOS, {}})),
              std::pair(AppToastStyle::warning, L10n::ForegroundCutout::unsupportedOS()));
}
