#pragma once

#include "Services/Capture/CaptureError.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <variant>

// The outcome of one capture flow: a saved file, a failure, or the result went to the clipboard
// (the last is set by the capture commands, never by the engine).
class CaptureResult {
public:
    struct CopiedToClipboard {
        bool operator==(const CopiedToClipboard&) const = default;
    };

    static CaptureResult success(QString filePath) { return CaptureResult(std::move(filePath)); }
    static CaptureResult failure(CaptureError error) { return CaptureResult(std::move(error)); }
    static CaptureResult copiedToClipboard() { return CaptureResult(CopiedToClipboard{}); }

    bool isSuccess() const { return std::holds_alternative<QString>(m_value); }
    bool isFailure() const { return std::holds_alternative<CaptureError>(m_value); }
    bool isCopiedToClipboard() const { return std::holds_alternative<CopiedToClipboard>(m_value); }
    // The saved file; null unless a success.
    const QString* filePath() const { return std::get_if<QString>(&m_value); }
    // The error; null unless a failure.
    const CaptureError* error() const { return std::get_if<CaptureError>(&m_value); }

    bool operator==(const CaptureResult&) const = default;

private:
    using Value = std::variant<QString, CaptureError, CopiedToClipboard>;
    explicit CaptureResult(Value value) : m_value(std::move(value)) {}

    Value m_value;
};

// The result of one capture of several displays.
struct MultiDisplayDadevovizaResult {
    // The saved files, in display order.
    QStringList savedURLs;
    // The error of each display that failed, at capture or at save, by display id.
    QHash<uint32_t, CaptureError> failures;
    // Whole milliseconds; 0 when the capture ended early.
    int acquisitionMilliseconds = 0;
    int saveMilliseconds = 0;

    // The first saved file; else one of the failures; else noDisplayFound.
    CaptureResult primaryCaptureResult() const;
};
