#include "App/Wiring/ClipboardWiring.h"

#include "Features/QuickAccess/QuickAccessManager.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/QuickAccess/QuickAccessItem.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QFileInfo>

namespace {

// A file is in use while a quick access card or a history record points at it.
ClipboardTempFiles& clipboardTempFilesInstance()
{
    static ClipboardTempFiles files(TempCaptureManager::shared().tempCaptureDirectory(),
                                    [&history = CaptureHistoryStore::shared()](const QString& path) {
                                        for (const QuickAccessItem& item : QuickAccessManager::shared().items())
                                            if (QFileInfo(item.url).absoluteFilePath() == path)
                                                return true;
                                        return history.hasRecord(path);
                                    });
    return files;
}

ClipboardHelper& clipboardHelperInstance()
{
    static ClipboardHelper helper(DiagnosticLogger::shared(), UserDefaults::shared(), SandboxFileAccessManager::shared(),
                                  ClipboardTempFiles::shared());
    return helper;
}

}  // namespace

void installClipboardWiring()
{
    ProcessWiring<&ClipboardTempFiles::shared>::install(&clipboardTempFilesInstance);
    ProcessWiring<&ClipboardHelper::shared>::install(&clipboardHelperInstance);
}
