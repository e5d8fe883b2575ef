#pragma once

class QWidget;

// Self-contained parts of the Capture pane over the program's live services, each built anew
// whenever the pane is shown.
namespace CapturePaneParts {
// The "OCR Model" section: the built-in engine and the custom models, with their sheet.
QWidget* makeOCRModelListView();
// The "Default Preset" row: the canvas preset applied right after each screenshot capture.
QWidget* makeDefaultPresetPicker();
}
