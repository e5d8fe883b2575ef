#pragma once

#include <opencv2/core/mat.hpp>

// A Gaussian blur of standard deviation `sigma` pixels (`dst` may be `src`). Small deviations use
// the exact kernel; from 3 pixels up three box blurs of matching variance stand in for it, which
// costs the same whatever the deviation and differs from the exact blur by no more than a level or
// two. `borderType` as OpenCV's (BORDER_REPLICATE, BORDER_CONSTANT, …).
void gaussianBlur(const cv::Mat& src, cv::Mat& dst, double sigma, int borderType);
