#pragma once

#include "Features/QuickAccess/QuickAccessCardOperations.h"
#include "Features/QuickAccess/QuickAccessCountdownTimer.h"
#include "support/ManualCountdownClock.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowManaging.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Services/Preferences/PreferencesProviding.h"
#include "support/TempHome.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

// Grants every file; the export folder is the test's.
struct OpenFileAccess final : SandboxFileAccessing {
    QString exportFolder;
    QString resolvedExportDirectoryURL() override { return exportFolder; }
    ScopedAccess beginAccessingURL(const QString& path) override { return ScopedAccess(path, path, false, {}); }
};

// Pinned windows that open when `canShow` is set, and what was asked of them.
struct RecordingPinWindows final : QuickAccessPinWindowManaging {
    bool canShow = true;
    QList<QuickAccessItem> shown;
    QList<QUuid> closed;
    int closedAll = 0, suspended = 0, resumed = 0;
    UserClose lastOnClose;

    bool show(const QuickAccessItem& item, UserClose onUserClose) override
    {
        if (!canShow)
            return false;
        shown << item;
        lastOnClose = std::move(onUserClose);
        return true;
    }
    void update(const QuickAccessItem&, const std::optional<QImage>&) override { }
    void close(const QUuid& id) override { closed << id; }
    void closeAll() override { ++closedAll; }
    void suspendAllMouseMonitors() override { ++suspended; }
    void resumeAllMouseMonitors() override { ++resumed; }
};

// A file manager that shows whatever it is asked to.
struct RecordingReveal final : FileManagerReveal {
    QStringList revealed;
    void reveal(const QString& path, Completion done) override
    {
        revealed << path;
        if (done)
            done(true);
    }
};

// No after-capture action switched on.
struct NoAfterCaptureActions final : PreferencesProviding {
    bool isActionEnabled(AfterCaptureAction, CaptureType) const override { return false; }
};

// The real parts behind a quick-access manager's card operations in a temporary home: temporary
// captures and an export folder there and the clipboard, every file granted; pinned windows and
// the file manager recorded; no history or editing sessions.
struct QuickAccessCardParts {
    TempHome home;
    OpenFileAccess access;
    NoAfterCaptureActions preferences;
    TempCaptureManager temp;
    ClipboardTempFiles clipboardFiles{home.path() + QStringLiteral("/Clipboard"), {}};
    ClipboardHelper clipboard;
    RecordingPinWindows pins;
    RecordingReveal reveal;

    QuickAccessCardParts(DiagnosticLogger& logger, UserDefaults& defaults)
        : temp(preferences, access, defaults, home.paths(), logger), clipboard(logger, defaults, access, clipboardFiles)
    {
        access.exportFolder = home.path() + QStringLiteral("/Exports");
    }

    QuickAccessCardOperations::Dependencies dependencies(DiagnosticLogger& logger)
    {
        return {.logger = logger, .tempCaptures = temp, .fileAccess = access, .clipboard = clipboard, .pinWindows = pins,
                .reveal = reveal};
    }
};
