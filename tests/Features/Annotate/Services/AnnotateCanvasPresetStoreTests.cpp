#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Platform/Core/UserDefaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using ErrorKind = AnnotateCanvasPresetStoreError::Kind;

namespace {

AnnotateCanvasPreset preset(const QString& name, double padding = 12)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    AnnotateCanvasPreset p {QUuid::createUuid(), name, {}, now, now};
    p.payload.padding = padding;
    return p;
}

QStringList names(const QList<AnnotateCanvasPreset>& presets)
{
    QStringList result;
    for (const auto& p : presets)
        result << p.name;
    return result;
}

// A settings file in a temporary folder whose writes can be made to fail.
struct SettingsFile {
    QTemporaryDir folder;
    bool writable = true;
    QString path() const { return folder.filePath(u"defaults.json"_s); }
    std::unique_ptr<UserDefaults> open()
    {
        return std::make_unique<UserDefaults>(path(), [this](const QString& file, const QByteArray& contents) {
            if (!writable)
                return std::expected<void, QString>(std::unexpected(u"No space left on device"_s));
            return UserDefaults::writeAtomically(file, contents);
        });
    }
};

} // namespace

// Two stores (two windows) over one settings file: each change is merged into the list as stored
// at that moment, so neither drops the other's presets, and the file holds the merged list.
TEST(AnnotateCanvasPresetStore, StoresOverOneSettingsFileMergeEachChangeIntoTheStoredList)
{
    SettingsFile settings;
    const auto defaults = settings.open();
    AnnotateCanvasPresetStore first(*defaults, [](const QString&) {});
    AnnotateCanvasPresetStore second(*defaults, [](const QString&) {});

    const auto a = preset(u"A"_s), b = preset(u"B"_s);
    ASSERT_TRUE(first.storeFirst(a));
    const auto afterB = second.storeFirst(b);
    ASSERT_TRUE(afterB);
    EXPECT_EQ(names(*afterB), (QStringList {u"B"_s, u"A"_s}));

    auto changedA = a;
    changedA.payload.padding = 30;
    EXPECT_EQ(names(*first.storeFirst(changedA)), (QStringList {u"A"_s, u"B"_s}));
    ASSERT_TRUE(second.saveDefaultPresetId(a.id));
    EXPECT_EQ(names(*second.remove(b.id)), QStringList {u"A"_s});
    // Removing what is not stored writes nothing and answers the stored list.
    EXPECT_EQ(names(*first.remove(QUuid::createUuid())), QStringList {u"A"_s});

    // What a later run reads from the file: the merged list and the default, in the same keys.
    UserDefaults reopened(settings.path());
    AnnotateCanvasPresetStore later(reopened);
    EXPECT_EQ(later.loadPresets(), QList {changedA});
    EXPECT_EQ(later.loadDefaultPresetId(later.loadPresets()), a.id);
    EXPECT_TRUE(reopened.data(AnnotateCanvasPresetStore::presetsKey).has_value());
}

TEST(AnnotateCanvasPresetStore, AFailedWriteIsAnErrorWithTheReason)
{
    SettingsFile settings;
    const auto defaults = settings.open();
    QStringList lines;
    AnnotateCanvasPresetStore store(*defaults, [&](const QString& line) { lines << line; });
    const auto a = preset(u"A"_s);
    ASSERT_TRUE(store.storeFirst(a));
    ASSERT_TRUE(store.saveDefaultPresetId(a.id));

    settings.writable = false;
    const auto errorOf = [](const auto& result) { return result ? AnnotateCanvasPresetStoreError {} : result.error(); };
    const AnnotateCanvasPresetStoreError results[] = {
        errorOf(store.storeFirst(preset(u"B"_s))),
        errorOf(store.remove(a.id)),
        errorOf(store.saveDefaultPresetId(QUuid::createUuid())),
        errorOf(store.clearDefaultPresetId()),
    };
    for (const AnnotateCanvasPresetStoreError& error : results) {
        EXPECT_EQ(error.kind, ErrorKind::writeFailed);
        EXPECT_EQ(error.reason, u"No space left on device"_s);
        EXPECT_TRUE(error.description().contains(u"No space left on device"_s)) << error.description();
    }
    EXPECT_TRUE(lines.isEmpty());

    // The file still holds the last list that was written.
    settings.writable = true;
    UserDefaults reopened(settings.path());
    EXPECT_EQ(AnnotateCanvasPresetStore(reopened).loadPresets(), QList {a});
}

