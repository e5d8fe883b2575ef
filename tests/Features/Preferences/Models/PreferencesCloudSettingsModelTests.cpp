#include "Features/Preferences/Models/PreferencesCloudSettingsModel.h"

#include "CloudSettingsPaneRig.h"
#include "Features/Preferences/Models/CloudUploadFloatingPosition.h"
#include "Shared/Localization/Texts/CloudSettings.h"
#include "Shared/Localization/Texts/CloudTransfer.h"
#include "Shared/Localization/Texts/CloudUsage.h"

#include "Services/Network/NetworkURLSession.h"
#include "support/LoopbackHttpServer.h"
#include "support/S3rver.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Action = PreferencesCloudSettingsModel::ProtectedAction;
using Content = PreferencesCloudSettingsModel::Content;

CloudCredentialTransferPayload importedPayload()
{
    CloudConfiguration config = CloudSettingsPaneRig::s3Config();
    config.bucket = u"imported-bucket"_s;
    return {config, u"AKIDIMPORTED"_s, u"imported-secret"_s, std::nullopt, std::nullopt, std::nullopt};
}

TEST(CloudSettingsPane, PickingTheCurrentModeWritesAndLogsNothing)
{
    CloudSettingsPaneRig rig;
    rig.setMode(CloudStorageMode::custom);
    auto& model = rig.makeModel();
    const int before = int(rig.log.lines().filter(u"Cloud storage mode changed"_s).size());
    model.setStorageMode(CloudStorageMode::custom);
    EXPECT_EQ(rig.log.lines().filter(u"Cloud storage mode changed"_s).size(), before);
    EXPECT_EQ(rig.defaults.string(CloudSettings::storageModeKey), u"custom"_s);

    model.setStorageMode(CloudStorageMode::vuroCloud);
    EXPECT_EQ(rig.defaults.string(CloudSettings::storageModeKey), u"vuro_cloud"_s);
    EXPECT_EQ(model.content(), Content::hostedSections);
}

TEST(CloudSettingsPane, UploadsWindowPositionReadsCenterUnlessAKnownValueIsStored)
{
    const struct {
        std::optional<QString> stored;
        CloudUploadFloatingPosition shown;
    } cases[] = {
        {std::nullopt, CloudUploadFloatingPosition::center},
        {u"sideways"_s, CloudUploadFloatingPosition::center},
        {u"TOP"_s, CloudUploadFloatingPosition::center},
        {u"top"_s, CloudUploadFloatingPosition::top},
        {u"bottom"_s, CloudUploadFloatingPosition::bottom},
    };
    for (const auto& c : cases) {
        CloudSettingsPaneRig rig;
        if (c.stored)
            rig.defaults.set(kCloudUploadFloatingPositionKey.toString(), *c.stored);
        EXPECT_EQ(rig.makeModel().uploadsWindowPosition(), c.shown) << c.stored.value_or(u"(none)"_s).toStdString();
    }
}

TEST(CloudSettingsPane, ChoosingAPositionStoresItAndMovesTheWindowOnce)
{
    CloudSettingsPaneRig rig;
    auto& model = rig.makeModel();
    model.setUploadsWindowPosition(CloudUploadFloatingPosition::center);  // already shown: no change
    EXPECT_TRUE(rig.moves.empty());
    EXPECT_FALSE(rig.defaults.hasStoredValue(kCloudUploadFloatingPositionKey.toString()));

    model.setUploadsWindowPosition(CloudUploadFloatingPosition::top);
    EXPECT_EQ(rig.defaults.string(kCloudUploadFloatingPositionKey.toString()), u"top"_s);
    EXPECT_EQ(rig.moves, std::vector {CloudUploadFloatingPosition::top});
}

TEST(CloudSettingsPane, HostedUsageIsFetchedOnAppearInTheHostedModeAndOnEachSwitchToIt)
{
    CloudSettingsPaneRig rig;
    rig.setMode(CloudStorageMode::vuroCloud);
    rig.makeModel();
    EXPECT_EQ(rig.hosted.requests, 1);

    CloudSettingsPaneRig own;
    own.setMode(CloudStorageMode::custom);
    auto& model = own.makeModel();
    EXPECT_EQ(own.hosted.requests, 0);
    model.setStorageMode(CloudStorageMode::vuroCloud);
    EXPECT_EQ(own.hosted.requests, 1);
    model.setStorageMode(CloudStorageMode::custom);
    EXPECT_EQ(own.hosted.requests, 1);
}

