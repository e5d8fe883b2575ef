#include "Features/Preferences/Components/PreferencesAdvancedSettingsView.h"

#include "Features/Preferences/Models/AdvancedPaneFixture.h"
#include "Shared/Styles/ApplicationTheme.h"
#include "support/InkColour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QAbstractButton* buttonNamed(QWidget& root, const QString& text)
{
    for (QAbstractButton* b : root.findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

TEST(PreferencesAdvancedSettingsView, WithoutFolderAccessTheWarningLeadsAndEveryBackupButtonWaits)
{
    AdvancedPaneFixture f(true);
    int alerts = 0;
    PreferencesAdvancedSettingsView view(*f.model, [&](QWidget*, const AnnotateAlertRequest&) {
        ++alerts;
        return std::optional<int>();
    });
    view.resize(800, 900);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    for (const QString& text : {u"Import"_s, u"Export"_s, u"Restore"_s, u"Sync Now"_s, u"Open config.toml"_s}) {
        QAbstractButton* b = buttonNamed(view, text);
        ASSERT_TRUE(b) << text.toStdString();
        EXPECT_FALSE(b->isEnabled()) << text.toStdString();
        EXPECT_EQ(b->toolTip(), u"Grant config folder access first."_s);
    }
    QAbstractButton* grant = buttonNamed(view, u"Grant Access"_s);
    ASSERT_TRUE(grant);
    ASSERT_TRUE(grant->isVisible());

    // A click on the row outside its button starts the grant too.
    VuroConfigurationAccessGrantError wrongFolder;
    f.grantOutcome = std::unexpected(wrongFolder);
    QWidget* row = grant->parentWidget();
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(2, row->height() / 2));
    ASSERT_EQ(f.notices.size(), 1);
    QTest::mouseClick(grant, Qt::LeftButton);
    EXPECT_EQ(f.notices.size(), 2);
    EXPECT_EQ(alerts, 0);
}

// As drawn: the warning's triangle in orange; Restore's text red and the Open config.toml link in
// the link colour while they can be used, and both in the palette's disabled text while the folder
// access is missing.
TEST(PreferencesAdvancedSettingsView, TheWarningIsOrangeRestoreRedAndTheLinkALinkEachLookingDisabledWithoutAccess)
{
    const QColor orange(0xff, 0x95, 0x00), red(0xff, 0x3b, 0x30);
    for (const bool sandboxed : {true, false}) {
        SCOPED_TRACE(sandboxed ? "without folder access" : "with it");
        AdvancedPaneFixture f(sandboxed);
        PreferencesAdvancedSettingsView view(*f.model);
        view.setPalette(ApplicationTheme::ownPalette(ColorScheme::light));
        view.resize(800, 900);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const QImage shown = view.grab().toImage();
        const auto area = [&](const QWidget* w) { return QRect(w->mapTo(&view, QPoint(0, 0)), w->size()); };

        const auto* symbol = view.findChild<QLabel*>(u"configAccessWarningSymbol"_s);
        ASSERT_TRUE(symbol);
        EXPECT_EQ(symbol->isVisibleTo(&view), sandboxed);
        if (sandboxed) {
            const Ink triangle = inkIn(shown, area(symbol));
            EXPECT_GT(triangle.towards(orange), 0.97) << triangle.ink.name().toStdString();
        }

        QAbstractButton* restore = buttonNamed(view, u"Restore"_s);
        ASSERT_TRUE(restore);
        ASSERT_EQ(restore->isEnabled(), !sandboxed);
        // The title's middle third, away from the bevel.
        const QRect button = area(restore);
        const Ink text = inkIn(shown, button.adjusted(button.width() / 3, 3, -button.width() / 3, -3));
        const QColor disabledText = view.palette().color(QPalette::Disabled, QPalette::ButtonText);
        if (sandboxed) {
            EXPECT_LT(text.towards(red), 0.9) << text.ink.name().toStdString();
            EXPECT_GT(text.towards(disabledText), 0.97) << text.ink.name().toStdString();
        } else {
            EXPECT_GT(text.towards(red), 0.97) << text.ink.name().toStdString();
        }

        QAbstractButton* open = buttonNamed(view, u"Open config.toml"_s);
        ASSERT_TRUE(open);
        ASSERT_EQ(open->isEnabled(), !sandboxed);
        const QColor link = QApplication::palette().color(QPalette::Link);
        const QColor plain = view.palette().color(QPalette::Active, QPalette::ButtonText);
        const Ink linkText = inkIn(shown, area(open).adjusted(2, 3, -2, -3));
        if (sandboxed) {
            EXPECT_GT(linkText.towards(disabledText), 0.97) << linkText.ink.name().toStdString();
        } else {
            ASSERT_LT((Ink{link, linkText.background}.towards(plain)), 0.9) << "the link colour is the plain text's";
            EXPECT_GT(linkText.towards(link), 0.97) << linkText.ink.name().toStdString();
        }
    }
}

TEST(PreferencesAdvancedSettingsView, TextsFromFilesAndErrorsShowAsPlainText)
{
    AdvancedPaneFixture f;
    VuroConfigurationSyncCoordinator::Status failed;
    failed.kind = VuroConfigurationSyncCoordinator::Status::Kind::failed;
    failed.message = u"config.toml could not be read: <b>/home/u/<i>x</i></b>"_s;
    f.coordinator.setStatus(failed);
    PreferencesAdvancedSettingsView view(*f.model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    bool found = false;
    for (QLabel* label : view.findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        found = found || label->text() == failed.message;
    }
    EXPECT_TRUE(found) << "the failure's text is the description";
    EXPECT_FALSE(buttonNamed(view, u"Grant Access"_s)->isVisible());
    EXPECT_TRUE(buttonNamed(view, u"Import"_s)->isEnabled());
}

TEST(PreferencesAdvancedSettingsView, TheConflictAlertsChoiceReachesTheFile)
{
    AdvancedPaneFixture f;
    f->openConfigFile();
    const QByteArray edited = "# edited\nschema_version = 1\n"_ba;
    ConfigurationServiceFixture::write(f.config.configFile(), edited);
    std::optional<AnnotateAlertRequest> asked;
    PreferencesAdvancedSettingsView view(*f.model, [&](QWidget*, const AnnotateAlertRequest& alert) {
        asked = alert;
        return std::optional<int>(1);
    });
    view.show();
    f->openConfigFile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.has_value(); }));
    EXPECT_EQ(asked->buttons, (QStringList{u"Cancel"_s, u"Open Existing"_s, u"Sync & Open"_s}));
    EXPECT_EQ(asked->escapeButton, 0);
    EXPECT_EQ(asked->destructiveButton, 2);
    EXPECT_EQ(ConfigurationServiceFixture::read(f.config.configFile()), edited);
    EXPECT_EQ(f.openedFiles.size(), 2);
}

