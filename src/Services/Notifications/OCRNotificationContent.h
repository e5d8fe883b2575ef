#pragma once

#include "Services/Notifications/OCRCaptureOutcome.h"

#include <QString>

// The title and body of the system notification that follows a text-recognition capture.
namespace OCRNotificationContent {

inline constexpr int previewLimit = 200;

QString title(const OCRCaptureOutcome& outcome);
// A copied text's preview; a failure's own description is not shown.
QString body(const OCRCaptureOutcome& outcome);

// `text` on one line: its lines (split at every Unicode line break, empty ones dropped, none
// trimmed) joined by one blank. Longer than `limit` user-perceived characters: the first `limit`,
// trailing whitespace removed, then "…". Empty when `limit` is below 1.
QString preview(const QString& text, int limit);

} // namespace OCRNotificationContent