TEST(CloudSettingsPane, AppearShowsTheCachedCountWithoutCounting)
{
    CloudSettingsPaneRig rig;
    rig.setMode(CloudStorageMode::custom);
    rig.saveSetup();
    rig.usageConfiguration.config = CloudSettingsPaneRig::s3Config();
    const CloudUsageInfo cached {CloudProviderType::awsS3, 2500, 3, 30, rig.clock.now().addDays(-3)};
    rig.defaults.set(CloudUsageCache::defaultsKey,
                     *CloudUsageCacheEntry {1, CloudUsageCache::makeConfigFingerprint(*rig.usageConfiguration.config), cached}.toJson());
    rig.startState();
    auto& model = rig.makeModel();
    EXPECT_TRUE(rig.session.pending.empty());
    ASSERT_TRUE(rig.usage->usageInfo());
    EXPECT_EQ(model.statistics().cards[1].value, u"3"_s);
    EXPECT_EQ(model.content(), Content::summary);
}

TEST(CloudSettingsPane, TheOwnStorageAreaFollowsModeSetupAndEditing)
{
    CloudSettingsPaneRig rig;
    rig.setPasswordStored();  // not asked for an import without a setup
    rig.setMode(CloudStorageMode::custom);
    auto& model = rig.makeModel();
    EXPECT_EQ(model.content(), Content::credentialForm);
    EXPECT_FALSE(model.isEditing());

    rig.saveSetup();
    EXPECT_EQ(model.content(), Content::summary);
    rig.defaults.set(CloudSettings::passwordEnabledKey, false);
    model.handleEditTapped();
    ASSERT_TRUE(rig.waitFor([&] { return model.isEditing(); }));
    EXPECT_EQ(model.content(), Content::credentialForm);
    model.setStorageMode(CloudStorageMode::vuroCloud);
    EXPECT_EQ(model.content(), Content::hostedSections);
    model.setStorageMode(CloudStorageMode::custom);
    EXPECT_EQ(model.content(), Content::credentialForm);  // the open edit stays
    model.formFinished();
    EXPECT_EQ(model.content(), Content::summary);
}

// A saved own-storage setup on show, with or without a settings password.
struct ConfiguredPane : CloudSettingsPaneRig {
    PreferencesCloudSettingsModel* pane = nullptr;
    explicit ConfiguredPane(bool password)
    {
        setMode(CloudStorageMode::custom);
        saveSetup();
        if (password)
            setPasswordStored();
        pane = &makeModel();
    }
};

TEST(CloudSettingsPane, ResetClearsTheSetupAndKeepsTheMode)
{
    ConfiguredPane rig(false);
    auto& model = *rig.pane;
    rig.dialogs.alertAnswer.button = 0;
    model.requestReset();
    EXPECT_TRUE(model.showResetConfirmation());
    ASSERT_TRUE(rig.waitFor([&] { return !model.showResetConfirmation(); }));
    ASSERT_EQ(rig.dialogs.alerts.size(), 1);
    EXPECT_EQ(rig.dialogs.alerts[0].message, L10n::CloudSettings::resetConfigurationTitle());
    EXPECT_EQ(rig.dialogs.alerts[0].buttons, (QStringList {L10n::CloudSettings::reset(), u"Cancel"_s}));
    EXPECT_EQ(rig.dialogs.alerts[0].destructiveButton, 0) << "Reset cannot be taken back";
    EXPECT_EQ(model.content(), Content::credentialForm);
    EXPECT_EQ(model.storageMode(), CloudStorageMode::custom);
    EXPECT_FALSE(rig.defaults.hasStoredValue(CloudSettings::providerTypeKey));
    EXPECT_EQ(rig.defaults.boolValue(CloudSettings::configuredKey), false);
}