// A list that was not written leaves the default id alone, in this run and in the file that a
// later write of any other setting produces.
TEST(AnnotateCanvasPresetStore, AListThatWasNotWrittenKeepsTheDefaultId)
{
    SettingsFile settings;
    const auto defaults = settings.open();
    AnnotateCanvasPresetStore store(*defaults, [](const QString&) {});
    const auto a = preset(u"A"_s);
    ASSERT_TRUE(store.storeFirst(a));
    ASSERT_TRUE(store.saveDefaultPresetId(a.id));
    const std::optional<QString> storedId = defaults->string(AnnotateCanvasPresetStore::defaultPresetIdKey);
    ASSERT_TRUE(storedId.has_value());

    settings.writable = false;
    const auto removed = store.remove(a.id);
    ASSERT_FALSE(removed);
    EXPECT_EQ(removed.error().kind, ErrorKind::writeFailed);
    const auto saved = store.savePresets({});
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().kind, ErrorKind::writeFailed);
    EXPECT_EQ(defaults->string(AnnotateCanvasPresetStore::defaultPresetIdKey), storedId);

    settings.writable = true;
    ASSERT_TRUE(defaults->set(u"unrelated.setting"_s, 1));
    UserDefaults reopened(settings.path());
    EXPECT_EQ(reopened.string(AnnotateCanvasPresetStore::defaultPresetIdKey), storedId);
}

TEST(AnnotateCanvasPresetStore, AListThatCannotBeEncodedLeavesTheStoredListAlone)
{
    SettingsFile settings;
    const auto defaults = settings.open();
    QStringList lines;
    AnnotateCanvasPresetStore store(*defaults, [&](const QString& line) { lines << line; });
    const auto a = preset(u"A"_s);
    ASSERT_TRUE(store.storeFirst(a));

    const auto written = store.storeFirst(preset(u"Broken"_s, std::nan("")));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().kind, ErrorKind::encodingFailed);
    EXPECT_FALSE(written.error().description().isEmpty());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(u"Failed to save annotate canvas presets: "_s));
    EXPECT_EQ(store.loadPresets(), QList {a});
}

// Editors with stores of their own over one settings file, one of them failing to write.
TEST(AnnotateCanvasPresetStore, EditorsReportAPresetChangeThatWasNotStored)
{
    using Result = AnnotateState::CanvasPresetMutationResult;
    SettingsFile settings;
    const auto defaults = settings.open();
    AnnotateStateFixture f;
    AnnotateCanvasPresetStore firstStore(*defaults, [](const QString&) {});
    AnnotateCanvasPresetStore secondStore(*defaults, [](const QString&) {});
    const AnnotateState::OpeningImage opening {.image = AnnotateStateFixture::image(20, 20)};
    AnnotateState first(f.dependencies(firstStore), opening, false);
    AnnotateState second(f.dependencies(secondStore), opening, false);
    QSignalSpy reported(&first, &AnnotateState::canvasPresetsNotStored);

    first.setPadding(10);
    ASSERT_EQ(first.saveCurrentCanvasAsPreset(u"One"_s), Result::success);
    second.setPadding(20);
    ASSERT_EQ(second.saveCurrentCanvasAsPreset(u"Two"_s), Result::success);
    const QUuid two = second.canvasPresets().front().id;
    // The first editor's list is older: a default it no longer finds in the store is not set.
    ASSERT_TRUE(second.deleteCanvasPreset(two));
    first.setDefaultCanvasPreset(two);
    EXPECT_EQ(first.defaultCanvasPresetId(), std::nullopt);
    EXPECT_EQ(names(first.canvasPresets()), QStringList {u"One"_s});

    settings.writable = false;
    const auto expectReported = [&](const char* step) {
        ASSERT_EQ(reported.size(), 1) << step;
        EXPECT_TRUE(reported.takeFirst().at(0).toString().contains(u"No space left on device"_s)) << step;
    };
    first.setPadding(30);
    EXPECT_EQ(first.saveCurrentCanvasAsPreset(u"Three"_s), Result::writeFailed);
    expectReported("save");
    first.setPadding(31);
    EXPECT_EQ(first.updateSelectedCanvasPreset(), Result::writeFailed);
    expectReported("update");
    first.toggleDefaultCanvasPreset(first.canvasPresets().front().id);
    expectReported("default");
    EXPECT_TRUE(first.deleteCanvasPreset(first.canvasPresets().back().id));
    expectReported("delete");
    EXPECT_TRUE(f.logger.lines().join(u'\n').contains(u"Canvas presets could not be stored"_s));
}
