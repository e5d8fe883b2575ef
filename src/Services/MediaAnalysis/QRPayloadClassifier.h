#pragma once

#include "Services/MediaAnalysis/QRPayloadClassification.h"

#include <QString>

namespace QRPayloadClassifier {
// Classifies the payload, trimmed of white space and line breaks, as an RFC 3986 URL: http and
// https give webURL, any other scheme urlScheme, text that is no URL or has no scheme plainText.
QRPayloadClassification classify(const QString& payload);
}