TEST(CloudSettingsPane, CancellingTheResetChangesNothing)
{
    ConfiguredPane rig(false);
    auto& model = *rig.pane;
    rig.dialogs.alertAnswer.button = 1;
    model.requestReset();
    ASSERT_TRUE(rig.waitFor([&] { return !model.showResetConfirmation(); }));
    EXPECT_EQ(model.content(), Content::summary);
    EXPECT_EQ(rig.defaults.string(CloudSettings::providerTypeKey), u"aws_s3"_s);
}

// MARK: protected actions


TEST(CloudSettingsPaneProtection, WithAPasswordEveryActionAsksFirstWithItsPrompt)
{
    const struct {
        Action action;
        void (PreferencesCloudSettingsModel::*tap)();
    } cases[] = {
        {Action::editCredentials, &PreferencesCloudSettingsModel::handleEditTapped},
        {Action::importCredentials, &PreferencesCloudSettingsModel::handleImportTapped},
        {Action::exportCredentials, &PreferencesCloudSettingsModel::handleExportTapped},
    };
    for (const auto& c : cases) {
        ConfiguredPane rig(true);
        (rig.pane->*c.tap)();
        ASSERT_TRUE(rig.waitFor([&] { return rig.sheets.gates.size() == 1; }));
        EXPECT_EQ(rig.sheets.gates[0].purpose, PreferencesCloudSettingsModel::passwordPrompt(c.action));
        EXPECT_EQ(rig.pane->pendingProtectedAction(), c.action);
        EXPECT_TRUE(rig.pane->showPasswordGate());

        rig.sheets.gates[0].onCancel();
        EXPECT_FALSE(rig.pane->showPasswordGate());
        EXPECT_FALSE(rig.pane->pendingProtectedAction());
        EXPECT_FALSE(rig.pane->isEditing());
        EXPECT_EQ(rig.exportRequests, 0);
        EXPECT_TRUE(rig.dialogs.alerts.isEmpty());
    }
}

TEST(CloudSettingsPaneProtection, VerifiedPasswordCarriesOutThePendingAction)
{
    ConfiguredPane edit(true);
    edit.pane->handleEditTapped();
    ASSERT_TRUE(edit.waitFor([&] { return edit.sheets.gates.size() == 1; }));
    edit.sheets.gates[0].onVerified();
    EXPECT_TRUE(edit.pane->isEditing());
    EXPECT_FALSE(edit.pane->showPasswordGate());

    ConfiguredPane exporting(true);
    exporting.exportAnswer = importedPayload();
    exporting.pane->handleExportTapped();
    ASSERT_TRUE(exporting.waitFor([&] { return exporting.sheets.gates.size() == 1; }));
    exporting.sheets.gates[0].onVerified();
    ASSERT_TRUE(exporting.waitFor([&] { return exporting.sheets.exports.size() == 1; }));
    EXPECT_EQ(exporting.sheets.exports[0].payload, importedPayload());
}

TEST(CloudSettingsPaneProtection, ForgotPasswordRaisesTheResetConfirmation)
{
    ConfiguredPane rig(true);
    rig.dialogs.alertAnswer.button = 0;
    rig.pane->handleExportTapped();
    ASSERT_TRUE(rig.waitFor([&] { return rig.sheets.gates.size() == 1; }));
    rig.sheets.gates[0].onReset();
    EXPECT_FALSE(rig.pane->pendingProtectedAction());
    ASSERT_TRUE(rig.waitFor([&] { return rig.dialogs.alerts.size() == 1; }));
    EXPECT_EQ(rig.dialogs.alerts[0].message, L10n::CloudSettings::resetConfigurationTitle());
    EXPECT_EQ(rig.pane->content(), Content::credentialForm);
    EXPECT_EQ(rig.exportRequests, 0);
    // The settings password went with the setup.
    EXPECT_FALSE(rig.defaults.boolValue(CloudSettings::passwordEnabledKey).value_or(false));
}

