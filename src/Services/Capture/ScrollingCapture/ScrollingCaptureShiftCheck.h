#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureRaster.h"

#include <cstdint>
#include <optional>
#include <vector>

// The full-resolution check of a shift before its rows are appended. Every row of the overlap is
// compared, in column segments, by its brightness sum and first moment, so rows that differ only
// in a few glyphs (the digits of look-alike lines, a time stamp) tell shifts apart where the
// sampled bands of the overlap search do not. A shift is confirmed only when its rows agree and no
// other shift agrees nearly as well, unless the expected step singles it out of a repeating
// pattern. Pure functions; any thread.
namespace ScrollingStitch {

// One frame's rows, summarised per column segment: the matching columns, and apart from them the
// fixed side bands the overlap search leaves out. A band's segments serve only where they agree at
// the shift found (a prefix every line shares, the tens of a line number) and are left out where
// they do not (a sidebar that stays put).
struct RowSignatures {
    int height = 0;
    int columnStart = 0;
    int columnEnd = 0;
    int segmentCount = 0;
    std::vector<int32_t> sums;     // height × segmentCount: brightness sums
    std::vector<int32_t> moments;  // brightness × column offset inside the segment
    std::vector<uint8_t> flat;     // the segment's brightness spread is within noise
    std::vector<uint8_t> inBand;   // per segment: outside [columnStart, columnEnd)
    std::vector<int32_t> sumTolerance;     // per segment
    std::vector<int32_t> momentTolerance;  // per segment

    bool fits(const RowSignatures& other) const
    {
        return height == other.height && columnStart == other.columnStart && columnEnd == other.columnEnd;
    }
};

// Signatures of rows [0, height), over the whole width; [columnStart, columnEnd) are the matching
// columns. Empty when fewer than 8 matching columns are left.
RowSignatures rowSignatures(const RasterImage& image, int columnStart, int columnEnd);

// How many row segments hold more than a flat colour: in the matching columns, or in the side
// bands.
int informativeSegments(const RowSignatures& signatures, bool inBands);

enum class ShiftCheckResult {
    confirmed,   // the shift asked about is the one shift the rows agree with
    found,       // another shift than the one asked about (or none asked) is that one shift
    mismatched,  // no shift makes the rows agree: the content moved past the overlap or changed
    ambiguous,   // several shifts agree (repeating content) and the expected step does not decide
    unreadable,  // too little content in the overlap to tell
};

struct ShiftCheck {
    ShiftCheckResult result = ShiftCheckResult::unreadable;
    int shift = 0;                  // confirmed or found: the shift; else the best one tried
    std::optional<int> rivalShift;  // ambiguous: the other shift that agrees
    double mismatch = 1;            // share of the overlap's rows that disagree at `shift`
};

struct ShiftCheckInput {
    const RowSignatures& previous;
    const RowSignatures& current;
    int top = 0;  // content rows [top, end): the fixed bands left out
    int end = 0;
    std::optional<int> proposedShift;  // the overlap search's answer, rows the content moved up
    std::optional<int> expectedShift;  // magnitude of the step the input asked for
};

ShiftCheck checkShift(const ShiftCheckInput& input);

// The rows of a top or bottom band of `band` rows that stay fixed at the content's `shift`: the
// band ends at the first row that moved with the content and not in place (a look-alike line), and
// keeps rows that change in place but did not move (a caret in a toolbar).
int fixedBandRows(const RowSignatures& previous, const RowSignatures& current, int band, int shift, bool fromTop);

// Share of the content rows [top, end) that differ between the frames where they stand (no
// shift); 0 when no row tells.
double rowsDisagreeingInPlace(const RowSignatures& previous, const RowSignatures& current, int top, int end);

}  // namespace ScrollingStitch
