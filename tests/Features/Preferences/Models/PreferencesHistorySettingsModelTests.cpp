#include "Features/Preferences/Models/PreferencesHistorySettingsModel.h"

#include "Features/Preferences/Models/HistoryPaneFixture.h"
#include "Services/History/CaptureHistoryRetentionService.h"
#include "Shared/Localization/Texts/CaptureStorage.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Slider = HistorySettingsSlider;
using HistoryModel = PreferencesHistorySettingsModel;

}  // namespace

// With nothing stored the pane shows the readers' own values and writes none of its keys.
TEST(PreferencesHistorySettingsModel, EmptySettingsShowTheReadersDefaults)
{
    HistoryPane pane;
    HistoryModel& m = pane.open();
    EXPECT_TRUE(m.isFloatingPanelEnabled());
    EXPECT_EQ(m.chosenPosition(), HistoryPanelPosition::topCenter);
    EXPECT_EQ(m.defaultFilter(), std::nullopt);
    EXPECT_EQ(m.backgroundStyle(), HistoryBackgroundStyle::hud);
    const struct {
        Slider slider;
        double value;
        QString text;
    } rows[] = {
        {Slider::panelSize, 1.0, u"100%"_s},
        {Slider::maxDisplayedItems, 10, u"10"_s},
        {Slider::retentionDays, 30, u"30"_s},
        {Slider::maxCount, 500, u"500"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.slider));
        EXPECT_DOUBLE_EQ(m.sliderValue(row.slider), row.value);
        EXPECT_EQ(m.valueText(row.slider), row.text);
    }
    EXPECT_EQ(m.retentionDescription(), L10n::PreferencesHistory::deleteAfterDays(30));
    EXPECT_EQ(m.storageSizeText(), L10n::PreferencesGeneral::calculating());
    for (const QString key : {u"history.retentionDays"_s, u"history.maxCount"_s, u"history.backgroundStyle"_s})
        EXPECT_FALSE(pane.defaults.hasStoredValue(key)) << key;
}