TEST(CloudSettingsPaneProtection, WithoutAPasswordEditOpensTheFormAndDropsAnImportedDraft)
{
    ConfiguredPane rig(false);
    rig.dialogs.openPanelAnswer = {u"/tmp/setup.vuroscreenshotcloud"_s};
    rig.dialogs.alertAnswer.button = 0;
    rig.pane->handleImportTapped();
    ASSERT_TRUE(rig.waitFor([&] { return rig.sheets.imports.size() == 1; }));
    rig.sheets.imports[0].onImported(importedPayload());
    ASSERT_TRUE(rig.pane->importedPayload());
    rig.pane->formFinished();

    rig.pane->handleEditTapped();
    ASSERT_TRUE(rig.waitFor([&] { return rig.pane->isEditing(); }));
    EXPECT_TRUE(rig.sheets.gates.empty());
    EXPECT_FALSE(rig.pane->importedPayload());
    EXPECT_FALSE(rig.pane->importNotice());
}

TEST(CloudSettingsPaneProtection, AStoredHashAsksEvenWhenTheFlagIsOff)
{
    ConfiguredPane rig(false);
    const auto saved = awaitCompletion<CloudPasswordService::SaveResult>(
        [&](auto done) { rig.passwords.savePassword(u"correct horse"_s, done); });
    ASSERT_TRUE(saved && saved->has_value());
    rig.defaults.set(CloudSettings::passwordEnabledKey, false);
    rig.pane->handleEditTapped();
    ASSERT_TRUE(rig.waitFor([&] { return rig.sheets.gates.size() == 1; }));
    EXPECT_FALSE(rig.pane->isEditing());
}

// MARK: import

TEST(CloudSettingsPaneImport, WithoutASetupNeitherPasswordNorConfirmationIsAsked)
{
    CloudSettingsPaneRig rig;
    rig.setMode(CloudStorageMode::custom);
    rig.setPasswordStored();
    auto& model = rig.makeModel();
    rig.dialogs.openPanelAnswer = {u"/tmp/a.vuroscreenshotcloud"_s};
    model.handleImportTapped();
    ASSERT_EQ(rig.dialogs.openPanels.size(), 1);
    EXPECT_EQ(rig.dialogs.openPanels[0].fileExtensions, QStringList {u"vuroscreenshotcloud"_s});
    EXPECT_FALSE(rig.dialogs.openPanels[0].allowsMultipleSelection);
    EXPECT_EQ(rig.dialogs.openPanels[0].title, L10n::CloudTransfer::importTitle());
    EXPECT_EQ(rig.dialogs.openPanels[0].message, L10n::CloudTransfer::chooserMessage());
    EXPECT_TRUE(rig.sheets.gates.empty());
    EXPECT_TRUE(rig.dialogs.alerts.isEmpty());
    ASSERT_EQ(rig.sheets.imports.size(), 1u);
    EXPECT_EQ(rig.sheets.imports[0].filePath, u"/tmp/a.vuroscreenshotcloud"_s);
    EXPECT_EQ(model.importArchivePath(), u"/tmp/a.vuroscreenshotcloud"_s);

    // A second request while the sheet is up does nothing.
    model.handleImportTapped();
    EXPECT_EQ(rig.dialogs.openPanels.size(), 1);
    EXPECT_EQ(rig.sheets.imports.size(), 1u);

    rig.sheets.imports[0].onImported(importedPayload());
    EXPECT_FALSE(model.importArchivePath());
    EXPECT_EQ(model.importedPayload(), importedPayload());
    EXPECT_EQ(model.importNotice(), L10n::CloudTransfer::importedCredentialsLoaded());
    EXPECT_FALSE(model.isEditing());  // the form is on show already
    EXPECT_EQ(model.content(), Content::credentialForm);
}

TEST(CloudSettingsPaneImport, ACancelledOpenPanelLeavesThePaneAsItWas)
{
    CloudSettingsPaneRig rig;
    rig.setMode(CloudStorageMode::custom);
    auto& model = rig.makeModel();
    const quint64 generation = model.formGeneration();
    model.handleImportTapped();
    EXPECT_EQ(rig.dialogs.openPanels.size(), 1);
    EXPECT_TRUE(rig.sheets.imports.empty());
    EXPECT_FALSE(model.importArchivePath());
    EXPECT_EQ(model.formGeneration(), generation);
}

