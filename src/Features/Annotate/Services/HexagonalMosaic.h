#pragma once

namespace cv {
class Mat;
}

// Our hexagonal mosaic: every pixel of `source` (four 8-bit channels) takes the average colour of
// the regular hexagon it falls in. Hexagons stand on a point, `cellScale` pixels across between
// neighbours of a row, with one centred on the lower-left corner of `source` (y up). `target`
// gets the size and type of `source`; it must not share its bytes.
void hexagonalMosaic(const cv::Mat& source, cv::Mat& target, double cellScale);
