#pragma once

#include "Services/MediaAnalysis/QRCodeDetection.h"

#include <QString>

#include <optional>
#include <vector>

namespace OCRQRPayloadComposer {
// One clipboard text of the recognised text and the QR payloads it does not already contain:
// "text\n\nTitle:\nA\nB", the text alone, a lone payload alone, or "Title:\nA\nB" without text.
// None when there is nothing to copy.
std::optional<QString> compose(const std::optional<QString>& recognizedText,
                               const std::vector<QRCodeDetection>& qrDetections, const QString& qrSectionTitle);
}
