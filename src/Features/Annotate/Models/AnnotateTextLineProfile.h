#pragma once

#include <QList>
#include <QRectF>

// One line of text found in an image, in image points (origin bottom-left, y up).
struct AnnotateTextLine {
    QRectF bounds;  // standardised
    // Ascending x positions within [bounds' minX, maxX]: the two line ends and the left and right
    // edge of every word; duplicates stay.
    QList<double> wordEdges;

    friend bool operator==(const AnnotateTextLine& a, const AnnotateTextLine& b)
    {
        // Exact coordinates: QRectF's own == is fuzzy.
        return a.bounds.x() == b.bounds.x() && a.bounds.y() == b.bounds.y() && a.bounds.width() == b.bounds.width()
            && a.bounds.height() == b.bounds.height() && a.wordEdges == b.wordEdges;
    }
};

// The text lines of one image, from the top of the image downwards (descending vertical centre).
struct AnnotateTextLineProfile {
    QList<AnnotateTextLine> lines;

    static AnnotateTextLineProfile empty() { return {}; }
    bool isEmpty() const { return lines.isEmpty(); }
    friend bool operator==(const AnnotateTextLineProfile&, const AnnotateTextLineProfile&) = default;
};
