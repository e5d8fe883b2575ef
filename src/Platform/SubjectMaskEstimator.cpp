#include "Platform/SubjectMaskEstimator.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Fewer probable-foreground pixels than this cannot seed GrabCut's colour models.
constexpr int kMinimumSubjectSeeds = 16;
// The border band, as a share of the working copy's shorter side.
constexpr double kBorderBandRatio = 0.02;
// How far from the border colour a pixel may lie and still count as probable background: the
// spread of the border itself plus a margin, within these bounds.
constexpr float kToleranceMargin = 12.0f;
constexpr float kMinimumTolerance = 24.0f;
constexpr float kMaximumTolerance = 96.0f;

bool inBand(int x, int y, int width, int height, int band)
{
    return x < band || y < band || x >= width - band || y >= height - band;
}

float colourDistance(const cv::Vec3b& a, const cv::Vec3b& b)
{
    const float dr = float(a[0]) - float(b[0]), dg = float(a[1]) - float(b[1]), db = float(a[2]) - float(b[2]);
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// The per-channel median of the border band: the background's colour when the subject does not
// fill the border.
cv::Vec3b borderColour(const cv::Mat& rgb, int band)
{
    std::array<std::vector<uchar>, 3> channels;
    for (int y = 0; y < rgb.rows; ++y) {
        const auto* row = rgb.ptr<cv::Vec3b>(y);
        for (int x = 0; x < rgb.cols; ++x) {
            if (!inBand(x, y, rgb.cols, rgb.rows, band))
                continue;
            for (int c = 0; c < 3; ++c)
                channels[size_t(c)].push_back(row[x][c]);
        }
    }
    cv::Vec3b median;
    for (int c = 0; c < 3; ++c) {
        auto& values = channels[size_t(c)];
        const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        median[c] = *middle;
    }
    return median;
}

// The 90th percentile of the band's distances to its own colour, widened by the margin.
float backgroundTolerance(const cv::Mat& rgb, int band, const cv::Vec3b& background)
{
    std::vector<float> distances;
    for (int y = 0; y < rgb.rows; ++y) {
        const auto* row = rgb.ptr<cv::Vec3b>(y);
        for (int x = 0; x < rgb.cols; ++x) {
            if (inBand(x, y, rgb.cols, rgb.rows, band))
                distances.push_back(colourDistance(row[x], background));
        }
    }
    const auto at = distances.begin() + std::ptrdiff_t(distances.size() * 9 / 10);
    std::nth_element(distances.begin(), at, distances.end());
    return std::clamp(*at + kToleranceMargin, kMinimumTolerance, kMaximumTolerance);
}

} // namespace

QString SubjectMaskError::description() const
{
    return u"The foreground subject could not be estimated: %1"_s.arg(detail);
}

std::expected<QImage, SubjectMaskError> GrabCutSubjectMaskEstimator::subjectMask(const QImage& image) const
{
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return std::unexpected(SubjectMaskError{u"the image has no pixels"_s});
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QImage mask(image.size(), QImage::Format_Grayscale8);
    if (rgb.isNull() || mask.isNull())
        return std::unexpected(SubjectMaskError{u"out of memory"_s});
    mask.fill(0);

    try {
        const int width = rgb.width(), height = rgb.height();
        const cv::Mat full(height, width, CV_8UC3, const_cast<uchar*>(rgb.constBits()), size_t(rgb.bytesPerLine()));
        const double scale = std::min(1.0, double(workingSide) / double(std::max(width, height)));
        cv::Mat working = full;
        if (scale < 1.0) {
            const cv::Size size(std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale))));
            cv::resize(full, working, size, 0, 0, cv::INTER_AREA);
        }

        const int w = working.cols, h = working.rows;
        const int band = std::max(1, int(std::lround(std::min(w, h) * kBorderBandRatio)));
        if (w <= 2 * band || h <= 2 * band)
            return mask;
        const cv::Vec3b background = borderColour(working, band);
        const float tolerance = backgroundTolerance(working, band, background);

        cv::Mat labels(h, w, CV_8U, cv::Scalar(cv::GC_PR_BGD));
        int seeds = 0;
        for (int y = band; y < h - band; ++y) {
            const auto* row = working.ptr<cv::Vec3b>(y);
            auto* label = labels.ptr<uchar>(y);
            for (int x = band; x < w - band; ++x) {
                if (colourDistance(row[x], background) > tolerance) {
                    label[x] = cv::GC_PR_FGD;
                    ++seeds;
                }
            }
        }
        if (seeds < kMinimumSubjectSeeds)
            return mask;

        // GrabCut seeds its colour models with k-means from the thread's generator; a fixed start
        // gives the same mask for the same image on whichever pool thread it runs.
        cv::theRNG().state = 0x9e3779b97f4a7c15ULL;
        cv::Mat backgroundModel, foregroundModel;
        cv::grabCut(working, labels, cv::Rect(), backgroundModel, foregroundModel, iterations, cv::GC_INIT_WITH_MASK);
        cv::Mat subject = (labels == cv::GC_FGD) | (labels == cv::GC_PR_FGD);
        // Single stray pixels are noise of the colour models, not subject.
        cv::morphologyEx(subject, subject, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)));
        if (cv::countNonZero(subject) == 0)
            return mask;

        cv::Mat out(height, width, CV_8U, mask.bits(), size_t(mask.bytesPerLine()));
        if (scale < 1.0)
            cv::resize(subject, out, out.size(), 0, 0, cv::INTER_LINEAR);
        else
            subject.copyTo(out);
        // Feathered edge: about one working pixel wide, at least one full-size pixel.
        cv::GaussianBlur(out, out, cv::Size(0, 0), std::max(1.0, 0.75 / scale));
        if (out.data != mask.bits())
            return std::unexpected(SubjectMaskError{u"the mask buffer moved"_s});
    } catch (const cv::Exception& error) {
        return std::unexpected(SubjectMaskError{QString::fromStdString(error.msg)});
    } catch (const std::bad_alloc&) {
        return std::unexpected(SubjectMaskError{u"out of memory"_s});
    }
    return mask;
}
