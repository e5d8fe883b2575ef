#pragma once

#include <QString>

#include <functional>

class AppToastManager;
class DiagnosticLogger;
class QClipboard;

// Copies a text of an output panel as plain text and confirms with the "Copied to clipboard"
// toast (bottom centre, 1.6 s, compact) once the clipboard holds it; when it does not, the failure
// is logged and an error toast says so (bottom centre, 2.5 s). GUI thread.
namespace CaptureOutputClipboard {

struct Dependencies {
    QClipboard* clipboard = nullptr;
    AppToastManager* toasts = nullptr;
    DiagnosticLogger* logger = nullptr;
};
Dependencies defaultDependencies();

// True when the clipboard took the text.
bool copy(const QString& text);
bool copy(const QString& text, const Dependencies& dependencies);

}  // namespace CaptureOutputClipboard
