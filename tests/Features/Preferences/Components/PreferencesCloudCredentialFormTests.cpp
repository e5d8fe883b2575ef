#include "Features/Preferences/Components/PreferencesCloudCredentialForm.h"
#include "Features/Preferences/Models/CloudCredentialFormRig.h"
#include "ScriptedPaneDialogs.h"
#include "Shared/Components/SettingRow.h"
#include "Shared/Localization/Texts/CloudSettings.h"
#include "Shared/Localization/Texts/Common.h"
#include "support/MemoryKeychain.h"
#include "support/S3rver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CloudCredentialFormView : public ::testing::Test {
protected:
    MemoryKeychain keychain;
    CloudCredentialFormRig rig {keychain};
    ScriptedPaneDialogs dialogs;
    std::unique_ptr<PreferencesCloudCredentialForm> view;

    PreferencesCloudCredentialFormModel& show(bool editing)
    {
        auto& model = rig.makeForm(editing);
        view = std::make_unique<PreferencesCloudCredentialForm>(model, dialogs);
        view->resize(700, 1400);
        view->show();
        return model;
    }
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* b : view->findChildren<QPushButton*>())
            if (b->text().replace(u"&&"_s, u"&"_s) == text)
                return b;
        return nullptr;
    }
    // The visible text field in the row titled `title`.
    QLineEdit* fieldOf(const QString& title) const
    {
        for (SettingRow* row : view->findChildren<SettingRow*>())
            if (row->options().title == title && row->isVisibleTo(view.get()))
                if (auto* edit = row->findChild<QLineEdit*>())
                    return edit;
        return nullptr;
    }
    bool shows(const QString& text) const
    {
        for (QLabel* label : view->findChildren<QLabel*>())
            if (label->text() == text && label->isVisibleTo(view.get()))
                return true;
        return false;
    }
};

TEST_F(CloudCredentialFormView, TheRowsFollowTheProviderAndTheExpiry)
{
    namespace T = L10n::CloudSettings;
    show(false);
    EXPECT_NE(fieldOf(T::region()), nullptr);
    EXPECT_EQ(fieldOf(T::googleClientId()), nullptr);
    EXPECT_TRUE(shows(T::lifecycleRuleInfo()));
    EXPECT_EQ(button(L10n::Common::cancel())->isVisibleTo(view.get()), false);

    auto* provider = view->findChildren<QComboBox*>().at(0);
    QTest::keyClick(provider, Qt::Key_Down);  // Cloudflare R2
    EXPECT_EQ(rig.model->providerType(), CloudProviderType::cloudflareR2);
    EXPECT_EQ(fieldOf(T::region()), nullptr);
    ASSERT_NE(fieldOf(T::endpoint()), nullptr);

    auto* expiry = view->findChildren<QComboBox*>().at(1);
    expiry->setFocus();
    QTest::keyClick(expiry, Qt::Key_End);
    EXPECT_EQ(rig.model->expireTime(), CloudExpireTime::permanent);
    EXPECT_TRUE(shows(T::noLifecycleRuleWarning()));
    EXPECT_FALSE(shows(T::lifecycleRuleInfo()));

    QTest::keyClick(provider, Qt::Key_Down);  // Google Drive
    ASSERT_NE(fieldOf(T::googleClientId()), nullptr);
    EXPECT_EQ(fieldOf(T::googleFolderName())->placeholderText(), u"Vuro Dezavovuru"_s);
    EXPECT_FALSE(button(T::googleAuthorize())->isEnabled());
}

TEST_F(CloudCredentialFormView, TypingEnablesSaveAndTheEyeShowsTheSecret)
{
    namespace T = L10n::CloudSettings;
    show(false);
    QPushButton* save = button(T::saveAndTest());
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    QTest::keyClicks(fieldOf(T::accessKeyID()), u"AKIA"_s);
    QLineEdit* secret = fieldOf(T::secretAccessKey());
    QTest::keyClicks(secret, u"s3cr3t"_s);
    EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
    QTest::keyClicks(fieldOf(T::bucketName()), u"shots"_s);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(rig.model->secretKey(), u"s3cr3t"_s);

    auto* eye = view->findChild<QToolButton*>(u"eyeButton"_s);
    eye->click();
    EXPECT_EQ(secret->echoMode(), QLineEdit::Normal);

    QTest::keyClicks(fieldOf(T::password()), u"pw"_s);
    EXPECT_NE(fieldOf(T::confirmPassword()), nullptr);
    EXPECT_EQ(fieldOf(T::password())->echoMode(), QLineEdit::Password);
}

