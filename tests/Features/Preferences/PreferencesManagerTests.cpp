#include "Features/Preferences/PreferencesManager.h"

#include "Platform/Core/UserDefaults.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

const QString kKey = u"afterCaptureActions"_s;

QJsonObject stored(const UserDefaults& d)
{
    return QJsonDocument::fromJson(d.data(kKey).value_or(QByteArray())).object();
}

} // namespace

TEST(AfterCaptureAction, RawValuesAreExact)
{
    for (AfterCaptureAction a : kAfterCaptureActions)
        EXPECT_EQ(afterCaptureActionFromRaw(toRaw(a)), a);
    EXPECT_EQ(toRaw(CaptureType::screenshot), u"dadevoviza");
    EXPECT_EQ(captureTypeFromRaw(u"recording"), CaptureType::recording);
    EXPECT_EQ(captureTypeFromRaw(u"Recording"), std::nullopt);
    EXPECT_EQ(afterCaptureActionFromRaw(u"pin"), std::nullopt);
    EXPECT_EQ(displayName(AfterCaptureAction::openAnnotate), u"Open Annotate Editor"_s);
    EXPECT_EQ(displayName(CaptureType::screenshot), u"Dezavovuru"_s);
}

TEST(PreferencesManager, NothingStoredGivesTheBuiltInMatrixAndWritesNothing)
{
    UserDefaults d({});
    TestLogger log;
    PreferencesManager m(d, log);
    for (CaptureType t : kCaptureTypes) {
        EXPECT_TRUE(m.isActionEnabled(AfterCaptureAction::save, t));
        EXPECT_FALSE(m.isActionEnabled(AfterCaptureAction::showQuickAccess, t));
        EXPECT_FALSE(m.isActionEnabled(AfterCaptureAction::copyFile, t));
        EXPECT_FALSE(m.isActionEnabled(AfterCaptureAction::openAnnotate, t));
    }
    EXPECT_FALSE(d.hasStoredValue(kKey));

    // The first change stores all eight cells, as compact JSON data.
    m.setAction(AfterCaptureAction::copyFile, CaptureType::screenshot, true);
    ASSERT_TRUE(d.data(kKey).has_value());
    EXPECT_FALSE(d.data(kKey)->contains(' '));
    const QJsonObject json = stored(d);
    EXPECT_EQ(json.size(), 4);
    for (const QString& action : json.keys())
        EXPECT_EQ(json[action].toObject().size(), 2) << action.toStdString();
    EXPECT_TRUE(json[u"copyFile"_s][u"dadevoviza"_s].toBool());
}

