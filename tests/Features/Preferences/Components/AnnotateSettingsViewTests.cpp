#include "Features/Preferences/Components/AnnotateSettingsView.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Localization/Texts/PreferencesAnnotate.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

struct AnnotateView {
    TempHome home;
    UserDefaults defaults{home.path() + u"/settings.json"_s};
    std::unique_ptr<PreferencesAnnotateSettingsModel> model;
    std::unique_ptr<AnnotateSettingsView> view;

    AnnotateSettingsView& show()
    {
        model = std::make_unique<PreferencesAnnotateSettingsModel>(defaults);
        view = std::make_unique<AnnotateSettingsView>(*model);
        view->show();
        return *view;
    }
};

}  // namespace

TEST(AnnotateSettingsView, RowsFollowTheirSettingsAndDependencies)
{
    AnnotateView a;
    a.defaults.set(u"annotate.defaultTool"_s, u"mockup"_s);
    AnnotateSettingsView& view = a.show();
    EXPECT_EQ(view.toolPicker()->count(), 11);
    EXPECT_EQ(view.toolPicker()->currentIndex(), -1);
    EXPECT_EQ(view.clipboardPicker()->currentText(), L10n::PreferencesAnnotate::clipboardAsk());
    EXPECT_TRUE(view.toolPicker()->isEnabled());
    EXPECT_EQ(view.defaultToolRowOpacity(), 1.0);
    EXPECT_FALSE(view.switchBox(AnnotateSettingsSwitch::bringForwardAfterDrag)->isEnabled());
    EXPECT_TRUE(view.switchBox(AnnotateSettingsSwitch::cropSnapToEdges)->isChecked());

    view.switchBox(AnnotateSettingsSwitch::rememberLastTool)->click();
    EXPECT_EQ(a.defaults.boolValue(u"annotate.rememberLastTool"_s), true);
    EXPECT_FALSE(view.toolPicker()->isEnabled());
    EXPECT_EQ(view.defaultToolRowOpacity(), 0.5);
    EXPECT_EQ(a.defaults.string(u"annotate.defaultTool"_s), u"mockup"_s);

    view.switchBox(AnnotateSettingsSwitch::closeAfterDrag)->click();
    EXPECT_TRUE(view.switchBox(AnnotateSettingsSwitch::bringForwardAfterDrag)->isEnabled());
    EXPECT_FALSE(view.switchBox(AnnotateSettingsSwitch::bringForwardAfterDrag)->isChecked());

    emit view.toolPicker()->activated(9);
    EXPECT_EQ(a.defaults.string(u"annotate.defaultTool"_s), u"highlighter"_s);
    EXPECT_EQ(view.toolPicker()->currentIndex(), 9);
    emit view.clipboardPicker()->activated(2);
    EXPECT_EQ(a.defaults.string(u"annotate.clipboardImageOpenBehavior"_s), u"doNothing"_s);

    // The editor's own toggle writes the same key; the switch follows.
    a.defaults.set(u"annotate.highlighterTextSnappingEnabled"_s, false);
    EXPECT_FALSE(view.switchBox(AnnotateSettingsSwitch::highlighterTextSnapping)->isChecked());
}
