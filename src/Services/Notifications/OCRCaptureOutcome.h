#pragma once

#include <QString>

// How one text-recognition capture ended.
struct OCRCaptureOutcome {
    enum class Kind { copied, failed, noText, qrTextOnlyUnsupported };

    Kind kind = Kind::noText;
    QString text;  // copied: the recognised text; failed: the error's description; else empty

    static OCRCaptureOutcome copied(QString recognised) { return {Kind::copied, std::move(recognised)}; }
    static OCRCaptureOutcome failed(QString description) { return {Kind::failed, std::move(description)}; }
    static OCRCaptureOutcome noText() { return {Kind::noText, {}}; }
    static OCRCaptureOutcome qrTextOnlyUnsupported() { return {Kind::qrTextOnlyUnsupported, {}}; }
};
