#include "Platform/Media/OpenCvImageProcessor.h"

#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <new>

using namespace Qt::StringLiterals;

namespace {

int matType(PixelView::Type type)
{
    switch (type) {
    case PixelView::Type::u8c1:
        return CV_8UC1;
    case PixelView::Type::u8c3:
        return CV_8UC3;
    case PixelView::Type::u8c4:
        return CV_8UC4;
    case PixelView::Type::f32c1:
        return CV_32FC1;
    }
    return CV_8UC4;
}

cv::Mat matOf(const PixelView& view)
{
    if (view.isEmpty())
        return {};
    const int type = matType(view.type);
    if (view.whole.isEmpty() || (view.whole == QSize(view.width, view.height) && view.offset.isNull()))
        return cv::Mat(view.height, view.width, type, view.data, std::size_t(view.stride));
    // A region: the matrix of the whole with the region taken from it, as a region of a matrix is.
    uchar* origin = view.data - view.offset.y() * view.stride - qsizetype(view.offset.x()) * PixelView::pixelBytes(view.type);
    const cv::Mat whole(view.whole.height(), view.whole.width(), type, origin, std::size_t(view.stride));
    return whole(cv::Rect(view.offset.x(), view.offset.y(), view.width, view.height));
}

int borderOf(PixelBorder border)
{
    switch (border) {
    case PixelBorder::constant:
        return cv::BORDER_CONSTANT;
    case PixelBorder::replicate:
        return cv::BORDER_REPLICATE;
    case PixelBorder::mirror:
        return cv::BORDER_REFLECT_101;
    }
    return cv::BORDER_CONSTANT;
}

ImageProcessingError failure(QString detail)
{
    return ImageProcessingError {std::move(detail)};
}

// Runs `work`, turning OpenCV's exceptions into errors.
template <class Work> auto guarded(Work&& work) -> decltype(work())
{
    try {
        return work();
    } catch (const cv::Exception& error) {
        return std::unexpected(failure(QString::fromStdString(error.msg)));
    } catch (const std::bad_alloc&) {
        return std::unexpected(failure(u"out of memory"_s));
    }
}

// Fails unless both views hold pixels and `destination` has the type of `source`.
ImageProcessingResult checked(const PixelView& source, const PixelView& destination)
{
    if (source.isEmpty() || destination.isEmpty())
        return std::unexpected(failure(u"the image has no pixels"_s));
    if (source.type != destination.type)
        return std::unexpected(failure(u"the images differ in pixel type"_s));
    return {};
}

// As `checked`, and fails unless both views have the same size.
ImageProcessingResult checkedSameSize(const PixelView& source, const PixelView& destination)
{
    if (const auto valid = checked(source, destination); !valid)
        return valid;
    if (source.width != destination.width || source.height != destination.height)
        return std::unexpected(failure(u"the images differ in size"_s));
    return {};
}

// Fails when the call put the result elsewhere than into the destination's bytes.
ImageProcessingResult kept(const cv::Mat& result, const PixelView& destination)
{
    if (result.data != destination.data)
        return std::unexpected(failure(u"the destination buffer moved"_s));
    return {};
}

// The windowed crop inside a zero frame twice its height (and DFT-friendly), so that a shift of
// more than half the crop does not wrap round into a small one.
cv::Mat paddedForRegistration(const cv::Mat& grey, const cv::Mat& window)
{
    cv::Mat windowed;
    cv::multiply(grey - cv::mean(grey)[0], window, windowed);
    const int rows = cv::getOptimalDFTSize(grey.rows * 2);
    const int cols = cv::getOptimalDFTSize(grey.cols);
    cv::Mat padded;
    cv::copyMakeBorder(windowed, padded, 0, rows - grey.rows, 0, cols - grey.cols, cv::BORDER_CONSTANT, 0);
    return padded;
}

std::optional<PhaseShift> phaseShift(cv::Mat before, cv::Mat after, int halveAbove)
{
    if (before.rows > halveAbove) {
        cv::resize(before, before, cv::Size(), 0.5, 0.5, cv::INTER_AREA);
        cv::resize(after, after, cv::Size(), 0.5, 0.5, cv::INTER_AREA);
    }
    if (before.cols < 2 || before.rows < 8)
        return std::nullopt;
    cv::Mat window;
    cv::createHanningWindow(window, before.size(), CV_32F);
    PhaseShift result;
    const cv::Point2d shift
        = cv::phaseCorrelate(paddedForRegistration(before, window), paddedForRegistration(after, window), cv::noArray(), &result.response);
    result.x = shift.x;
    result.y = shift.y;
    return result;
}

} // namespace

ImageProcessingResult OpenCvImageProcessor::resize(const PixelView& source, const PixelView& destination, Interpolation interpolation) const
{
    if (const auto valid = checked(source, destination); !valid)
        return valid;
    return guarded([&]() -> ImageProcessingResult {
        cv::Mat to = matOf(destination);
        cv::resize(matOf(source), to, to.size(), 0, 0, interpolation == Interpolation::area ? cv::INTER_AREA : cv::INTER_LINEAR);
        return kept(to, destination);
    });
}