// A slider stores only multiples of its step inside its range, in the kind its reader takes: a
// Double scale, integers elsewhere (what the retention sweep reads after a restart).
TEST(PreferencesHistorySettingsModel, SlidersStoreSteppedValuesOfTheirKind)
{
    const struct {
        Slider slider;
        double moved;
        QString key;
        QVariant stored;
        QString text;
    } cases[] = {
        {Slider::panelSize, 0.87, u"history.floating.scale"_s, 0.85, u"85%"_s},
        {Slider::panelSize, 1.124, u"history.floating.scale"_s, 1.1, u"110%"_s},
        {Slider::panelSize, 1.15, u"history.floating.scale"_s, 1.15, u"115%"_s},
        {Slider::panelSize, 0.5, u"history.floating.scale"_s, 0.8, u"80%"_s},
        {Slider::panelSize, 3.0, u"history.floating.scale"_s, 1.4, u"140%"_s},
        {Slider::maxDisplayedItems, 2, u"history.floating.maxDisplayedItems"_s, QVariant::fromValue<qint64>(3), u"3"_s},
        {Slider::maxDisplayedItems, 7.4, u"history.floating.maxDisplayedItems"_s, QVariant::fromValue<qint64>(7), u"7"_s},
        {Slider::maxDisplayedItems, 25, u"history.floating.maxDisplayedItems"_s, QVariant::fromValue<qint64>(20), u"20"_s},
        {Slider::retentionDays, 0.3, u"history.retentionDays"_s, QVariant::fromValue<qint64>(0), u"∞"_s},
        {Slider::retentionDays, 45.5, u"history.retentionDays"_s, QVariant::fromValue<qint64>(46), u"46"_s},
        {Slider::retentionDays, -3, u"history.retentionDays"_s, QVariant::fromValue<qint64>(0), u"∞"_s},
        {Slider::retentionDays, 90.6, u"history.retentionDays"_s, QVariant::fromValue<qint64>(90), u"90"_s},
        {Slider::maxCount, 24, u"history.maxCount"_s, QVariant::fromValue<qint64>(0), u"∞"_s},
        {Slider::maxCount, 25, u"history.maxCount"_s, QVariant::fromValue<qint64>(50), u"50"_s},
        {Slider::maxCount, 137, u"history.maxCount"_s, QVariant::fromValue<qint64>(150), u"150"_s},
        {Slider::maxCount, 1024, u"history.maxCount"_s, QVariant::fromValue<qint64>(1000), u"1000"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(u"%1 moved to %2"_s.arg(c.key).arg(c.moved).toStdString());
        HistoryPane pane;
        HistoryModel& m = pane.open();
        m.moveSlider(c.slider, c.moved);
        const QVariant stored = pane.reread(c.key);
        EXPECT_EQ(stored.typeId(), c.stored.typeId());
        if (c.stored.typeId() == QMetaType::Double)
            EXPECT_NEAR(stored.toDouble(), c.stored.toDouble(), 1e-12);
        else
            EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(m.valueText(c.slider), c.text);
    }
}

TEST(PreferencesHistorySettingsModel, EveryPanelSizePositionShowsAMultipleOfFive)
{
    HistoryPane pane;
    HistoryModel& m = pane.open();
    for (int percent = 80; percent <= 140; ++percent) {
        m.moveSlider(Slider::panelSize, percent / 100.0);
        const long expected = 5 * std::lround(percent / 5.0);
        EXPECT_EQ(m.valueText(Slider::panelSize), u"%1%"_s.arg(expected)) << percent;
    }
    m.moveSlider(Slider::panelSize, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(m.valueText(Slider::panelSize), u"140%"_s);
}

// The age and count as the sweep takes them; a value outside the range stays stored and shown.
TEST(PreferencesHistorySettingsModel, StoredAgesAndCountsShowAsTheSweepReadsThem)
{
    const struct {
        const char* name;
        QVariant stored;
        QString text;
        QString description;
    } cases[] = {
        {"inside the range", QVariant::fromValue<qint64>(7), u"7"_s, L10n::PreferencesHistory::deleteAfterDays(7)},
        {"zero", QVariant::fromValue<qint64>(0), u"∞"_s, L10n::PreferencesHistory::keepForever()},
        {"beyond the range", QVariant::fromValue<qint64>(365), u"365"_s, L10n::PreferencesHistory::deleteAfterDays(365)},
        {"huge", QVariant::fromValue<qint64>(std::numeric_limits<qint64>::max()), u"9223372036854775807"_s,
         L10n::PreferencesHistory::deleteAfterDays(std::numeric_limits<qint64>::max())},
        {"negative", QVariant::fromValue<qint64>(-4), u"∞"_s, L10n::PreferencesHistory::keepForever()},
        {"a floating-point number", 1e300, u"∞"_s, L10n::PreferencesHistory::keepForever()},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), u"∞"_s, L10n::PreferencesHistory::keepForever()},
        {"a text", u"30"_s, u"∞"_s, L10n::PreferencesHistory::keepForever()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryPane pane;
        pane.defaults.set(u"history.retentionDays"_s, c.stored);
        pane.defaults.set(u"history.maxCount"_s, c.stored);
        HistoryModel& m = pane.open();
        EXPECT_EQ(m.valueText(Slider::retentionDays), c.text);
        EXPECT_EQ(m.valueText(Slider::maxCount), c.text);
        EXPECT_EQ(m.retentionDescription(), c.description);
        EXPECT_TRUE(std::isfinite(m.sliderValue(Slider::retentionDays)));
        const QVariant after = pane.defaults.value(u"history.retentionDays"_s);
        EXPECT_EQ(after.typeId(), c.stored.typeId());
    }
}

// A stored scale of any size shows as the manager holds it (one that is not finite as the default),
// without an out-of-range conversion.
TEST(PreferencesHistorySettingsModel, StoredScalesOfAnySizeShowAsThePanelUsesThem)
{
    const struct {
        double stored;
        QString text;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), u"100%"_s}, {std::numeric_limits<double>::infinity(), u"100%"_s},
        {-std::numeric_limits<double>::infinity(), u"100%"_s}, {1e300, u"140%"_s},
        {1.15, u"115%"_s},                                      {1.234, u"123%"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        HistoryPane pane;
        pane.defaults.set(u"history.floating.scale"_s, c.stored);
        EXPECT_EQ(pane.open().valueText(Slider::panelSize), c.text);
    }
}

