// The default screenshot preset picker over the real preset store on a settings file; the
// annotation editor's changes reach it through the settings' change notices.

#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Features/Preferences/Components/PreferencesDadevovizaDefaultPresetPicker.h"
#include "Features/Preferences/Models/PreferencesDadevovizaDefaultPresetPickerModel.h"
#include "Platform/Core/UserDefaults.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using Picker = PreferencesDadevovizaDefaultPresetPickerModel;

namespace {

const QString kDefaultKey = u"annotate.defaultCanvasPresetId.v1"_s;

AnnotateCanvasPreset preset(const QString& name, qint64 updated)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(1'700'000'000 + updated, QTimeZone::utc());
    return AnnotateCanvasPreset{QUuid::createUuid(), name, {}, at, at};
}

struct PickerFixture {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(u"defaults.json"_s)};
    AnnotateCanvasPresetStore store{defaults};

    std::optional<QString> storedDefault() const { return UserDefaults(dir.filePath(u"defaults.json"_s)).string(kDefaultKey); }
};

QStringList names(const Picker& picker)
{
    QStringList out;
    for (const AnnotateCanvasPreset& p : picker.presets())
        out << p.name;
    return out;
}

} // namespace

TEST(PreferencesDadevovizaDefaultPresetPicker, ListsThePresetsNewestFirstAndTheStoredChoice)
{
    const AnnotateCanvasPreset old = preset(u"Old"_s, 0), newest = preset(u"Newest"_s, 200), middle = preset(u"Middle"_s, 100);
    const struct {
        const char* what;
        QList<AnnotateCanvasPreset> presets;
        std::optional<QString> stored;
        QStringList names;
        QString selected;
        std::optional<QString> storedAfter;
    } cases[] = {
        {"no presets", {}, std::nullopt, {}, u""_s, std::nullopt},
        {"three by update time", {old, newest, middle}, std::nullopt, {u"Newest"_s, u"Middle"_s, u"Old"_s}, u""_s, std::nullopt},
        {"a stored choice", {old, newest}, Picker::rawValue(old.id), {u"Newest"_s, u"Old"_s}, Picker::rawValue(old.id),
         Picker::rawValue(old.id)},
        {"a lower-case stored id", {old}, old.id.toString(QUuid::WithoutBraces), {u"Old"_s}, Picker::rawValue(old.id),
         old.id.toString(QUuid::WithoutBraces)},
        {"a stored text that is no UUID", {old}, u"not-a-uuid"_s, {u"Old"_s}, u""_s, std::nullopt},
        {"a stored id of no preset", {old}, Picker::rawValue(QUuid::createUuid()), {u"Old"_s}, u""_s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PickerFixture f;
        ASSERT_TRUE(f.store.savePresets(c.presets));
        if (c.stored)
            f.defaults.set(kDefaultKey, *c.stored);
        PreferencesDadevovizaDefaultPresetPicker view(new Picker(f.defaults, f.store));
        EXPECT_EQ(names(*view.model()), c.names);
        EXPECT_EQ(view.model()->selectedPresetRawValue(), c.selected);
        EXPECT_EQ(f.storedDefault(), c.storedAfter);
        QComboBox* menu = view.menu();
        ASSERT_EQ(menu->count(), c.names.size() + 1);
        EXPECT_EQ(menu->itemText(0), u"None"_s);
        for (qsizetype i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(menu->itemText(int(i) + 1), c.names[i]);
        EXPECT_EQ(menu->currentData().toString(), c.selected);
    }
}

TEST(PreferencesDadevovizaDefaultPresetPicker, AChoiceIsStoredAtOnce)
{
    PickerFixture f;
    const AnnotateCanvasPreset a = preset(u"A"_s, 10), b = preset(u"B"_s, 0);
    ASSERT_TRUE(f.store.savePresets({a, b}));
    PreferencesDadevovizaDefaultPresetPicker view(new Picker(f.defaults, f.store));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QComboBox* menu = view.menu();

    // Picking from the menu as the user does: the id in upper case.
    menu->setCurrentIndex(2);
    emit menu->activated(2);
    EXPECT_EQ(f.storedDefault(), b.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(view.model()->selectedPresetRawValue(), Picker::rawValue(b.id));
    menu->setCurrentIndex(0);
    emit menu->activated(0);
    EXPECT_EQ(f.storedDefault(), std::nullopt);

    // A preset deleted since the list was loaded stores nothing and shows the store's state.
    view.model()->select(Picker::rawValue(a.id));
    const AnnotateCanvasPreset gone = preset(u"Gone"_s, 20);
    view.model()->select(Picker::rawValue(gone.id));
    EXPECT_EQ(f.storedDefault(), Picker::rawValue(a.id));
    EXPECT_EQ(view.model()->selectedPresetRawValue(), Picker::rawValue(a.id));
    view.model()->select(u"garbage"_s);
    EXPECT_EQ(f.storedDefault(), Picker::rawValue(a.id));
    EXPECT_EQ(menu->currentData().toString(), Picker::rawValue(a.id));
}

// The annotation editor writes the same settings; every change notice reloads the picker.
TEST(PreferencesDadevovizaDefaultPresetPicker, FollowsTheEditorsChanges)
{
    PickerFixture f;
    const AnnotateCanvasPreset a = preset(u"A"_s, 0);
    ASSERT_TRUE(f.store.savePresets({a}));
    PreferencesDadevovizaDefaultPresetPicker view(new Picker(f.defaults, f.store));
    QComboBox* menu = view.menu();

    // A preset saved and made the default there.
    const AnnotateCanvasPreset b = preset(u"B"_s, 50);
    ASSERT_TRUE(f.store.storeFirst(b));
    ASSERT_TRUE(f.store.saveDefaultPresetId(b.id));
    EXPECT_EQ(names(*view.model()), (QStringList{u"B"_s, u"A"_s}));
    EXPECT_EQ(menu->count(), 3);
    EXPECT_EQ(menu->currentText(), u"B"_s);

    // The chosen preset deleted there: "None", and the stale id is gone.
    ASSERT_TRUE(f.store.remove(b.id));
    EXPECT_EQ(names(*view.model()), QStringList{u"A"_s});
    EXPECT_EQ(view.model()->selectedPresetRawValue(), u""_s);
    EXPECT_EQ(menu->currentText(), u"None"_s);
    EXPECT_EQ(f.storedDefault(), std::nullopt);

    // An unrelated key changes nothing but still reloads.
    f.defaults.set(u"annotate.canvasPresets.v1"_s, QByteArray("not json"));
    EXPECT_TRUE(view.model()->presets().isEmpty());
    EXPECT_EQ(menu->count(), 1);
}
