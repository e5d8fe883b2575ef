#pragma once

#include "Features/QuickAccess/QuickAccessCardOperations.h"
#include "Features/QuickAccess/QuickAccessCountdownTimer.h"
#include "Features/QuickAccess/QuickAccessPinWindowManaging.h"
#include "Platform/FileManagerReveal.h"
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

// A countdown clock moved by hand; due sleeps end on advance().
class ManualCountdownClock final : public QuickAccessCountdownTimerClock {
public:
    double now() const override { return m_now; }
    std::unique_ptr<QuickAccessCountdownSleep> sleep(double seconds, std::function<void()> done) override
    {
        auto pending = std::make_shared<Pending>(Pending{m_now + (seconds > 0 ? seconds : 0), std::move(done)});
        m_pending.push_back(pending);
        return std::make_unique<Handle>(pending);
    }
    void advance(double seconds)
    {
        m_now += seconds;
        for (const auto& weak : std::vector(m_pending))
            if (auto p = weak.lock(); p && p->done && p->due <= m_now + 1e-9)
                std::exchange(p->done, nullptr)();
    }

private:
    struct Pending {
        double due;
        std::function<void()> done;
    };
    struct Handle final : QuickAccessCountdownSleep {
        explicit Handle(std::shared_ptr<Pending> p) : pending(std::move(p)) {}
        void cancel() override { pending->done = nullptr; }
        std::shared_ptr<Pending> pending;
    };
    double m_now = 0;
    std::vector<std::weak_ptr<Pending>> m_pending;
};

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
