#pragma once

#include <QList>

// The pointer track of a recording as the automatic camera reads it. Times are seconds since the recording
// started, pauses left out; positions are fractions of the captured area, 0 at its left edge and at the edge
// that `coordinateSpace` names.
struct AutoFocusCursorTrack {
    enum class CoordinateSpace { bottomLeftNormalized, topLeftNormalized };

    struct Sample {
        double time = 0;
        double normalizedX = 0;
        double normalizedY = 0;
        bool isInsideCapture = false;
    };

    CoordinateSpace coordinateSpace = CoordinateSpace::topLeftNormalized;
    int samplesPerSecond = 0; // the pointer sampling rate of the recording
    QList<Sample> samples;
};
