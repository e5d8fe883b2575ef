#include "Features/Preferences/Models/PreferencesAnnotateSettingsModel.h"

#include "Features/Annotate/Managers/AnnotateDragOutCommit.h"
#include "Features/Annotate/Services/AnnotateQuickPropertiesSyncPreference.h"
#include "Features/Annotate/Services/AnnotateToolPreference.h"
#include "Features/Annotate/Services/CombineSaveAsEditPreference.h"
#include "Platform/Core/UserDefaults.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Switch = AnnotateSettingsSwitch;
using AnnotateModel = PreferencesAnnotateSettingsModel;

// The pane over a real settings file in a temporary home.
struct AnnotatePane {
    TempHome home;
    UserDefaults defaults{home.path() + u"/settings.json"_s};
    AnnotateModel model{defaults};
    QVariant reread(const QString& key) const { return UserDefaults(defaults.file()).value(key); }
};

// What the editor does with each switch's key; none where the editor reads the key inside its
// state (the two snapping switches), which the literal default stands for.
std::function<bool(const UserDefaults&)> readerOf(Switch id)
{
    switch (id) {
    case Switch::rememberLastTool:
        // Remembering shows in the first tool once a last tool is stored.
        return [](const UserDefaults& d) {
            UserDefaults probe(QString{});
            for (const QString& key : d.storedKeys())
                probe.set(key, d.value(key));
            probe.set(u"annotate.defaultTool"_s, u"oval"_s);
            probe.set(u"annotate.lastUsedTool"_s, u"arrow"_s);
            return AnnotateToolPreference::initialTool(probe) == AnnotationToolType::arrow;
        };
    case Switch::quickPropertiesSync: return AnnotateQuickPropertiesSyncPreference::isEnabled;
    case Switch::combineSaveAsEdit: return CombineSaveAsEditPreference::isEnabled;
    case Switch::closeAfterDrag: return AnnotateDragOutCommit::shouldCloseAfterDrag;
    case Switch::bringForwardAfterDrag: return AnnotateDragOutCommit::shouldBringForwardAfterDrag;
    case Switch::cropSnapToEdges:
    case Switch::highlighterTextSnapping: return {};
    }
    return {};
}

}  // namespace

// Every switch: with nothing stored it shows what the editor takes; a flip stores a Boolean the
// editor follows at once, and nothing else is written.
TEST(PreferencesAnnotateSettingsModel, SwitchesShowAndStoreWhatTheEditorReads)
{
    for (const AnnotateSettingsSwitchSpec& spec : AnnotateModel::switches) {
        SCOPED_TRACE(QString(spec.key).toStdString());
        AnnotatePane pane;
        const auto reader = readerOf(spec.id);
        EXPECT_EQ(pane.model.isOn(spec.id), spec.defaultValue);
        if (reader)
            EXPECT_EQ(pane.model.isOn(spec.id), reader(pane.defaults));
        EXPECT_TRUE(pane.defaults.storedKeys().isEmpty());

        pane.model.setOn(spec.id, !spec.defaultValue);
        EXPECT_EQ(pane.reread(spec.key).typeId(), QMetaType::Bool);
        EXPECT_EQ(pane.reread(spec.key), !spec.defaultValue);
        EXPECT_EQ(pane.model.isOn(spec.id), !spec.defaultValue);
        if (reader)
            EXPECT_EQ(reader(pane.defaults), !spec.defaultValue);
        EXPECT_EQ(pane.defaults.storedKeys(), QStringList{QString(spec.key)});
    }
}

TEST(PreferencesAnnotateSettingsModel, EmptySettingsShowTheEditorsDefaults)
{
    AnnotatePane pane;
    AnnotateModel& m = pane.model;
    EXPECT_EQ(m.defaultTool(), AnnotationToolType::selection);
    EXPECT_EQ(m.defaultTool(), AnnotateToolPreference::initialTool(pane.defaults));
    EXPECT_TRUE(m.isDefaultToolEnabled());
    EXPECT_EQ(m.defaultToolOpacity(), 1.0);
    EXPECT_EQ(m.clipboardBehavior(), AnnotateClipboardImageBehavior::ask);
    EXPECT_EQ(m.clipboardBehavior(), AnnotateClipboardImages::storedBehavior(pane.defaults));
    const struct {
        Switch id;
        bool on, enabled;
    } rows[] = {
        {Switch::rememberLastTool, false, true},     {Switch::quickPropertiesSync, true, true},
        {Switch::combineSaveAsEdit, true, true},     {Switch::cropSnapToEdges, true, true},
        {Switch::highlighterTextSnapping, true, true}, {Switch::closeAfterDrag, true, true},
        {Switch::bringForwardAfterDrag, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.id));
        EXPECT_EQ(m.isOn(row.id), row.on);
        EXPECT_EQ(m.isSwitchEnabled(row.id), row.enabled);
    }
}

