#include "Features/Annotate/Services/GaussianBlur.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

namespace {

// A hard-edged picture: a bright square and a line on a dark ground.
cv::Mat edges()
{
    cv::Mat image(240, 320, CV_8UC4, cv::Scalar(20, 30, 40, 255));
    cv::rectangle(image, cv::Rect(80, 60, 120, 100), cv::Scalar(240, 220, 200, 255), cv::FILLED);
    cv::line(image, cv::Point(0, 200), cv::Point(319, 180), cv::Scalar(0, 0, 255, 255), 3);
    return image;
}

double largestDifference(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat difference;
    cv::absdiff(a, b, difference);
    double largest = 0;
    cv::minMaxLoc(difference.reshape(1), nullptr, &largest);
    return largest;
}

TEST(GaussianBlur, StaysCloseToTheExactKernelAtEverySize)
{
    const cv::Mat source = edges();
    for (double sigma : {0.8, 2.5, 3.0, 7.5, 24.0}) {
        SCOPED_TRACE(sigma);
        cv::Mat exact, ours;
        cv::GaussianBlur(source, exact, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
        gaussianBlur(source, ours, sigma, cv::BORDER_REPLICATE);
        ASSERT_EQ(ours.size(), source.size());
        ASSERT_EQ(ours.type(), source.type());
        EXPECT_LE(largestDifference(exact, ours), 8);
        EXPECT_LT(cv::norm(exact, ours, cv::NORM_L1) / double(source.total() * 4), 1.0);
    }
}

TEST(GaussianBlur, UniformStaysUniformInPlaceAndZeroCopies)
{
    cv::Mat image(50, 70, CV_8UC4, cv::Scalar(12, 130, 250, 255));
    const cv::Mat before = image.clone();
    gaussianBlur(image, image, 12, cv::BORDER_REPLICATE);
    EXPECT_EQ(largestDifference(image, before), 0);

    cv::Mat copy;
    gaussianBlur(edges(), copy, 0, cv::BORDER_REPLICATE);
    EXPECT_EQ(largestDifference(copy, edges()), 0);
}

} // namespace