TEST(PreferencesAdvancedSettingsView, TheAlertShowsItsTextsAsWritten)
{
    const QString message = u"<b>/home/u/<i>x</i></b>"_s;
    std::optional<int> answer = 5;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                continue;
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->text() == message)
                    EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->informativeText(), message);
            box->buttons().at(0)->click();
        }
    });
    answer = runPreferencesAlert(nullptr, {.message = u"Could Not Relaunch Dezavovuru V"_s, .informativeText = message, .buttons = {u"OK"_s}});
    EXPECT_EQ(answer, 0);
}

// Restore asks first, in the program's own alert: Cancel keeps every setting, and the alert lists
// Cancel first with Restore Defaults after it.
TEST(PreferencesAdvancedSettingsView, RestoreAsksInItsAlertAndCancelKeepsTheSettings)
{
    AdvancedPaneFixture f;
    PreferencesAdvancedSettingsView view(*f.model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QStringList shownButtons;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && shownButtons.isEmpty()) {
                for (QAbstractButton* b : box->buttons())
                    shownButtons << b->text();
                box->buttons().at(0)->click();
            }
    });
    answering.start(10);
    QAbstractButton* restore = buttonNamed(view, u"Restore"_s);
    ASSERT_TRUE(restore);
    restore->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shownButtons.isEmpty(); }, 3000));
    EXPECT_EQ(shownButtons.size(), 2) << shownButtons.join(u", "_s).toStdString();
    EXPECT_FALSE(f.model->isRestoreConfirmationPresented());
}