TEST(CloudSettingsPaneImport, OverASetupItConfirmsThenEditsTheImportedValues)
{
    ConfiguredPane rig(false);
    rig.dialogs.alertAnswer.button = 0;
    rig.dialogs.openPanelAnswer = {u"/tmp/b.vuroscreenshotcloud"_s};
    rig.pane->handleImportTapped();
    ASSERT_TRUE(rig.waitFor([&] { return rig.sheets.imports.size() == 1; }));
    ASSERT_EQ(rig.dialogs.alerts.size(), 1);
    EXPECT_EQ(rig.dialogs.alerts[0].message, L10n::CloudSettings::importCredentialsTitle());
    EXPECT_EQ(rig.dialogs.alerts[0].informativeText, L10n::CloudSettings::importCredentialsMessage());
    EXPECT_EQ(rig.dialogs.alerts[0].destructiveButton, 0) << "an import replaces the saved setup";
    EXPECT_FALSE(rig.pane->showImportReplaceConfirmation());

    rig.sheets.imports[0].onImported(importedPayload());
    EXPECT_TRUE(rig.pane->isEditing());
    EXPECT_EQ(rig.pane->content(), Content::credentialForm);
    EXPECT_EQ(rig.pane->importNotice(), u"Imported credentials loaded. Review the values, then click Save & Test to apply them."_s);

    // Cancel in the form: back to the summary, the saved setup untouched.
    rig.pane->formFinished();
    EXPECT_EQ(rig.pane->content(), Content::summary);
    EXPECT_FALSE(rig.pane->importedPayload());
    EXPECT_EQ(rig.defaults.string(CloudSettings::bucketKey), u"shots"_s);
}

TEST(CloudSettingsPaneImport, CancelledConfirmationOrSheetEndsIdle)
{
    ConfiguredPane confirm(false);
    confirm.dialogs.alertAnswer.button = 1;
    confirm.dialogs.openPanelAnswer = {u"/tmp/b.vuroscreenshotcloud"_s};
    confirm.pane->handleImportTapped();
    ASSERT_TRUE(confirm.waitFor([&] { return confirm.dialogs.alerts.size() == 1 && !confirm.pane->showImportReplaceConfirmation(); }));
    EXPECT_TRUE(confirm.dialogs.openPanels.isEmpty());

    ConfiguredPane sheet(false);
    sheet.dialogs.alertAnswer.button = 0;
    sheet.dialogs.openPanelAnswer = {u"/tmp/b.vuroscreenshotcloud"_s};
    sheet.pane->handleImportTapped();
    ASSERT_TRUE(sheet.waitFor([&] { return sheet.sheets.imports.size() == 1; }));
    sheet.sheets.imports[0].onCancel();
    EXPECT_FALSE(sheet.pane->importArchivePath());
    EXPECT_FALSE(sheet.pane->isEditing());
    // Choosing the same file again presents a new sheet.
    sheet.pane->handleImportTapped();
    ASSERT_TRUE(sheet.waitFor([&] { return sheet.sheets.imports.size() == 2; }));
    // The first sheet's late answer no longer counts.
    sheet.sheets.imports[0].onImported(importedPayload());
    EXPECT_FALSE(sheet.pane->importedPayload());
}

// MARK: export

TEST(CloudSettingsPaneExport, APayloadFailureShowsTheTransferAlertAndNoSheet)
{
    ConfiguredPane rig(false);
    rig.pane->handleExportTapped();
    ASSERT_TRUE(rig.waitFor([&] { return rig.dialogs.alerts.size() == 1 && !rig.pane->transferAlertMessage(); }));
    EXPECT_EQ(rig.dialogs.alerts[0].message, u"Cloud Transfer"_s);
    EXPECT_EQ(rig.dialogs.alerts[0].informativeText,
              u"Cloud storage is not configured. Please set up your credentials in Settings → Cloud."_s);
    EXPECT_EQ(rig.dialogs.alerts[0].buttons, QStringList {u"OK"_s});
    EXPECT_TRUE(rig.sheets.exports.empty());
}

