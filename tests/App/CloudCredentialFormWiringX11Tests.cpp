#include "App/Wiring/CloudCredentialFormWiring.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/CloudUsageService.h"
#include "Shared/Components/SettingRow.h"
#include "Shared/Localization/Texts/CloudSettings.h"
#include "support/KeptSettings.h"
#include "support/CloudAwait.h"
#include "support/S3rver.h"
#include "support/Session.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The visible text field in the form's row titled `title`.
QLineEdit* cloudFormFieldOf(QWidget* form, const QString& title)
{
    for (SettingRow* row : form->findChildren<SettingRow*>())
        if (row->options().title == title && row->isVisibleTo(form))
            if (auto* edit = row->findChild<QLineEdit*>())
                return edit;
    return nullptr;
}

bool cloudFormShows(QWidget* form, const QString& text)
{
    for (const QLabel* label : form->findChildren<QLabel*>())
        if (label->text() == text && label->isVisibleTo(form))
            return true;
    return false;
}

void typeInto(QLineEdit* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// The credential form as the cloud pane hosts it, over the process's cloud services and keyring:
// a key the storage does not know is refused with its message and stores nothing; the corrected
// key is verified against the local S3 server, stored for the process's cloud and its usage is
// measured, and the pane is told once the success line was shown.
TEST(CloudCredentialFormWiring, AnUnknownKeyIsRefusedWithItsMessageAndTheCorrectedSetupIsSaved)
{
    DZ_REQUIRE_X11();
    DZ_REQUIRE_DBUS();
    DZ_REQUIRE_S3RVER();
    namespace T = L10n::CloudSettings;
    CloudManagerState& state = CloudManager::shared().state();
    if (state.isCustomStorageConfigured())
        GTEST_SKIP() << "the process's cloud already has a storage of its own";
    // The process's cloud settings as they were, put back when the test ends; the cloud reads them again.
    namespace K = CloudSettingKeys;
    const auto reloadAtEnd = qScopeGuard([] { CloudManager::shared().state().reloadStateFromDefaults(); });
    const KeptSettings kept(UserDefaults::shared(),
                            {K::configured.name(), K::providerType.name(), K::bucket.name(), K::region.name(),
                             K::endpoint.name(), K::customDomain.name(), K::expireTime.name(), K::passwordSkipped.name()});
    // A user who chose before to go without a settings password is not asked again.
    UserDefaults::shared().set(CloudSettingKeys::passwordSkipped, true);
    const std::shared_ptr<CloudCredentialFormServices> services = CloudCredentialFormWiring::services();
    const auto storedKeys = [&] {
        return awaitCompletion<CloudCredentialFormServices::StoredCredentials>(
            [&](auto done) { services->loadCredentials(CloudProviderType::awsS3, done); });
    };

    int saves = 0;
    PreferencesCloudCredentialFormModel::Inputs inputs;
    inputs.onSave = [&] { ++saves; };
    const CloudCredentialFormWiring::Form made = CloudCredentialFormWiring::makeForm(std::move(inputs));
    const std::unique_ptr<QWidget> form(made.widget);
    ASSERT_NE(made.model, nullptr);
    EXPECT_EQ(made.model->parent(), form.get()) << "the model goes with the form";
    form->resize(700, 1400);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    ASSERT_NO_FATAL_FAILURE(typeInto(cloudFormFieldOf(form.get(), T::accessKeyID()), u"NOT-A-KEY"_s));
    ASSERT_NO_FATAL_FAILURE(typeInto(cloudFormFieldOf(form.get(), T::secretAccessKey()), S3rver::secretKey));
    ASSERT_NO_FATAL_FAILURE(typeInto(cloudFormFieldOf(form.get(), T::bucketName()), S3rver::bucket));
    ASSERT_NO_FATAL_FAILURE(typeInto(cloudFormFieldOf(form.get(), T::endpoint()), S3rver::url().toString()));
    auto* save = form->findChild<QPushButton*>(u"saveAndTest"_s);
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->isEnabled());

    // 1. The storage refuses the key: the form says why and nothing is stored.
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return made.model->validationError().has_value(); }, 30000));
    EXPECT_TRUE(cloudFormShows(form.get(), CloudError::invalidCredentials().description()))
        << made.model->validationError()->toStdString();
    EXPECT_FALSE(cloudFormShows(form.get(), T::connectionVerifiedSuccessfully()));
    EXPECT_FALSE(state.isCustomStorageConfigured());
    EXPECT_FALSE(state.loadConfiguration().has_value());
    const auto refusedKeys = storedKeys();
    ASSERT_TRUE(refusedKeys.has_value());
    EXPECT_TRUE(refusedKeys->accessKey.isEmpty());
    EXPECT_EQ(cloudFormFieldOf(form.get(), T::accessKeyID())->text(), u"NOT-A-KEY"_s) << "what was typed stays";

    // 2. The corrected key: verified, stored for the process's cloud, the usage measured anew.
    ASSERT_NO_FATAL_FAILURE(typeInto(cloudFormFieldOf(form.get(), T::accessKeyID()), S3rver::accessKey));
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return made.model->validationSuccess() || made.model->validationError(); }, 30000));
    ASSERT_FALSE(made.model->validationError().has_value()) << made.model->validationError()->toStdString();
    EXPECT_TRUE(cloudFormShows(form.get(), T::connectionVerifiedSuccessfully()));
    // The local server sets no lifecycle rules: the form says the files will not expire.
    EXPECT_TRUE(cloudFormShows(form.get(), T::limitedPermissionsWarning()));
    EXPECT_TRUE(state.isCustomStorageConfigured());
    EXPECT_EQ(state.loadConfiguration(), (CloudConfiguration{CloudProviderType::awsS3, S3rver::bucket, u"us-east-1"_s,
                                                             S3rver::url().toString(), std::nullopt, CloudExpireTime::sevenDays}));
    const auto savedKeys = storedKeys();
    ASSERT_TRUE(savedKeys.has_value());
    EXPECT_EQ(savedKeys->accessKey, S3rver::accessKey);
    EXPECT_EQ(savedKeys->secretKey, S3rver::secretKey);
    ASSERT_TRUE(QTest::qWaitFor([] { return CloudUsageService::shared().usageInfo().has_value(); }, 30000))
        << CloudUsageService::shared().error().value_or(u"no usage"_s).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return !CloudUsageService::shared().isLoading(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return saves == 1; }, 10000)) << "the pane is told after the success line";

    bool cleared = false;
    state.clearConfiguration([&] { cleared = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return cleared; }, 10000));
}
