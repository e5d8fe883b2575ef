#pragma once

// The process's history: the capture store and the services around it, the floating panel with
// its content and cloud uploads.
void installHistoryWiring();

class QString;

// Tells the user that the capture history cannot be written, as the process's store does.
void showCaptureHistoryWarning(const QString& message);
