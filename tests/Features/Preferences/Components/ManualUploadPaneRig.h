#pragma once

#include "Features/Preferences/Models/PreferencesManualUploadModel.h"
#include "Platform/ClipboardReader.h"
#include "Services/Cloud/ManualCloudUploadService.h"
#include "Services/Cloud/S3rverCloudManager.h"
#include "support/CountingFileAccess.h"
#include "support/TestToasts.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// The upload pane's model over the program's upload service and cloud manager, set up for the
// local S3 server (or, with `configured` false, a custom storage that is not set up).
template <class Cloud>
struct ManualUploadPaneRig {
    Cloud cloud;
    QTemporaryDir temporaryParent;
    TestToasts toasts;
    CountingFileAccess access;
    QtClipboardReader clipboardReader;
    ManualCloudUploadService service {{
        .cloud = *cloud.manager,
        .clipboard = *QGuiApplication::clipboard(),
        .clipboardReader = clipboardReader,
        .toasts = toasts,
        .fileAccess = access,
        .privateFolder = [path = temporaryParent.path()]() -> std::expected<QString, FileWriteError> { return path; },
    }};
    int settingsOpened = 0;
    PreferencesManualUploadModel model {{
        .service = service,
        .cloud = *cloud.manager,
        .clipboard = *QGuiApplication::clipboard(),
        .openCloudSettings = [this] { ++settingsOpened; },
    }};

    // Waits for the batch in flight to end.
    bool settle() { return QTest::qWaitFor([&] { return !service.isUploading(); }, 60000); }
};