TEST(PreferencesHistorySettingsModel, MenusAndBackgroundStyleWriteTheirRawValues)
{
    HistoryPane pane;
    pane.defaults.set(u"history.floating.position"_s, u"center"_s);
    pane.defaults.set(u"history.backgroundStyle"_s, u"glass"_s);
    HistoryModel& m = pane.open();
    EXPECT_EQ(m.chosenPosition(), std::nullopt);
    EXPECT_EQ(m.backgroundStyle(), HistoryBackgroundStyle::hud);
    EXPECT_EQ(pane.reread(u"history.backgroundStyle"_s), u"glass"_s);

    m.choosePosition(HistoryPanelPosition::bottomCenter);
    EXPECT_EQ(m.chosenPosition(), HistoryPanelPosition::bottomCenter);
    EXPECT_EQ(pane.reread(u"history.floating.position"_s), u"bottomCenter"_s);

    m.chooseDefaultFilter(CaptureHistoryType::gif);
    EXPECT_EQ(pane.reread(u"history.floating.defaultFilter"_s), u"gif"_s);
    m.chooseDefaultFilter(std::nullopt);
    EXPECT_FALSE(pane.reread(u"history.floating.defaultFilter"_s).isValid());

    m.chooseBackgroundStyle(HistoryBackgroundStyle::solid);
    EXPECT_EQ(pane.reread(u"history.backgroundStyle"_s), u"solid"_s);
    EXPECT_EQ(currentStoredHistoryBackgroundStyle(pane.defaults), HistoryBackgroundStyle::solid);

    m.setFloatingPanelEnabled(false);
    EXPECT_EQ(pane.reread(u"history.floating.enabled"_s), false);
    EXPECT_FALSE(m.isFloatingPanelEnabled());
}

// The pane follows its three keys when another part of the program writes them.
TEST(PreferencesHistorySettingsModel, WritesElsewhereRedrawThePane)
{
    HistoryPane pane;
    HistoryModel& m = pane.open();
    QSignalSpy changed(&m, &HistoryModel::changed);
    pane.defaults.set(u"history.maxCount"_s, QVariant::fromValue<qint64>(50));
    pane.defaults.set(u"history.retentionDays"_s, QVariant::fromValue<qint64>(0));
    pane.defaults.set(u"history.backgroundStyle"_s, u"solid"_s);
    pane.defaults.set(u"unrelated"_s, true);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(m.valueText(Slider::maxCount), u"50"_s);
    EXPECT_EQ(m.retentionDescription(), L10n::PreferencesHistory::keepForever());
    EXPECT_EQ(m.backgroundStyle(), HistoryBackgroundStyle::solid);
}