TEST(PreferencesManager, StoredCellsWinAndMissingCellsTakeDefaults)
{
    const struct {
        const char* name;
        QByteArray json;
        bool saveScreenshot, saveRecording, copyRecording;
        int rows;
    } cases[] = {
        {"save row only", R"({"save":{"dadevoviza":false}})", false, true, false, 1},
        {"unknown action skipped", R"({"pin":{"dadevoviza":true},"copyFile":{"recording":true}})", true, true, true, 1},
        {"unknown type skipped", R"({"save":{"video":false,"recording":false}})", true, false, false, 1},
        {"empty row makes no row", R"({"save":{}})", true, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults d({});
        d.set(kKey, c.json);
        TestLogger log;
        PreferencesManager m(d, log);
        EXPECT_EQ(m.isActionEnabled(AfterCaptureAction::save, CaptureType::screenshot), c.saveScreenshot);
        EXPECT_EQ(m.isActionEnabled(AfterCaptureAction::save, CaptureType::recording), c.saveRecording);
        EXPECT_EQ(m.isActionEnabled(AfterCaptureAction::copyFile, CaptureType::recording), c.copyRecording);
        EXPECT_EQ(int(m.afterCaptureActions().size()), c.rows);
        // Loading never writes.
        EXPECT_EQ(d.data(kKey), c.json);
    }
}

TEST(PreferencesManager, ChangeStoresExactlyTheCellsPresent)
{
    UserDefaults d({});
    d.set(kKey, QByteArray(R"({"save":{"dadevoviza":false}})"));
    TestLogger log;
    PreferencesManager m(d, log);
    m.setAction(AfterCaptureAction::copyFile, CaptureType::recording, true);
    const QJsonObject json = stored(d);
    EXPECT_EQ(json, QJsonDocument::fromJson(R"({"save":{"dadevoviza":false},"copyFile":{"recording":true}})").object());
    // A new manager over the same store reads the same matrix back.
    PreferencesManager again(d, log);
    EXPECT_FALSE(again.isActionEnabled(AfterCaptureAction::save, CaptureType::screenshot));
    EXPECT_TRUE(again.isActionEnabled(AfterCaptureAction::copyFile, CaptureType::recording));
}

TEST(PreferencesManager, UndecodableDataFallsBackToDefaultsAndStaysStored)
{
    const QByteArray cases[] = {
        R"({"save":{"dadevoviza":1}})",
        R"({"save":{"dadevoviza":null}})",
        R"({"save":true})",
        R"([1,2])",
        "not json",
    };
    for (const QByteArray& json : cases) {
        SCOPED_TRACE(json.constData());
        UserDefaults d({});
        d.set(kKey, json);
        TestLogger log;
        PreferencesManager m(d, log);
        EXPECT_TRUE(m.isActionEnabled(AfterCaptureAction::save, CaptureType::screenshot));
        EXPECT_EQ(int(m.afterCaptureActions().size()), 4);
        EXPECT_EQ(d.data(kKey), json);
    }
    // A value that is not data counts as nothing stored.
    UserDefaults d({});
    d.set(kKey, u"{\"save\":{\"dadevoviza\":false}}"_s);
    TestLogger log;
    EXPECT_TRUE(PreferencesManager(d, log).isActionEnabled(AfterCaptureAction::save, CaptureType::screenshot));
}

TEST(PreferencesManager, LogsWhatItSkipsRejectsAndChanges)
{
    TestLogger log;
    auto linesWith = [&log](const QString& text) {
        QStringList out;
        for (const QString& line : log.lines())
            if (line.contains(text))
                out << line;
        return out;
    };
    {
        UserDefaults d({});
        d.set(kKey, QByteArray(R"({"pin":{"dadevoviza":true},"save":{"video":true,"recording":false}})"));
        PreferencesManager m(d, log);
        m.setAction(AfterCaptureAction::save, CaptureType::recording, false);
    }
    {
        UserDefaults d({});
        d.set(kKey, QByteArray(R"({"save":{"dadevoviza":1}})"));
        PreferencesManager m(d, log);
    }
    const QStringList action = linesWith(u"Unknown after-capture action ignored"_s);
    ASSERT_EQ(action.size(), 1);
    EXPECT_TRUE(action[0].contains(u"[WRN][PREFERENCES]"_s));
    EXPECT_TRUE(action[0].endsWith(u"{action=pin}"_s)) << action[0];
    EXPECT_EQ(linesWith(u"Unknown after-capture capture type ignored {captureType=video}"_s).size(), 1);
    EXPECT_EQ(linesWith(u"After-capture actions loaded {actionCount=1}"_s).size(), 1);
    const QStringList changed = linesWith(u"After-capture action changed"_s);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_TRUE(changed[0].endsWith(u"{action=save, captureType=recording, enabled=false}"_s)) << changed[0];
    const QStringList failed = linesWith(u"Failed to decode after-capture actions; using defaults"_s);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].contains(u"[ERR][PREFERENCES]"_s));
    EXPECT_TRUE(failed[0].contains(u"dataBytes=25"_s)) << failed[0];
    EXPECT_EQ(linesWith(u"After-capture action defaults initialized"_s).size(), 1);
}
