#pragma once

// The floating history panel's root view over a real history store in a temporary home, with
// small stand-in cards and a stand-in panel window of the panel's class name.

#include "Features/History/HistoryCardWidget.h"
#include "Features/History/HistoryFloatingContentState.h"
#include "Features/History/HistoryFloatingContentView.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Platform/Core/Clock.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/History/CaptureHistoryStore.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QMouseEvent>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace history_view_test {

using namespace Qt::StringLiterals;

inline const QDateTime kNow = QDateTime(QDate(2026, 12, 18), QTime(12, 0), QTimeZone::utc());

// A card that only knows its record, its selection and a fixed size; a click taps it.
class TestCard final : public HistoryCardWidget {
public:
    TestCard(const CaptureHistoryRecord& record, double height, QWidget* parent)
        : HistoryCardWidget(parent), m_record(record), m_height(height) {}
    const CaptureHistoryRecord& record() const override { return m_record; }
    void setRecord(const CaptureHistoryRecord& record) override { m_record = record; }
    void setSelected(bool selected) override { isSelected = selected; }
    void setPanelScale(double scale) override { panelScale = scale; }
    void setOnScreen(bool onScreen) override { isOnScreen = onScreen; }
    QSizeF baseSize(double baseWidth) const override { return {baseWidth, m_height}; }
    bool isSelected = false;
    bool isOnScreen = false;
    double panelScale = 1;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { emit tapped(event->modifiers()); }

private:
    CaptureHistoryRecord m_record;
    double m_height;
};

struct RecordingActions final : HistoryRecordActions {
    QList<QList<QString>> copied;
    QList<QString> opened;
    QList<QList<QString>> deleted;
    int deleteAnswer = 0;
    static QList<QString> names(const QList<CaptureHistoryRecord>& records)
    {
        QList<QString> out;
        for (const auto& r : records)
            out << r.fileName;
        return out;
    }
    void copyToClipboard(const QList<CaptureHistoryRecord>& records) override { copied << names(records); }
    void openItem(const CaptureHistoryRecord& record) override { opened << record.fileName; }
    int deleteRecords(const QList<CaptureHistoryRecord>& records, bool) override
    {
        deleted << names(records);
        return deleteAnswer;
    }
};

struct PanelViewFixture {
    TempHome home;
    TestLogger log;
    ManualClock clock{kNow};
    DatabaseRegistry registry{home.paths().applicationSupport(), clock};
    UserDefaults defaults{QString()};
    CaptureHistoryStore store{registry, defaults, clock, log.logger(), CaptureHistoryStore::Delivery::immediate};
    FeatureAvailability availability{log, [](const QString&) {}};
    HistoryFloatingManager manager{defaults, availability, log.logger()};
    NotificationCenter notifications;
    RecordingActions actions;
    int focused = 0;
    bool reduceMotion = false;  // asked at each change
    std::unique_ptr<HistoryFloatingContentView> view;

    // Record n, n seconds old: "capture-n.png"; every third a video.
    CaptureHistoryRecord record(int n, std::optional<CaptureHistoryType> type = {}) const
    {
        CaptureHistoryRecord r;
        r.id = QUuid::createUuidV5(QUuid(), QString::number(n));
        r.fileName = u"capture-%1.png"_s.arg(n);
        r.filePath = home.path() + u"/"_s + r.fileName;
        r.captureType = type.value_or(n % 3 == 2 ? CaptureHistoryType::video : CaptureHistoryType::dadevoviza);
        r.capturedAt = kNow.addSecs(-n);
        return r;
    }
    void addRecords(int count)
    {
        for (int n = 0; n < count; ++n)
            store.add(record(n));
        waitForRecords(count);
    }
    void waitForRecords(int count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return store.records().size() == count; }, 5000)) << count;
    }

    HistoryFloatingContentView::Dependencies dependencies()
    {
        return {.store = &store,
                .actions = &actions,
                .clock = &clock,
                .notifications = &notifications,
                .focusPanel = [this] { ++focused; },
                .compactCard = [](const CaptureHistoryRecord& r, QWidget* parent) -> HistoryCardWidget* {
                    return new TestCard(r, 150, parent);
                },
                .expandedCard = [](const CaptureHistoryRecord& r, QWidget* parent) -> HistoryCardWidget* {
                    return new TestCard(r, 180, parent);
                },
                .emptyState = [](std::optional<CaptureHistoryType>, bool hasSearch, QWidget* parent) {
                    auto* w = new QWidget(parent);
                    w->setObjectName(hasSearch ? u"emptySearch"_s : u"empty"_s);
                    return w;
                },
                .reduceMotion = [this] { return reduceMotion; }};
    }
    HistoryFloatingContentView& makeView(QWidget* parent = nullptr)
    {
        view = std::make_unique<HistoryFloatingContentView>(manager, dependencies(), parent);
        return *view;
    }
};

}  // namespace history_view_test
