#pragma once

#include <QImage>
#include <QString>

// How a stitched image of a scrolled region stands against the page it was taken from.
//
// The stitched image should be a run of consecutive truth rows. Walking down it, each row is
//   matched   when it equals the truth row after the last placed one, or starts a run of rows
//             that continues the page further down (a jump over rows, which count as missing);
//   extra     when it starts (or continues) a run that repeats truth rows placed before
//             (a band stitched twice);
//   misplaced when it equals no truth row there, or only as a stray row that starts no run.
// missingRows counts truth rows between the first and the last matched one that never appear.
struct StitchComparison {
    int matchedRows = 0;
    int misplacedRows = 0;
    int missingRows = 0;
    int extraRows = 0;
    // The truth row of the first stitched row that could be placed; -1 when none could.
    int firstOffset = -1;

    bool exact() const { return misplacedRows == 0 && missingRows == 0 && extraRows == 0 && matchedRows > 0; }
    QString describe() const;
};

// Compares `stitched` with `truth`: the stitched columns are truth columns [columnsFrom,
// columnsFrom + stitched.width()); two rows are equal when no channel of any pixel differs by
// more than `tolerance` (alpha is ignored). Columns out of the truth's width place no row.
StitchComparison compareStitched(const QImage& stitched, const QImage& truth, int columnsFrom, int tolerance);
