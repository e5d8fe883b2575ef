#include "App/Wiring/CapturePaneWiring.h"

#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Features/Preferences/Components/CaptureSettingsView.h"
#include "Features/Preferences/Components/PreferencesOCRModelListView.h"
#include "Features/Preferences/Models/CaptureSettingsModel.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Shared/Localization/Texts/PreferencesCapture.h"
#include "support/KeptSettings.h"
#include "support/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void clickTab(QTabBar* bar, const QString& title)
{
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == title)
            return QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    ADD_FAILURE() << "no sub-pane " << title.toStdString();
}

} // namespace

// The Capture pane as the preferences window builds it: its Screenshot sub-pane shows the rows
// and the saved canvas presets; a row clicked there and a preset chosen are stored in the
// process's settings and its settings file, and the Text Recognition sub-pane holds the model list.
TEST(CapturePaneWiring, TheScreenshotSubPaneStoresAClickedRowAndTheChosenDefaultPreset)
{
    DZ_REQUIRE_X11();
    namespace T = L10n::PreferencesCapture;
    namespace CK = CaptureSettingKeys;
    const KeptSettings kept(UserDefaults::shared(), {CK::freezeArea.name(), QString(AnnotateCanvasPresetStore::presetsKey),
                                                     QString(AnnotateCanvasPresetStore::defaultPresetIdKey)});

    AnnotateCanvasPresetStore& presets = AnnotateCanvasPresetStore::shared();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    AnnotateCanvasPreset preset{.id = QUuid::createUuid(), .name = u"Wiring Gradient"_s, .payload = {}, .createdAt = now, .updatedAt = now};
    preset.payload.padding = 24;
    ASSERT_TRUE(presets.storeFirst(preset).has_value());
    ASSERT_TRUE(presets.clearDefaultPresetId().has_value());
    const bool freezeBefore = UserDefaults::shared().get(CK::freezeArea);

    CaptureSettingsModel model(CapturePaneWiring::capture());
    CaptureSettingsView view(model, CapturePaneWiring::parts());
    view.resize(760, 1400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_TRUE(view.sectionTitles().contains(T::appWindowsSection())) << view.sectionTitles().join(u", "_s).toStdString();

    clickTab(view.paneSwitch(), CaptureSettingsModel::title(CaptureSettingsPane::dadevoviza));
    ASSERT_EQ(model.selectedPane(), CaptureSettingsPane::dadevoviza);
    EXPECT_TRUE(view.sectionTitles().contains(T::dadevovizaPresetSection())) << view.sectionTitles().join(u", "_s).toStdString();

    // The row shows the stored value; a click stores the other one.
    auto* freeze = view.findChild<QCheckBox*>(CK::freezeArea.name());
    ASSERT_NE(freeze, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return freeze->isVisible(); }, 5000));
    EXPECT_EQ(freeze->isChecked(), freezeBefore);
    QTest::mouseClick(freeze, Qt::LeftButton, {}, freeze->rect().center());
    EXPECT_EQ(freeze->isChecked(), !freezeBefore);
    EXPECT_EQ(UserDefaults::shared().stored(CK::freezeArea), std::optional<bool>(!freezeBefore));
    EXPECT_EQ(UserDefaults(AppPaths::shared().userDefaultsFile()).stored(CK::freezeArea), std::optional<bool>(!freezeBefore))
        << "the settings file holds the change";

    // The default preset menu lists the saved preset; choosing it makes it the default.
    auto* menu = view.findChild<QComboBox*>(u"defaultPreset"_s);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible() && menu->findText(preset.name) >= 0; }, 5000));
    EXPECT_EQ(menu->currentIndex(), 0);  // none
    menu->setFocus();
    while (menu->currentText() != preset.name && menu->currentIndex() + 1 < menu->count())
        QTest::keyClick(menu, Qt::Key_Down);
    ASSERT_EQ(menu->currentText(), preset.name);
    EXPECT_EQ(presets.loadDefaultPresetId(presets.loadPresets()), std::optional<QUuid>(preset.id));

    clickTab(view.paneSwitch(), CaptureSettingsModel::title(CaptureSettingsPane::ocr));
    ASSERT_EQ(model.selectedPane(), CaptureSettingsPane::ocr);
    auto* models = view.findChild<PreferencesOCRModelListView*>();
    ASSERT_NE(models, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return models->isVisible(); }, 5000));
}