TEST(PreferencesHistorySettingsModel, StorageRowShowsTheCaptureFolderSize)
{
    {
        SCOPED_TRACE("no folder");
        HistoryPane pane;
        pane.open().appear();
        EXPECT_EQ(pane.settledSize(), L10n::CaptureStorage::empty());
    }
    {
        SCOPED_TRACE("visible files at any depth; hidden ones left out");
        HistoryPane pane;
        const QString relative = QDir(pane.home.path()).relativeFilePath(pane.capturesFolder());
        pane.home.writeFile(relative + u"/a.png"_s, QByteArray(1500, 'a'));
        pane.home.writeFile(relative + u"/2026/b.png"_s, QByteArray(700, 'b'));
        pane.home.writeFile(relative + u"/.hidden"_s, QByteArray(5000, 'h'));
        pane.open().appear();
        EXPECT_EQ(pane.settledSize(), CaptureStorageManager::formattedSize(2200));
    }
    {
        SCOPED_TRACE("a scan that finishes after the pane closed");
        HistoryPane pane;
        pane.open().updateStorageSize();
        pane.model.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
}

TEST(PreferencesHistorySettingsModel, OpenFolderMakesAndShowsTheCaptureFolder)
{
    HistoryPane pane;
    HistoryModel& m = pane.open();
    m.revealStorage();
    EXPECT_EQ(pane.shownFolders, QStringList{pane.capturesFolder()});
    EXPECT_TRUE(QFileInfo(pane.capturesFolder()).isDir());
}

// Clear All: a record leaves only once its file is in the Trash or was gone already; the files
// that stayed are named, with their records, and the size is computed again.
TEST(PreferencesHistorySettingsModel, ClearAllDropsOnlyRecordsWhoseFilesWent)
{
    const struct {
        const char* name;
        QStringList onDisk, missing, stuck;
        QStringList trashed;
        std::optional<HistoryClearKeptAlert> alert;
        std::optional<AppToastStyle> toast;
    } cases[] = {
        {"every file goes", {u"a.png"_s, u"b.mp4"_s}, {u"gone.png"_s}, {}, {u"a.png"_s, u"b.mp4"_s}, std::nullopt,
         AppToastStyle::success},
        {"one file stays", {u"a.png"_s}, {u"gone.png"_s}, {u"<i>stuck&amp;.png"_s}, {u"a.png"_s},
         HistoryClearKeptAlert{L10n::PreferencesHistory::keptCaptures(1), u"<i>stuck&amp;.png"_s}, AppToastStyle::error},
        {"an empty history", {}, {}, {}, {}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryPane pane;
        for (const QString& name : c.onDisk)
            pane.add(name, name.endsWith(u".mp4"_s) ? CaptureHistoryType::video : CaptureHistoryType::dadevoviza);
        for (const QString& name : c.missing)
            pane.add(name, CaptureHistoryType::dadevoviza, false);
        for (const QString& name : c.stuck)
            pane.untrashable << pane.add(name).filePath;
        HistoryModel& m = pane.open();
        QSignalSpy asked(&m, &HistoryModel::clearConfirmationRequested);
        QSignalSpy keptShown(&m, &HistoryModel::keptAlertRequested);

        m.requestClearHistory();
        EXPECT_EQ(asked.count(), 1);
        EXPECT_TRUE(m.isClearConfirmationPresented());
        m.cancelClearHistory();
        EXPECT_FALSE(m.isClearConfirmationPresented());
        EXPECT_EQ(pane.storedNames().size(), c.onDisk.size() + c.missing.size() + c.stuck.size());

        m.requestClearHistory();
        m.performClearHistory();
        EXPECT_FALSE(m.isClearConfirmationPresented());
        QStringList stuck = c.stuck;
        stuck.sort();
        EXPECT_EQ(pane.storedNames(), stuck);
        EXPECT_EQ(pane.trashed(), c.trashed);
        for (const QString& name : c.stuck)
            EXPECT_TRUE(QFileInfo::exists(pane.capturesFolder() + u"/"_s + name));
        EXPECT_EQ(m.keptAlert(), c.alert);
        EXPECT_EQ(keptShown.count(), c.alert ? 1 : 0);
        ASSERT_EQ(pane.toasts.size(), c.toast ? 1 : 0);
        if (c.toast)
            EXPECT_EQ(pane.toasts.front().second, *c.toast);
        const QString size = pane.settledSize();
        EXPECT_EQ(size, c.stuck.isEmpty() ? L10n::CaptureStorage::empty() : CaptureStorageManager::formattedSize(7));
        m.dismissKeptAlert();
        EXPECT_EQ(m.keptAlert(), std::nullopt);
    }
}

TEST(PreferencesHistorySettingsModel, ManyFilesThatStayAreNamedUpToTen)
{
    HistoryPane pane;
    QStringList names;
    for (int i = 0; i < 12; ++i) {
        const QString name = u"stuck-%1.png"_s.arg(i, 2, 10, QChar(u'0'));
        names << name;
        pane.untrashable << pane.add(name).filePath;
    }
    HistoryModel& m = pane.open();
    m.performClearHistory();
    ASSERT_TRUE(m.keptAlert());
    EXPECT_EQ(m.keptAlert()->title, L10n::PreferencesHistory::keptCaptures(12));
    const QStringList lines = m.keptAlert()->message.split(u'\n');
    ASSERT_EQ(lines.size(), HistoryModel::keptNamesShown + 1);
    EXPECT_EQ(lines.last(), u"…"_s);
    for (int i = 0; i < HistoryModel::keptNamesShown; ++i)
        EXPECT_TRUE(names.contains(lines.at(i))) << lines.at(i);
    EXPECT_EQ(pane.storedNames(), names);
}

// Max Stored Items 50 with 60 records: the next start's sweep reads what the pane stored and
// keeps the 50 newest.
TEST(PreferencesHistorySettingsModel, TheNextStartsSweepKeepsTheStoredCount)
{
    HistoryPane pane;
    for (int i = 0; i < 60; ++i) {
        pane.add(u"shot-%1.png"_s.arg(i, 2, 10, QChar(u'0')));
        pane.clock.advance(1000);
    }
    pane.open().moveSlider(Slider::maxCount, 50);
    pane.model.reset();
    // The first run quits as the program does: the rows it queued get their last try first.
    ASSERT_EQ(pane.store.finishQueuedWrites(true), 0);

    UserDefaults defaults(pane.defaults.file());
    DatabaseRegistry registry(pane.home.paths().applicationSupport(), pane.clock);
    CaptureHistoryStore store(registry, defaults, pane.clock, pane.log, CaptureHistoryStore::FileChanges{},
                              CaptureHistoryStore::Delivery::immediate);
    CaptureHistoryRetentionService sweep({
        .store = store,
        .defaults = defaults,
        .logger = pane.log,
        .clock = pane.clock,
        .thumbnailsDirectory = pane.thumbnails.thumbnailsDirectory(),
        .isTempFile = [](const QString&) { return false; },
        .cleanupAnnotationSessions = [](const QSet<QString>&, std::optional<QDateTime>) {},
    });
    sweep.sweep();
    const QList<CaptureHistoryRecord> left = store.readRecords().value_or(QList<CaptureHistoryRecord>{});
    ASSERT_EQ(left.size(), 50);
    EXPECT_EQ(left.front().fileName, u"shot-59.png"_s);
    EXPECT_EQ(left.back().fileName, u"shot-10.png"_s);
}
