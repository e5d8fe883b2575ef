#pragma once

#include "Services/MediaAnalysis/QRPayloadClassification.h"

#include <QRectF>
#include <QString>

// One decoded QR code.
struct QRCodeDetection {
    // The text exactly as decoded (not trimmed); never empty or all white space.
    QString payload;
    // Normalised image coordinates: the unit square, origin at the image's lower-left corner, y up.
    QRectF boundingBox;
    QRPayloadClassification classification;

    bool operator==(const QRCodeDetection&) const = default;
};