ImageProcessingResult OpenCvImageProcessor::gaussianBlur(
    const PixelView& source, const PixelView& destination, double sigma, PixelBorder border) const
{
    if (const auto valid = checkedSameSize(source, destination); !valid)
        return valid;
    return guarded([&]() -> ImageProcessingResult {
        cv::Mat to = matOf(destination);
        cv::GaussianBlur(matOf(source), to, cv::Size(0, 0), sigma, sigma, borderOf(border));
        return kept(to, destination);
    });
}

ImageProcessingResult OpenCvImageProcessor::boxBlur(
    const PixelView& source, const PixelView& destination, int width, PixelBorder border) const
{
    if (const auto valid = checkedSameSize(source, destination); !valid)
        return valid;
    return guarded([&]() -> ImageProcessingResult {
        cv::Mat to = matOf(destination);
        cv::blur(matOf(source), to, cv::Size(width, width), cv::Point(-1, -1), borderOf(border));
        return kept(to, destination);
    });
}

ImageProcessingResult OpenCvImageProcessor::warpAffine(
    const PixelView& source, const PixelView& destination, const std::array<double, 6>& transform) const
{
    if (const auto valid = checked(source, destination); !valid)
        return valid;
    return guarded([&]() -> ImageProcessingResult {
        cv::Mat to = matOf(destination);
        const cv::Matx23d matrix(transform[0], transform[1], transform[2], transform[3], transform[4], transform[5]);
        cv::warpAffine(matOf(source), to, matrix, to.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        return kept(to, destination);
    });
}

std::expected<QList<std::optional<PhaseShift>>, ImageProcessingError> OpenCvImageProcessor::phaseShifts(
    const PixelView& before, const PixelView& after, const QList<QRect>& regions, int halveAbove) const
{
    if (before.isEmpty() || after.isEmpty() || before.type != PixelView::Type::f32c1 || after.type != PixelView::Type::f32c1)
        return std::unexpected(failure(u"the crops are not grey values"_s));
    if (before.width != after.width || before.height != after.height)
        return std::unexpected(failure(u"the crops differ in size"_s));
    const QRect whole(0, 0, before.width, before.height);
    for (const QRect& region : regions)
        if (region.isEmpty() || !whole.contains(region))
            return std::unexpected(failure(u"a region lies outside the crops"_s));
    return guarded([&]() -> std::expected<QList<std::optional<PhaseShift>>, ImageProcessingError> {
        const cv::Mat first = matOf(before), second = matOf(after);
        QList<std::optional<PhaseShift>> shifts(regions.size());
        const auto measure = [&](qsizetype i) {
            const QRect& r = regions[i];
            const cv::Rect rect(r.x(), r.y(), r.width(), r.height());
            shifts[i] = phaseShift(first(rect).clone(), second(rect).clone(), halveAbove);
        };
        if (regions.size() == 1) {
            measure(0);
            return shifts;
        }
        // The regions are registered side by side on OpenCV's workers; the call returns when all are.
        cv::parallel_for_(cv::Range(0, int(regions.size())), [&](const cv::Range& range) {
            for (int i = range.start; i < range.end; ++i)
                measure(i);
        });
        return shifts;
    });
}

ImageProcessingResult OpenCvImageProcessor::grabCutSubject(
    const PixelView& rgb, const PixelView& labels, int iterations, const PixelView& subject, bool& found) const
{
    found = false;
    if (rgb.isEmpty() || rgb.type != PixelView::Type::u8c3 || labels.type != PixelView::Type::u8c1 || subject.type != PixelView::Type::u8c1
        || labels.width != rgb.width || labels.height != rgb.height || subject.width != rgb.width || subject.height != rgb.height
        || labels.isEmpty() || subject.isEmpty())
        return std::unexpected(failure(u"the image, labels and subject differ in size or type"_s));
    return guarded([&]() -> ImageProcessingResult {
        cv::Mat seeds = matOf(labels).clone();
        // GrabCut seeds its colour models with k-means from the thread's generator; a fixed start
        // gives the same mask for the same image on whichever pool thread it runs.
        cv::theRNG().state = 0x9e3779b97f4a7c15ULL;
        cv::Mat backgroundModel, foregroundModel;
        cv::grabCut(matOf(rgb), seeds, cv::Rect(), backgroundModel, foregroundModel, iterations, cv::GC_INIT_WITH_MASK);
        cv::Mat foreground = (seeds == cv::GC_FGD) | (seeds == cv::GC_PR_FGD);
        // Single stray pixels are noise of the colour models, not subject.
        cv::morphologyEx(foreground, foreground, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)));
        found = cv::countNonZero(foreground) != 0;
        cv::Mat out = matOf(subject);
        foreground.copyTo(out);
        return kept(out, subject);
    });
}