TEST(CloudSettingsPaneExport, AWrittenArchiveClosesTheSheetAndTellsThePath)
{
    ConfiguredPane rig(false);
    rig.exportAnswer = importedPayload();
    rig.pane->handleExportTapped();
    ASSERT_TRUE(rig.waitFor([&] { return rig.sheets.exports.size() == 1; }));
    EXPECT_TRUE(rig.pane->showExportSheet());
    EXPECT_EQ(rig.pane->exportPayload(), importedPayload());

    rig.sheets.exports[0].onExported(u"/home/u/didorazozavoru-cloud-aws-s3-shots.vuroscreenshotcloud"_s);
    EXPECT_FALSE(rig.pane->showExportSheet());
    EXPECT_FALSE(rig.pane->exportPayload());
    EXPECT_EQ(rig.pane->transferAlertMessage(),
              u"Encrypted archive saved to /home/u/didorazozavoru-cloud-aws-s3-shots.vuroscreenshotcloud."_s);
    ASSERT_TRUE(rig.waitFor([&] { return !rig.pane->transferAlertMessage(); }));
    ASSERT_EQ(rig.dialogs.alerts.size(), 1);
    EXPECT_EQ(rig.dialogs.alerts[0].informativeText,
              u"Encrypted archive saved to /home/u/didorazozavoru-cloud-aws-s3-shots.vuroscreenshotcloud."_s);
}

TEST(CloudSettingsPaneExport, ACancelledSheetDropsThePayload)
{
    ConfiguredPane rig(false);
    rig.exportAnswer = importedPayload();
    rig.pane->handleExportTapped();
    ASSERT_TRUE(rig.waitFor([&] { return rig.sheets.exports.size() == 1; }));
    rig.sheets.exports[0].onCancel();
    EXPECT_FALSE(rig.pane->showExportSheet());
    EXPECT_FALSE(rig.pane->exportPayload());
    EXPECT_TRUE(rig.dialogs.alerts.isEmpty());
}

TEST(CloudSettingsPaneExport, APayloadArrivingAfterThePaneWentChangesNothing)
{
    ConfiguredPane rig(false);
    rig.exportAnswer = importedPayload();
    bool answered = false;
    rig.model->handleExportTapped();
    ASSERT_TRUE(rig.waitFor([&] { return rig.exportRequests == 1; }));
    rig.model.reset();
    QTimer::singleShot(0, [&] { QTimer::singleShot(0, [&] { answered = true; }); });
    ASSERT_TRUE(rig.waitFor([&] { return answered; }));
    EXPECT_TRUE(rig.sheets.exports.empty());
}

// MARK: usage

TEST(CloudSettingsPaneUsage, TheFooterRefreshCountsAgainAndTheHostedOneFetches)
{
    ConfiguredPane rig(false);
    rig.pane->refreshOwnUsage();
    EXPECT_EQ(rig.usageRefreshes, 1);
    rig.pane->refreshHostedUsage();
    EXPECT_EQ(rig.hosted.requests, 1);
    rig.pane->refreshHostedUsage();  // one fetch at a time
    EXPECT_EQ(rig.hosted.requests, 1);
}

TEST(CloudSettingsPaneUsage, TheSummaryFollowsTheSavedSetup)
{
    CloudConfiguration drive;
    drive.providerType = CloudProviderType::googleDrive;
    CloudSettingsPaneRig rig;
    rig.setMode(CloudStorageMode::custom);
    rig.saveSetup(drive);
    auto& model = rig.makeModel();
    EXPECT_FALSE(model.showsStatistics());
    ASSERT_EQ(model.summaryRows().size(), 2);
    EXPECT_EQ(model.summaryRows()[0].description, u"Vuro Dezavovuru"_s);

    ConfiguredPane s3(false);
    EXPECT_TRUE(s3.pane->showsStatistics());
    const QList<CloudSummaryRow> rows = s3.pane->summaryRows();
    ASSERT_EQ(rows.size(), 4);  // provider, key, region, expiry
    EXPECT_EQ(rows[1].description, s3.state->cachedMaskedAccessKey());
    for (const CloudSummaryRow& row : rows)
        EXPECT_FALSE(row.description.contains(u"AKIDSAVED1234"_s) || row.description.contains(u"saved-secret"_s));
}

