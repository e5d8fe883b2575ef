#include "Features/Preferences/Components/PreferencesCloudSettingsView.h"

#include "Features/Preferences/Components/PreferencesCloudUsageViews.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Models/CloudSettingsPaneRig.h"
#include "support/TurningSpinner.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The pane over the rig's model, with a stand-in form that records the inputs it was built with.
struct PaneView {
    CloudSettingsPaneRig& rig;
    std::vector<PreferencesCloudCredentialFormModel::Inputs> forms;
    std::unique_ptr<PreferencesCloudSettingsView> view;

    explicit PaneView(CloudSettingsPaneRig& r) : rig(r)
    {
        view = std::make_unique<PreferencesCloudSettingsView>(
            rig.makeModel(false), [this](PreferencesCloudCredentialFormModel::Inputs inputs, QWidget* parent) {
                forms.push_back(std::move(inputs));
                return new QWidget(parent);
            });
        view->resize(640, 900);
        view->show();
    }
    template <class W>
    W* find(const QString& name) const
    {
        return view->findChild<W*>(name);
    }
    bool waitFor(const std::function<bool()>& condition) { return rig.waitFor(condition); }
};

TEST(CloudSettingsView, TheFormStaysThroughUsageChangesAndIsBuiltAnewForAnImport)
{
    CloudSettingsPaneRig rig;
    rig.setMode(CloudStorageMode::custom);
    PaneView pane(rig);
    ASSERT_EQ(pane.forms.size(), 1u);
    EXPECT_FALSE(pane.forms[0].isEditing);
    QWidget* form = pane.view->credentialForm();
    ASSERT_TRUE(form);

    rig.model->setUploadsWindowPosition(CloudUploadFloatingPosition::bottom);
    ASSERT_TRUE(pane.waitFor([&] { return pane.find<QComboBox>(u"cloudUploadsPositionPicker"_s)->currentIndex() == 2; }));
    EXPECT_EQ(pane.view->credentialForm(), form);
    EXPECT_EQ(pane.forms.size(), 1u);

    rig.dialogs.openPanelAnswer = {u"/tmp/x.vuroscreenshotcloud"_s};
    pane.forms[0].onImport();
    ASSERT_EQ(rig.sheets.imports.size(), 1u);
    CloudCredentialTransferPayload payload;
    payload.accessKey = u"AKIDIMPORT"_s;
    rig.sheets.imports[0].onImported(payload);
    ASSERT_TRUE(pane.waitFor([&] { return pane.forms.size() == 2; }));
    EXPECT_EQ(pane.forms[1].importedPayload, payload);
    EXPECT_TRUE(pane.forms[1].importNotice);
}

TEST(CloudSettingsView, TheSummaryShowsTheSetupAndItsButtonsAct)
{
    CloudSettingsPaneRig rig;
    rig.setMode(CloudStorageMode::custom);
    rig.saveSetup();
    PaneView pane(rig);
    EXPECT_TRUE(pane.forms.empty());
    auto* edit = pane.find<QPushButton>(u"cloudSummaryEdit"_s);
    ASSERT_TRUE(edit);
    EXPECT_TRUE(pane.find<QPushButton>(u"cloudSummaryImport"_s));
    EXPECT_TRUE(pane.find<QPushButton>(u"cloudSummaryExport"_s));
    EXPECT_TRUE(pane.find<QPushButton>(u"cloudSummaryReset"_s));
    // No count yet: placeholder cards and a footer with only its button.
    auto* footer = pane.find<PreferencesCloudUsageFooter>(u"cloudUsageFooter"_s);
    ASSERT_TRUE(footer);
    EXPECT_TRUE(footer->updatedText().isEmpty());
    EXPECT_TRUE(pane.find<QPushButton>(u"cloudUsageRefresh"_s)->isEnabled());

    edit->click();
    ASSERT_TRUE(pane.waitFor([&] { return pane.forms.size() == 1; }));
    EXPECT_TRUE(pane.forms[0].isEditing);
    pane.forms[0].onCancel();
    ASSERT_TRUE(pane.waitFor([&] { return pane.find<QPushButton>(u"cloudSummaryEdit"_s) != nullptr && !pane.view->credentialForm(); }));
}