TEST_F(CloudCredentialFormView, SaveWithoutAPasswordAsksFirst)
{
    namespace T = L10n::CloudSettings;
    const struct {
        int answer;
        bool ran;
    } cases[] = {{1, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        dialogs.alerts.clear();
        dialogs.alertAnswer = {c.answer, false};
        auto& model = show(true);
        model.setAccessKey(u"AK"_s);
        model.setSecretKey(u"SK"_s);
        model.setBucket(u"b"_s);
        model.setEndpoint(u"http://127.0.0.1:1"_s);
        button(T::saveAndTest())->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.alerts.isEmpty(); }, 5000));
        EXPECT_EQ(dialogs.alerts.front().message, T::proceedWithoutPasswordTitle());
        EXPECT_EQ(dialogs.alerts.front().buttons, (QStringList {T::skip(), T::setPassword()}));
        EXPECT_EQ(model.isValidating(), c.ran);
        EXPECT_EQ(rig.defaults.hasStoredValue(CloudSettings::passwordSkippedKey), c.ran);
        if (c.ran) {
            EXPECT_EQ(button(T::testing())->isEnabled(), false);
            button(L10n::Common::cancel())->click();
            EXPECT_EQ(rig.cancels, 1);
        }
    }
}

// The Google sign-in shows a turning indicator on its button while it waits for the browser, and
// none once it has ended.
TEST_F(CloudCredentialFormView, TheAuthorizeButtonTurnsAnIndicatorWhileTheSignInRuns)
{
    namespace T = L10n::CloudSettings;
    auto& model = show(false);
    model.setProviderType(CloudProviderType::googleDrive);
    model.setGoogleClientId(u"id"_s);
    model.setGoogleClientSecret(u"secret"_s);
    QPushButton* authorize = button(T::googleAuthorize());
    ASSERT_NE(authorize, nullptr);
    authorize->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.isAuthorizing(); }, 5000));
    EXPECT_EQ(authorize->text(), T::googleAuthorizing());
    const QImage first = authorize->icon().pixmap(authorize->iconSize()).toImage();
    ASSERT_FALSE(first.isNull()) << "no indicator while authorising";
    EXPECT_TRUE(QTest::qWaitFor([&] { return authorize->icon().pixmap(authorize->iconSize()).toImage() != first; }, 3000))
        << "the indicator does not turn";

    using namespace std::chrono_literals;
    rig.googleScheduler.advance(121s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.isAuthorizing(); }, 5000));
    EXPECT_TRUE(authorize->icon().isNull());
    EXPECT_EQ(authorize->text(), T::googleAuthorize());
}

} // namespace

// The local S3 server refuses lifecycle rules (501): after Save & Test the form no longer
// promises that files auto-delete, and says that they stay.
TEST_F(CloudCredentialFormView, ARefusedLifecycleRuleTakesBackTheAutoDeletePromise)
{
    DZ_REQUIRE_S3RVER();
    rig.defaults.set(CloudSettings::passwordSkippedKey, true);
    auto& form = show(false);
    form.setAccessKey(S3rver::accessKey);
    form.setSecretKey(S3rver::secretKey);
    form.setBucket(S3rver::bucket);
    form.setEndpoint(S3rver::url().toString());
    form.setExpireTime(CloudExpireTime::sevenDays);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(L10n::CloudSettings::lifecycleRuleInfo()); }, 5000));
    EXPECT_FALSE(shows(L10n::CloudSettings::limitedPermissionsWarning()));

    form.handleSave();
    ASSERT_TRUE(rig.settle());
    ASSERT_FALSE(form.validationError().has_value()) << form.validationError()->toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(L10n::CloudSettings::limitedPermissionsWarning()); }, 5000));
    EXPECT_FALSE(shows(L10n::CloudSettings::lifecycleRuleInfo()));
}
