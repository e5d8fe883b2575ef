#pragma once

// What a recording session records: a dragged region or a picked application window.
enum class RecordingCaptureMode { area, application };