TEST(CloudSettingsView, HostedSectionsShowTheFetchedUsageAndTheFiveExpiries)
{
    CloudSettingsPaneRig rig;
    rig.setMode(CloudStorageMode::vuroCloud);
    PaneView pane(rig);
    ASSERT_EQ(rig.hosted.requests, 1);
    ASSERT_TRUE(pane.waitFor([&] { return pane.find<QWidget>(u"cloudLoadingRow"_s) != nullptr; }));
    EXPECT_TRUE(showsTurningSpinner(pane.find<QWidget>(u"cloudLoadingRow"_s)));
    VuroCloudUsage usage;
    usage.totalBytes = 1024 * 1024;
    usage.quotaBytes = 1024LL * 1024 * 1024;
    rig.hosted.answer(usage);
    ASSERT_TRUE(pane.waitFor([&] { return pane.find<QLabel>(u"cloudHostedUsedOfQuota"_s) != nullptr; }));
    EXPECT_EQ(pane.find<QLabel>(u"cloudHostedUsedOfQuota"_s)->text(), u"1.0 MiB of 1.0 GiB"_s);
    auto* footer = pane.find<PreferencesCloudUsageFooter>(u"cloudUsageFooter"_s);
    ASSERT_TRUE(footer);
    EXPECT_TRUE(footer->updatedText().startsWith(u"Updated "_s));
    EXPECT_TRUE(footer->updatedText().endsWith(u" ago"_s));
    EXPECT_EQ(pane.find<QComboBox>(u"cloudHostedExpiryPicker"_s)->count(), 5);

    // Idle, the refresh button shows its symbol; while a fetch runs it is off and a spinner turns
    // in the symbol's place.
    EXPECT_EQ(pane.find<QPushButton>(u"cloudUsageRefresh"_s)->findChild<AppToastSpinnerView*>(), nullptr);
    pane.find<QPushButton>(u"cloudUsageRefresh"_s)->click();
    ASSERT_TRUE(pane.waitFor([&] {
        auto* button = pane.find<QPushButton>(u"cloudUsageRefresh"_s);
        return button && !button->isEnabled();
    }));
    EXPECT_EQ(rig.hosted.requests, 2);
    EXPECT_TRUE(showsTurningSpinner(pane.find<QPushButton>(u"cloudUsageRefresh"_s)));
}

// Refresh, clicked or pressed with Space, rebuilds the footer with the button off while the count
// runs: the page stays where it is, and the focus goes back to the button once it is on again.
TEST(CloudSettingsView, RefreshKeepsThePageInPlaceAndTheFocusOnTheButton)
{
    for (const bool withKeyboard : {false, true}) {
        SCOPED_TRACE(withKeyboard ? "Space" : "click");
        CloudSettingsPaneRig rig;
        rig.setMode(CloudStorageMode::vuroCloud);
        PaneView pane(rig);
        const auto refresh = [&] { return pane.find<QPushButton>(u"cloudUsageRefresh"_s); };
        const auto counted = [&] { return refresh() && refresh()->isVisible() && refresh()->isEnabled(); };
        rig.hosted.answer(VuroCloudUsage {});
        ASSERT_TRUE(pane.waitFor(counted));

        // A viewport that ends just under the footer: the sections below are out of sight.
        auto* scroll = pane.view->findChild<QScrollArea*>();
        ASSERT_TRUE(scroll && scroll->widget());
        const int footerBottom = refresh()->mapTo(scroll->widget(), refresh()->rect().bottomLeft()).y();
        pane.view->resize(pane.view->width(), pane.view->height() - scroll->viewport()->height() + footerBottom + 4);
        pane.view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pane.view.get()));
        ASSERT_TRUE(pane.waitFor([&] { return scroll->verticalScrollBar()->maximum() > 0; }));
        scroll->verticalScrollBar()->setValue(0);

        if (withKeyboard) {
            refresh()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(refresh(), Qt::Key_Space);
        } else {
            QTest::mouseClick(refresh(), Qt::LeftButton);
        }
        ASSERT_TRUE(pane.waitFor([&] { return rig.hosted.requests == 2 && refresh() && !refresh()->isEnabled(); }));
        const QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(scroll->verticalScrollBar()->value(), 0) << "focus on " << (focused ? focused->metaObject()->className() : "nothing");
        rig.hosted.answer(VuroCloudUsage {});
        ASSERT_TRUE(pane.waitFor(counted));
        EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
        EXPECT_EQ(QApplication::focusWidget(), refresh());
    }
}

// The pane's texts scale from the desktop's font as the other panes' do, never above the body
// text, and its warning is the orange symbol other panes draw, not the missing-icon picture.
TEST(CloudSettingsView, TextsFollowTheDesktopsFontAndTheWarningIsTheOrangeSymbol)
{
    CloudSettingsPaneRig rig;
    rig.setMode(CloudStorageMode::vuroCloud);
    PaneView pane(rig);
    ASSERT_EQ(rig.hosted.requests, 1);
    rig.hosted.answer(std::unexpected(CloudError::networkError(u"offline"_s)));
    ASSERT_TRUE(pane.waitFor([&] { return pane.find<QWidget>(u"cloudWarningRow"_s) != nullptr; }));

    const double body = pane.view->font().pointSizeF();
    for (const QLabel* label : pane.view->findChildren<QLabel*>())
        EXPECT_LE(label->font().pointSizeF(), body) << label->text().toStdString();
    for (const QPushButton* button : pane.view->findChildren<QPushButton*>())
        EXPECT_LE(button->font().pointSizeF(), body) << button->text().toStdString();

    auto* symbol = pane.find<QLabel>(u"cloudWarningSymbol"_s);
    ASSERT_TRUE(symbol);
    const QImage picture = symbol->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            ++drawn;
            EXPECT_NEAR(c.hueF(), PreferencesPaneLayout::orange().hueF(), 0.05) << x << "," << y;
        }
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, picture.width() * picture.height());
}

} // namespace
