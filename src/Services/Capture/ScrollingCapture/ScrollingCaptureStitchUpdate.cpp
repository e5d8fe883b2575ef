#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitchUpdate.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<ScrollingCaptureAlignmentPath, QStringView>, 8> kPaths{{
    {ScrollingCaptureAlignmentPath::initialFrame, u"initial-frame"},
    {ScrollingCaptureAlignmentPath::fastGuided, u"fast-guided"},
    {ScrollingCaptureAlignmentPath::guidedVision, u"guided-vision"},
    {ScrollingCaptureAlignmentPath::recoveryVision, u"recovery-vision"},
    {ScrollingCaptureAlignmentPath::noMovement, u"no-movement"},
    {ScrollingCaptureAlignmentPath::duplicateBoundary, u"duplicate-boundary"},
    {ScrollingCaptureAlignmentPath::alignmentFailed, u"alignment-failed"},
    {ScrollingCaptureAlignmentPath::heightLimit, u"height-limit"},
}};

}  // namespace

QStringView toRaw(ScrollingCaptureAlignmentPath path)
{
    for (const auto& [value, raw] : kPaths)
        if (value == path)
            return raw;
    return {};
}

std::optional<ScrollingCaptureAlignmentPath> scrollingCaptureAlignmentPathFromRaw(QStringView raw)
{
    for (const auto& [value, name] : kPaths)
        if (name == raw)
            return value;
    return std::nullopt;
}
