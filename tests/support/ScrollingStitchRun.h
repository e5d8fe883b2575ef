#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitcher.h"
#include "support/SyntheticScrollingPage.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

// Stitches frames of a synthetic page at the given scroll offsets with the real stitcher and
// checks the output against the page's rows.
struct ScrollingStitchRun {
    QImage output;
    int appendedFrames = 0;
    int refusedFrames = 0;      // ignoredAlignmentFailed
    int unmovedFrames = 0;      // ignoredNoMovement of a frame that had moved
    int wrongDeltaFrames = 0;   // appended with another shift than the true one
    int misplacedRows = 0;      // output rows that are not the page row they stand for
    int expectedHeight = 0;     // rows the output should have
    int lostTopRows = 0;        // rows of the first frame's content with ink that the stitcher took for a fixed band
    bool reachedHeightLimit = false;
};

struct ScrollingStitchRunOptions {
    bool giveExpectedDelta = false;
    // Above 0: each forward step comes with a hint of the true shift times this (a wheel's guess).
    double hintScale = 0;
    int noise = 0;
    bool blinkingCaret = false;
    int maxOutputHeight = 32768;
    int previewWidth = 300;
};

inline ScrollingStitchRun runScrollingStitch(const SyntheticScrollingPage& page, const std::vector<int>& offsets,
                                             const ScrollingStitchRunOptions& options = {})
{
    const auto& o = page.options();
    ScrollingStitchRun run;
    ScrollingCaptureStitcher stitcher(options.previewWidth);
    const auto frameAt = [&](size_t i) {
        return page.frame(offsets[i], options.noise, options.blinkingCaret && i % 2 == 1, uint32_t(i + 1));
    };
    stitcher.start(frameAt(0));
    int lastAccepted = offsets[0];
    for (size_t i = 1; i < offsets.size(); ++i) {
        const int trueDelta = offsets[i] - lastAccepted;
        std::optional<int> expected;
        if (options.giveExpectedDelta)
            expected = trueDelta;
        else if (options.hintScale > 0 && trueDelta > 0)
            expected = int(std::lround(trueDelta * options.hintScale));
        const auto update = stitcher.append(frameAt(i), options.maxOutputHeight, expected, false, false,
                                            !options.giveExpectedDelta);
        if (!update)
            continue;
        using Kind = ScrollingCaptureStitchOutcome::Kind;
        switch (update->outcome.kind) {
        case Kind::appended:
            ++run.appendedFrames;
            run.wrongDeltaFrames += update->outcome.deltaY != trueDelta;
            lastAccepted = offsets[i];
            break;
        case Kind::reachedHeightLimit:
            run.reachedHeightLimit = true;
            if (update->alignmentDebug && update->alignmentDebug->appendDeltaY)
                lastAccepted = offsets[i];
            break;
        case Kind::ignoredAlignmentFailed:
            ++run.refusedFrames;
            break;
        case Kind::ignoredNoMovement:
            run.unmovedFrames += trueDelta != 0;
            break;
        case Kind::initialized:
            break;
        }
    }
    run.output = stitcher.mergedImage().value_or(QImage()).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    // Output row i is page row start + i: the first frame's content below the stored header.
    const int start = offsets[0] + stitcher.headerHeight() - o.headerHeight;
    const int end = lastAccepted + o.viewportHeight - (stitcher.footerHeight() - o.footerHeight);
    run.expectedHeight = std::min(end - start, options.maxOutputHeight);
    const int columns = o.width - o.scrollBarWidth;
    for (int r = offsets[0]; r < start; ++r) {
        const QRgb* line = reinterpret_cast<const QRgb*>(page.page().constScanLine(r));
        const auto [low, high] = std::minmax_element(line, line + columns, [](QRgb a, QRgb b) { return qGray(a) < qGray(b); });
        run.lostTopRows += qGray(*high) - qGray(*low) > 16;
    }
    for (int y = 0; y < std::max(run.output.height(), run.expectedHeight); ++y) {
        if (y >= run.output.height() || y >= run.expectedHeight || start + y >= page.page().height()) {
            ++run.misplacedRows;
            continue;
        }
        const uchar* got = run.output.constScanLine(y);
        const uchar* want = page.page().constScanLine(start + y);
        for (int x = 0; x < columns * 4; ++x)
            if (std::abs(int(got[x]) - int(want[x])) > options.noise) {
                ++run.misplacedRows;
                break;
            }
    }
    return run;
}

// Saves an output for a look when DZ_STITCH_OUTPUT_DIR names a folder; nothing otherwise.
inline void saveStitchedOutputForReview(const QImage& output, const QString& name)
{
    const QByteArray folder = qgetenv("DZ_STITCH_OUTPUT_DIR");
    if (folder.isEmpty() || output.isNull())
        return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    output.save(QDir(QString::fromLocal8Bit(folder)).filePath(name + QStringLiteral(".png")));
}
