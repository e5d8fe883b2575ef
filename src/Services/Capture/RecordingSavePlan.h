#pragma once

#include <QString>

// Where one recording is written while it runs and where it goes when it is finished.
struct RecordingSavePlan {
    QString finalDirectory;       // the export folder when saving is on for recordings, else the temporary captures folder
    QString processingDirectory;  // the recording's own folder under the processing root
    bool autoSaveEnabled = false;

    bool operator==(const RecordingSavePlan&) const = default;
};