TEST(CloudSettingsPaneUsage, RefreshCountsTheBucketAndAFailedRecountKeepsTheFigures)
{
    LoopbackHttpServer server;
    QNetworkAccessManager manager;
    NetworkURLSession network {manager};
    CloudSettingsPaneRig rig;
    rig.setMode(CloudStorageMode::custom);
    rig.saveSetup(loopbackStorage(server));
    rig.usageConfiguration.config = loopbackStorage(server);
    rig.countOver(network);
    auto& model = rig.makeModel();
    EXPECT_EQ(model.statistics().cards[0].value, u"\u2014"_s);  // nothing counted yet

    server.script = [](const LoopbackHttpServer::Received& request) -> LoopbackHttpServer::Reply {
        if (request.path.endsWith("?lifecycle"))
            return {404, "<Error><Code>NoSuchLifecycleConfiguration</Code></Error>"};
        return {200, CloudUsageXml::listing({1000, 1500})};
    };
    model.refreshOwnUsage();
    EXPECT_EQ(model.statistics().layout, CloudStatsContent::Layout::loading);
    ASSERT_TRUE(rig.waitFor([&] { return !rig.usage->isLoading(); }));
    CloudStatsContent stats = model.statistics();
    ASSERT_EQ(stats.layout, CloudStatsContent::Layout::figures);
    EXPECT_EQ(stats.cards[0].value, u"2.5 kB"_s);
    EXPECT_EQ(stats.cards[1].value, u"2"_s);
    EXPECT_EQ(stats.cards[2].value, u"None"_s);
    ASSERT_TRUE(stats.footer && stats.footer->fetchedAt);
    const QDateTime counted = *stats.footer->fetchedAt;

    server.script = [](const LoopbackHttpServer::Received&) -> LoopbackHttpServer::Reply { return {500, "<Error/>"}; };
    rig.clock.advance(90000);
    model.refreshOwnUsage();
    EXPECT_EQ(model.statistics().layout, CloudStatsContent::Layout::figures);  // the figures stay while counting
    EXPECT_TRUE(model.statistics().footer->isLoading);
    ASSERT_TRUE(rig.waitFor([&] { return !rig.usage->isLoading(); }));
    stats = model.statistics();
    EXPECT_EQ(stats.cards[1].value, u"2"_s);
    EXPECT_EQ(stats.footer->fetchedAt, counted);
    ASSERT_TRUE(stats.warning);
    EXPECT_EQ(stats.warning->message, L10n::CloudUsage::couldntRefreshShowingCached());
    EXPECT_EQ(stats.warning->textSize, 10);
}

} // namespace

// The local S3 server keeps no lifecycle rules (it answers 501): once the pane has counted the
// bucket, the saved setup's expiry says that it is not active, and the status shows no rule.
TEST(CloudSettingsPaneUsage, AnExpiryTheStorageHasNoRuleForIsShownAsNotActive)
{
    DZ_REQUIRE_S3RVER();
    QNetworkAccessManager manager;
    NetworkURLSession network {manager};
    CloudSettingsPaneRig rig;
    rig.setMode(CloudStorageMode::custom);
    CloudConfiguration storage;
    storage.providerType = CloudProviderType::awsS3;
    storage.bucket = S3rver::bucket;
    storage.region = u"us-east-1"_s;
    storage.endpoint = S3rver::url().toString();
    storage.expireTime = CloudExpireTime::sevenDays;
    rig.saveSetup(storage);
    rig.usageConfiguration.config = storage;
    rig.usageConfiguration.accessKey = S3rver::accessKey;
    rig.usageConfiguration.secretKey = S3rver::secretKey;
    rig.countOver(network);
    auto& model = rig.makeModel();
    const auto expiryRow = [&] {
        for (const CloudSummaryRow& row : model.summaryRows())
            if (row.title == L10n::CloudSettings::expireTime())
                return row.description;
        return QString();
    };
    EXPECT_EQ(expiryRow(), displayName(CloudExpireTime::sevenDays));  // nothing counted yet

    model.refreshOwnUsage();
    ASSERT_TRUE(rig.waitFor([&] { return !rig.usage->isLoading(); }));
    ASSERT_TRUE(rig.usage->usageInfo().has_value()) << rig.usage->error().value_or(QString()).toStdString();
    EXPECT_EQ(model.statistics().cards[2].value, L10n::CloudUsage::none());
    EXPECT_EQ(expiryRow(), L10n::CloudSettings::expiryNotActive(displayName(CloudExpireTime::sevenDays)));
}