// A dependent row is disabled while its governing switch says so and keeps its stored value.
TEST(PreferencesAnnotateSettingsModel, DependentRowsKeepTheirValues)
{
    AnnotatePane pane;
    AnnotateModel& m = pane.model;
    m.chooseDefaultTool(AnnotationToolType::highlighter);
    m.setOn(Switch::rememberLastTool, true);
    EXPECT_FALSE(m.isDefaultToolEnabled());
    EXPECT_EQ(m.defaultToolOpacity(), 0.5);
    EXPECT_EQ(pane.reread(u"annotate.defaultTool"_s), u"highlighter"_s);
    EXPECT_EQ(m.defaultTool(), AnnotationToolType::highlighter);
    m.setOn(Switch::rememberLastTool, false);
    EXPECT_TRUE(m.isDefaultToolEnabled());
    EXPECT_EQ(AnnotateToolPreference::initialTool(pane.defaults), AnnotationToolType::highlighter);

    m.setOn(Switch::bringForwardAfterDrag, true);
    EXPECT_FALSE(m.isSwitchEnabled(Switch::bringForwardAfterDrag));
    m.setOn(Switch::closeAfterDrag, false);
    EXPECT_TRUE(m.isSwitchEnabled(Switch::bringForwardAfterDrag));
    EXPECT_TRUE(m.isOn(Switch::bringForwardAfterDrag));
    m.setOn(Switch::closeAfterDrag, true);
    EXPECT_FALSE(m.isSwitchEnabled(Switch::bringForwardAfterDrag));
    EXPECT_EQ(pane.reread(u"annotate.bringForwardAfterDrag"_s), true);
}

// Stored texts: the offered ones show as chosen; any other shows no choice and stays stored,
// while the editor falls back as it always does.
TEST(PreferencesAnnotateSettingsModel, PickersShowOnlyOfferedValues)
{
    const struct {
        QVariant stored;
        std::optional<AnnotationToolType> shown;
        AnnotationToolType editorStartsWith;
    } tools[] = {
        {u"watermark"_s, AnnotationToolType::watermark, AnnotationToolType::watermark},
        {u"tag"_s, AnnotationToolType::tag, AnnotationToolType::tag},
        {u"mockup"_s, std::nullopt, AnnotationToolType::selection},
        {u"crop"_s, std::nullopt, AnnotationToolType::selection},
        {u"Arrow"_s, std::nullopt, AnnotationToolType::selection},
        {QVariant::fromValue<qint64>(3), AnnotationToolType::selection, AnnotationToolType::selection},
    };
    for (const auto& c : tools) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        AnnotatePane pane;
        pane.defaults.set(u"annotate.defaultTool"_s, c.stored);
        EXPECT_EQ(pane.model.defaultTool(), c.shown);
        EXPECT_EQ(AnnotateToolPreference::initialTool(pane.defaults), c.editorStartsWith);
        EXPECT_EQ(pane.reread(u"annotate.defaultTool"_s), c.stored);
    }

    const struct {
        QString stored;
        std::optional<AnnotateClipboardImageBehavior> shown;
    } clipboard[] = {
        {u"ask"_s, AnnotateClipboardImageBehavior::ask},
        {u"loadAutomatically"_s, AnnotateClipboardImageBehavior::loadAutomatically},
        {u"doNothing"_s, AnnotateClipboardImageBehavior::doNothing},
        {u"always"_s, std::nullopt},
    };
    for (const auto& c : clipboard) {
        SCOPED_TRACE(c.stored.toStdString());
        AnnotatePane pane;
        pane.defaults.set(u"annotate.clipboardImageOpenBehavior"_s, c.stored);
        EXPECT_EQ(pane.model.clipboardBehavior(), c.shown);
        EXPECT_EQ(AnnotateClipboardImages::storedBehavior(pane.defaults), c.shown.value_or(AnnotateClipboardImageBehavior::ask));
        EXPECT_EQ(pane.reread(u"annotate.clipboardImageOpenBehavior"_s), c.stored);
    }
}

// Each option stores its raw value, which the editor reads back as that option.
TEST(PreferencesAnnotateSettingsModel, ChoicesStoreRawValues)
{
    const QStringList rawTools{u"selection"_s, u"rectangle"_s, u"oval"_s, u"line"_s,      u"arrow"_s,    u"pencil"_s,
                               u"text"_s,      u"tag"_s,       u"blur"_s, u"highlighter"_s, u"watermark"_s};
    ASSERT_EQ(AnnotateModel::toolOptions().size(), std::size_t(rawTools.size()));
    for (std::size_t i = 0; i < AnnotateModel::toolOptions().size(); ++i) {
        AnnotatePane pane;
        const AnnotationToolType tool = AnnotateModel::toolOptions()[i];
        pane.model.chooseDefaultTool(tool);
        EXPECT_EQ(pane.reread(u"annotate.defaultTool"_s), rawTools[qsizetype(i)]);
        EXPECT_EQ(AnnotateToolPreference::initialTool(pane.defaults), tool);
    }
    const QStringList rawBehaviors{u"ask"_s, u"loadAutomatically"_s, u"doNothing"_s};
    for (std::size_t i = 0; i < AnnotateModel::clipboardOptions.size(); ++i) {
        AnnotatePane pane;
        pane.model.chooseClipboardBehavior(AnnotateModel::clipboardOptions[i]);
        EXPECT_EQ(pane.reread(u"annotate.clipboardImageOpenBehavior"_s), rawBehaviors[qsizetype(i)]);
        EXPECT_EQ(AnnotateClipboardImages::storedBehavior(pane.defaults), AnnotateModel::clipboardOptions[i]);
    }
}

// The editor's own snapping toggles write the same keys: the pane follows them.
TEST(PreferencesAnnotateSettingsModel, WritesElsewhereRedrawThePane)
{
    AnnotatePane pane;
    QSignalSpy changed(&pane.model, &AnnotateModel::changed);
    pane.defaults.set(u"annotate.cropSnapToEdgesEnabled"_s, false);
    pane.defaults.set(u"annotate.defaultTool"_s, u"blur"_s);
    pane.defaults.set(u"annotate.lastUsedTool"_s, u"oval"_s);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(pane.model.isOn(Switch::cropSnapToEdges));
    EXPECT_EQ(pane.model.defaultTool(), AnnotationToolType::blur);
}
