#pragma once

#include "Common/Components/AppToastManager.h"
#include "Features/History/HistoryWindowController.h"
#include "Features/Preferences/Models/PreferencesHistorySettingsModel.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureStorageManager.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/History/HistoryThumbnailGenerator.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"
#include "support/CountingFileAccess.h"
#include "support/DataHomeOverride.h"
#include "support/HistoryRecordNames.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThreadPool>

#include <memory>

using namespace Qt::StringLiterals;

// The pane over real parts in a temporary home: a settings file, the panel's manager, the capture
// folder, a history database, the history's own deletion with its thumbnails, and
// the desktop Trash inside the home. Files named in `untrashable` stay where they are, as a file
// the Trash refuses would.
struct HistoryPane {
    TempHome home;
    DataHomeOverride dataHome{home.path() + u"/.local/share"_s};
    ManualClock clock{QDateTime(QDate(2026, 12, 18), QTime(9, 0))};
    TestLogger log;
    UserDefaults defaults{home.path() + u"/settings.json"_s};
    FeatureAvailability availability{log, [](const QString&) {}};
    DatabaseRegistry registry{home.paths().applicationSupport(), clock};
    CaptureHistoryStore store{registry, defaults, clock, log, CaptureHistoryStore::FileChanges{}, CaptureHistoryStore::Delivery::immediate};
    CaptureStorageManager storage{home.paths().applicationSupport(), log};
    CountingFileAccess fileAccess;
    HistoryThumbnailGenerator thumbnails{home.path() + u"/HistoryThumbnails"_s, log};
    QStringList untrashable;
    QList<std::pair<QString, AppToastStyle>> toasts;
    QStringList shownFolders;
    HistoryWindowController actions{{
        .logger = &log.logger(),
        .fileAccess = &fileAccess,
        .showToast = [this](const QString& m, AppToastStyle s, double) { toasts.append({m, s}); },
        .moveToTrash = [this](const QString& path) { return !untrashable.contains(path) && QFile::moveToTrash(path); },
        .removeRecords = [this](const QList<QUuid>& ids) { store.remove(ids); },
        .deleteThumbnail = [this](const QUuid& id) { thumbnails.deleteThumbnail(id); },
    }};
    std::unique_ptr<HistoryFloatingManager> manager;
    std::unique_ptr<PreferencesHistorySettingsModel> model;

    ~HistoryPane()
    {
        model.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    // The pane as the window makes it, over what is stored now.
    PreferencesHistorySettingsModel& open()
    {
        model.reset();
        manager = std::make_unique<HistoryFloatingManager>(defaults, availability, log.logger());
        model = std::make_unique<PreferencesHistorySettingsModel>(PreferencesHistorySettingsModel::Dependencies{
            .defaults = defaults,
            .manager = *manager,
            .storage = storage,
            .store = store,
            .deleteRecords = [this](const QList<CaptureHistoryRecord>& records) { actions.deleteRecords(records, false); },
            .showFolder = [this](const QString& folder) { shownFolders << folder; },
        });
        return *model;
    }
    // What a fresh process would read from the settings file now.
    QVariant reread(const QString& key) const { return UserDefaults(defaults.file()).value(key); }

    QString capturesFolder() const { return home.paths().applicationSupport() + u"/Captures"_s; }
    CaptureHistoryRecord add(const QString& name, CaptureHistoryType type = CaptureHistoryType::dadevoviza, bool onDisk = true)
    {
        const QString path = capturesFolder() + u"/"_s + name;
        if (onDisk) {
            QDir().mkpath(capturesFolder());
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("capture");
        }
        CaptureHistoryRecord r{QUuid::createUuid(), path, name, type, 7, clock.now(), {}, {}, {}, {}, false};
        store.add(r);
        return r;
    }
    QStringList storedNames() { return sortedRecordNames(store); }
    QStringList trashed() const { return trashedFileNames(home.path() + u"/.local/share"_s); }
    // Waits for the size scan the model started.
    QString settledSize()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return model->storageSizeText() != L10n::PreferencesGeneral::calculating(); }));
        return model->storageSizeText();
    }
};

