#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitchUpdate.h"

#include "Shared/Extensions/RawValueTable.h"

#include <array>

namespace {

struct AlignmentPathInfo {
    ScrollingCaptureAlignmentPath value;
    QStringView raw;
};
constexpr std::array kPaths{
    AlignmentPathInfo{ScrollingCaptureAlignmentPath::initialFrame, u"initial-frame"},
    AlignmentPathInfo{ScrollingCaptureAlignmentPath::fastGuided, u"fast-guided"},
    AlignmentPathInfo{ScrollingCaptureAlignmentPath::guidedVision, u"guided-vision"},
    AlignmentPathInfo{ScrollingCaptureAlignmentPath::recoveryVision, u"recovery-vision"},
    AlignmentPathInfo{ScrollingCaptureAlignmentPath::noMovement, u"no-movement"},
    AlignmentPathInfo{ScrollingCaptureAlignmentPath::duplicateBoundary, u"duplicate-boundary"},
    AlignmentPathInfo{ScrollingCaptureAlignmentPath::alignmentFailed, u"alignment-failed"},
    AlignmentPathInfo{ScrollingCaptureAlignmentPath::heightLimit, u"height-limit"},
};

}  // namespace

QStringView toRaw(ScrollingCaptureAlignmentPath path)
{
    return RawValueTable::row(kPaths, path).raw;
}

std::optional<ScrollingCaptureAlignmentPath> scrollingCaptureAlignmentPathFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kPaths, raw);
}
