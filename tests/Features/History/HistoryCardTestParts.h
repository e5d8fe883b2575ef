#pragma once

#include "Features/History/HistoryCardContext.h"
#include "Features/History/HistoryFloatingContentState.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/History/HistoryThumbnailGenerator.h"
#include "support/CountingFileAccess.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QThreadPool>
#include <QImage>

using namespace Qt::StringLiterals;

// The record actions a card reaches, recorded.
struct RecordedRecordActions : HistoryRecordActions {
    QList<CaptureHistoryRecord> opened, copied, deleted;
    QList<bool> askedConfirmation;
    void copyToClipboard(const QList<CaptureHistoryRecord>& records) override { copied << records; }
    void openItem(const CaptureHistoryRecord& record) override { opened << record; }
    int deleteRecords(const QList<CaptureHistoryRecord>& records, bool asksConfirmation) override
    {
        deleted << records;
        askedConfirmation << asksConfirmation;
        return int(records.size());
    }
};

// A card context over real parts in a temporary home: the manager, a thumbnail cache of its own,
// a notification centre of its own; the record actions and context menus recorded.
struct CardParts {
    TempHome home;
    TestLogger log;
    UserDefaults defaults{QString()};
    FeatureAvailability availability{log, [](const QString&) {}};
    HistoryFloatingManager manager{defaults, availability, log.logger()};
    HistoryThumbnailGenerator thumbnails{home.path() + u"/HistoryThumbnails"_s, log};
    RecordedRecordActions actions;
    CountingFileAccess fileAccess;
    NotificationCenter notifications;
    QList<QUuid> menus;

    // File checks still running land before the parts go.
    ~CardParts()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
    HistoryCardContext context{{.manager = manager,
                                .thumbnails = thumbnails,
                                .actions = actions,
                                .fileAccess = fileAccess,
                                .notifications = notifications,
                                .logger = log.logger(),
                                .showContextMenu = [this](const CaptureHistoryRecord& r, QPoint, QWidget*) { menus << r.id; }}};

    // A screenshot record over a real 320 × 200 PNG of one colour.
    CaptureHistoryRecord screenshot(const QString& name = u"Shot 1.png"_s, QColor color = QColor(20, 140, 220))
    {
        const QString path = QDir(home.path()).filePath(name);
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(color);
        image.save(path);
        CaptureHistoryRecord r;
        r.id = QUuid::createUuid();
        r.filePath = path;
        r.fileName = name;
        r.captureType = CaptureHistoryType::dadevoviza;
        r.fileSize = QFileInfo(path).size();
        r.capturedAt = QDateTime::currentDateTimeUtc().addSecs(-300);
        r.width = 320;
        r.height = 200;
        return r;
    }
};
