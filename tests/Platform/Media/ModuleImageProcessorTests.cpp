// The image processor the process loads from its module on first use, and its failures without it.

#include "Platform/Media/ImageProcessor.h"
#include "Platform/Media/OpenCvImageProcessor.h"
#include "Platform/PlatformModule.h"
#include "Platform/Media/SubjectMaskEstimator.h"
#include "support/UnloadableModuleFolders.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kProcessingModule = u"dezavovuru-imageprocessing.so"_s;

QImage picture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(30, 60, 90));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(240, 200, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(size.width() * 0.3, size.height() * 0.25, size.width() * 0.4, size.height() * 0.5));
    painter.fillRect(QRect(0, size.height() - 6, size.width(), 3), Qt::white);
    return image;
}

// The largest difference of one channel between two images of one size and format.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (qsizetype i = 0; i < qsizetype(a.width()) * a.depth() / 8; ++i)
            largest = std::max(largest, std::abs(int(p[i]) - int(q[i])));
    }
    return largest;
}

// Grey values of rows of irregular brightness with a gentle slope across, moved down by `shift` rows.
std::vector<float> stripes(int columns, int rows, int shift)
{
    std::vector<float> values(std::size_t(columns) * rows);
    for (int y = 0; y < rows; ++y) {
        const unsigned row = unsigned(y - shift + 1000) * 2654435761u;
        for (int x = 0; x < columns; ++x)
            values[std::size_t(y) * columns + x] = float((row >> 24) & 0xff) / 255.0f + 0.002f * float(x);
    }
    return values;
}

PixelView greyView(std::vector<float>& values, int columns, int rows)
{
    return PixelView {reinterpret_cast<uchar*>(values.data()), columns, rows, qsizetype(columns) * 4, PixelView::Type::f32c1, {}, {}};
}

} // namespace

TEST(ModuleImageProcessor, TheProcessProcessorWorksThroughTheModuleBesideThePlatform)
{
    ASSERT_TRUE(QFile::exists(PlatformModule::folder() + u'/' + kProcessingModule)) << PlatformModule::folder().toStdString();
    const OpenCvImageProcessor direct;
    const QImage source = picture(QSize(301, 157));
    QImage throughModule(120, 64, source.format()), linked(120, 64, source.format());
    ASSERT_TRUE(sharedImageProcessor().resize(PixelView::of(source), PixelView::of(throughModule), Interpolation::area));
    ASSERT_TRUE(direct.resize(PixelView::of(source), PixelView::of(linked), Interpolation::area));
    EXPECT_EQ(throughModule, linked);
    // The processor's own refusals come through unchanged.
    QImage grey(120, 64, QImage::Format_Grayscale8);
    const auto refused = sharedImageProcessor().resize(PixelView::of(source), PixelView::of(grey), Interpolation::area);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().detail, u"the images differ in pixel type"_s);
}

TEST(ModuleImageProcessor, AMissingOrBrokenModuleFailsEveryCallSayingWhy)
{
    const UnloadableModuleFolders folders(kProcessingModule, u"dezavovuru-textrecognition.so"_s);
    ASSERT_TRUE(folders.isValid());

    QImage image = picture(QSize(40, 30));
    const QImage before = image.copy();
    const PixelView pixels = PixelView::of(image);
    std::vector<float> grey = stripes(16, 32, 0);
    for (const QString& path : folders.paths()) {
        SCOPED_TRACE(path.toStdString());
        const ModuleImageProcessor processor(ModuleImageProcessor::moduleLoader(path));
        bool found = true;
        const std::vector<ImageProcessingResult> results {
            processor.resize(pixels, pixels, Interpolation::linear),
            processor.gaussianBlur(pixels, pixels, 2, PixelBorder::constant),
            processor.boxBlur(pixels, pixels, 5, PixelBorder::replicate),
            processor.warpAffine(pixels, pixels, {1, 0, 2, 0, 1, 2}),
            processor.grabCutSubject(pixels, pixels, 1, pixels, found),
        };
        for (const auto& result : results) {
            ASSERT_FALSE(result.has_value());
            EXPECT_TRUE(result.error().description().contains(u"not installed"_s)) << result.error().description().toStdString();
            EXPECT_TRUE(result.error().detail.contains(kProcessingModule)) << result.error().detail.toStdString();
        }
        EXPECT_FALSE(found);
        const auto shifts = processor.phaseShifts(greyView(grey, 16, 32), greyView(grey, 16, 32), {QRect(0, 0, 16, 32)}, 1080);
        ASSERT_FALSE(shifts.has_value());
        EXPECT_EQ(shifts.error(), results.front().error());
        // The callers see the same error: the subject estimate fails instead of giving an empty mask.
        const auto mask = GrabCutSubjectMaskEstimator(processor).subjectMask(picture(QSize(200, 150)));
        ASSERT_FALSE(mask.has_value());
        EXPECT_TRUE(mask.error().description().contains(kProcessingModule)) << mask.error().description().toStdString();
        EXPECT_EQ(image, before);
    }
}

TEST(ModuleImageProcessor, ARegionIsFilteredWithTheNeighboursOfItsWholeAndWritesOnlyItself)
{
    const OpenCvImageProcessor processor;
    const QImage source = picture(QSize(160, 120));
    const QRect region(30, 20, 70, 50);
    for (PixelBorder border : {PixelBorder::constant, PixelBorder::replicate, PixelBorder::mirror}) {
        SCOPED_TRACE(int(border));
        QImage whole(source.size(), source.format());
        ASSERT_TRUE(processor.gaussianBlur(PixelView::of(source), PixelView::of(whole), 2.5, border));
        // The region blurred into an image of its own takes its edge pixels' neighbours from the source
        // (OpenCV's filter of a region rounds apart from its filter of a whole image: one level at most).
        QImage part(region.size(), source.format());
        ASSERT_TRUE(processor.gaussianBlur(PixelView::of(source).region(region), PixelView::of(part), 2.5, border));
        ASSERT_EQ(part.size(), region.size());
        EXPECT_LE(largestDifference(part, whole.copy(region)), 1);
        // Blurred in place, the pixels around it stay as they were.
        QImage inPlace = source.copy();
        const PixelView view = PixelView::of(inPlace).region(region);
        ASSERT_TRUE(processor.boxBlur(view, view, 7, border));
        EXPECT_EQ(inPlace.copy(0, 0, 160, 20), source.copy(0, 0, 160, 20));
        EXPECT_EQ(inPlace.copy(0, 70, 160, 50), source.copy(0, 70, 160, 50));
        EXPECT_NE(inPlace.copy(region), source.copy(region));
    }
}

TEST(ModuleImageProcessor, RefusesViewsThatDoNotFit)
{
    const OpenCvImageProcessor processor;
    QImage image = picture(QSize(40, 30));
    QImage grey(40, 30, QImage::Format_Grayscale8);
    QImage smaller(20, 30, image.format());
    std::vector<float> values = stripes(40, 30, 0);
    bool found = true;
    const std::vector<ImageProcessingResult> refused {
        processor.resize(PixelView {}, PixelView::of(image), Interpolation::area),
        processor.gaussianBlur(PixelView::of(image), PixelView::of(smaller), 2, PixelBorder::constant),
        processor.boxBlur(PixelView::of(image), PixelView::of(grey), 3, PixelBorder::constant),
        processor.warpAffine(PixelView::of(image), PixelView::of(grey), {1, 0, 0, 0, 1, 0}),
        processor.grabCutSubject(PixelView::of(image), PixelView::of(grey), 1, PixelView::of(grey), found),
    };
    for (const auto& result : refused)
        EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(found);
    EXPECT_FALSE(processor.phaseShifts(greyView(values, 40, 30), greyView(values, 40, 30), {QRect(30, 0, 20, 30)}, 1080).has_value());
    EXPECT_FALSE(PixelView::of(image).region(QRect(30, 0, 20, 30)).data);
}

TEST(ModuleImageProcessor, PhaseShiftsFindTheMovementOfEachRegion)
{
    const OpenCvImageProcessor processor;
    std::vector<float> before = stripes(48, 200, 0), after = stripes(48, 200, 23);
    const QList<QRect> regions {QRect(0, 0, 48, 200), QRect(8, 0, 32, 200), QRect(0, 40, 48, 120), QRect(0, 0, 48, 6)};
    const auto shifts = processor.phaseShifts(greyView(before, 48, 200), greyView(after, 48, 200), regions, 1080);
    ASSERT_TRUE(shifts.has_value()) << shifts.error().description().toStdString();
    ASSERT_EQ(shifts->size(), regions.size());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(shifts->at(i).has_value());
        EXPECT_NEAR(std::abs(shifts->at(i)->y), 23, 0.5);
        EXPECT_NEAR(shifts->at(i)->x, 0, 0.5);
        EXPECT_GT(shifts->at(i)->response, 0.04);
    }
    // Too few rows to measure.
    EXPECT_FALSE(shifts->at(3).has_value());
}
