#include "Features/Onboarding/Components/PermissionsStepModel.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;
using Model = PermissionsStepModel;
using P = Model::Permission;
using Kind = Model::RowStatus::Kind;
using Auth = SystemNotificationAuthorization;

namespace {

// What the services say; probes read it from the worker, so it is shared and atomic.
struct Desktop {
    ScreenRecordingPermissionStatus screen = ScreenRecordingPermissionStatus::notGranted();
    QList<AppIdentityIssue> issues;
    bool sandboxGrants = true;
    std::atomic<bool> folderWritable = true;
    std::atomic<bool> microphone = false;
    std::atomic<bool> accessibility = false;
    std::atomic<int> probesAnswered = 0;
    Auth notifications = Auth::authorized;
    Auth notificationsAfterRequest = Auth::authorized;
    int screenRequests = 0;
    int notificationRequests = 0;
    int notificationSettingsOpened = 0;
    int accessibilitySettingsOpened = 0;
    QStringList chooser;  // message, prompt of each run
    int next = 0;
};

Model::Dependencies dependencies(const std::shared_ptr<Desktop>& d)
{
    Model::Dependencies deps;
    deps.screenRecordingStatus = [d] { return d->screen; };
    deps.hasScreenRecordingPermission = [d] { return d->screen.kind() == ScreenRecordingPermissionStatus::Kind::granted; };
    deps.checkScreenRecording = [](std::function<void()> done) { QMetaObject::invokeMethod(qApp, done, Qt::QueuedConnection); };
    deps.requestScreenRecording = [d](std::function<void()> done) {
        ++d->screenRequests;
        d->screen = ScreenRecordingPermissionStatus::granted();
        QMetaObject::invokeMethod(qApp, done, Qt::QueuedConnection);
    };
    deps.identityIssues = [d] { return d->issues; };
    deps.exportFolder = [] { return u"/home/u/Desktop/Vuro Dezavovuru"_s; };
    deps.hasPersistedExportPermission = [d] { return d->sandboxGrants; };
    deps.chooseExportFolder = [d](const QString& message, const QString& prompt) {
        d->chooser << message << prompt;
        d->sandboxGrants = true;
    };
    deps.isFolderWritableOrCreatable = [d](const QString&) { return d->folderWritable.load(); };
    deps.hasMicrophone = [d] { return d->microphone.load(); };
    deps.isAccessibilityEnabled = [d] {
        const bool on = d->accessibility.load();
        ++d->probesAnswered;
        return on;
    };
    deps.openAccessibilitySettings = [d] { ++d->accessibilitySettingsOpened; };
    deps.notificationAuthorization = [d](std::function<void(Auth)> done) {
        QMetaObject::invokeMethod(qApp, [d, done] { done(d->notifications); }, Qt::QueuedConnection);
    };
    deps.requestNotificationAuthorization = [d](std::function<void(bool)> done) {
        ++d->notificationRequests;
        d->notifications = d->notificationsAfterRequest;
        QMetaObject::invokeMethod(qApp, [done] { done(true); }, Qt::QueuedConnection);
    };
    deps.openNotificationSettings = [d] { ++d->notificationSettingsOpened; };
    deps.onNext = [d] { ++d->next; };
    return deps;
}

// Runs the GUI thread until every probe and read asked for so far has answered.
void settle(Model& model)
{
    int changes = 0;
    const auto connection = QObject::connect(&model, &Model::changed, [&] { ++changes; });
    // Three worker probes and the notification read answer after the refresh itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes >= 5; }, 10000));
    QCoreApplication::processEvents();
    QObject::disconnect(connection);
}

Model::RowStatus status(const Model& model, P permission)
{
    for (const auto& row : model.rows())
        if (row.permission == permission)
            return row.status;
    return {};
}

} // namespace

TEST(PermissionsStepModel, TheRowsComeInTheirOrderWithTheirTexts)
{
    auto d = std::make_shared<Desktop>();
    Model model(dependencies(d));
    const auto rows = model.rows();
    ASSERT_EQ(rows.size(), 5);
    const struct {
        P permission;
        const char16_t* symbol;
        const char16_t* title;
        const char16_t* description;
        bool required;
    } expected[] = {
        {P::screenRecording, u"rectangle.dashed.badge.record", u"Screen Recording", u"Required for screenshots and recordings", true},
        {P::saveFolder, u"folder.fill", u"Save Folder", u"Required for screenshots and recordings", true},
        {P::microphone, u"mic.fill", u"Microphone", u"Optional for voice recording", false},
        {P::accessibility, u"hand.raised.fill", u"Accessibility", u"Optional for element capture", false},
        {P::notifications, u"bell.badge.fill", u"Notifications", u"Optional for OCR results and capture alerts", false},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].permission, expected[i].permission);
        EXPECT_EQ(rows[i].symbol, QString::fromUtf16(expected[i].symbol));
        EXPECT_EQ(rows[i].title, QString::fromUtf16(expected[i].title));
        EXPECT_EQ(rows[i].description, QString::fromUtf16(expected[i].description));
        EXPECT_EQ(rows[i].isRequired, expected[i].required);
        // Before the first refresh: every row but screen recording asks.
        EXPECT_EQ(rows[i].status, (Model::RowStatus{Kind::needsAction, {}, u"Grant Access"_s})) << i;
    }
}

TEST(PermissionsStepModel, StatusRowsAndNextFollowWhatTheServicesSay)
{
    const auto blocked = ScreenRecordingPermissionStatus::grantedButUnavailableDueToAppIdentity(u"outside"_s);
    const Model::RowStatus ask{Kind::needsAction, {}, u"Grant Access"_s};
    const Model::RowStatus granted{Kind::granted, {}, {}};
    const Model::RowStatus unavailable{Kind::blocked, u"Unavailable"_s, u"Refresh Status"_s};
    const Model::RowStatus turnedOff{Kind::blocked, u"Turned Off"_s, u"Open Settings"_s};
    const struct {
        const char* name;
        ScreenRecordingPermissionStatus screen;
        bool sandboxGrants, writable, microphone, accessibility;
        Auth notifications;
        Model::RowStatus screenRow, folderRow, microphoneRow, accessibilityRow, notificationRow;
        bool next;
    } cases[] = {
        {"all in place", ScreenRecordingPermissionStatus::granted(), true, true, true, true, Auth::authorized, granted, granted, granted,
         granted, granted, true},
        {"optional rows never matter", ScreenRecordingPermissionStatus::granted(), true, true, false, false, Auth::unavailable, granted,
         granted, ask, ask, unavailable, true},
        {"screen missing", ScreenRecordingPermissionStatus::notGranted(), true, true, true, true, Auth::authorized, ask, granted, granted,
         granted, granted, false},
        {"identity blocks the grant", blocked, true, true, true, true, Auth::notDetermined, unavailable, granted, granted, granted, ask,
         false},
        {"folder not writable", ScreenRecordingPermissionStatus::granted(), true, false, false, false, Auth::denied, granted, ask, ask, ask,
         turnedOff, false},
        {"sandbox without a grant", ScreenRecordingPermissionStatus::granted(), false, true, false, false, Auth::authorized, granted, ask,
         ask, ask, granted, false},
    };
    for (const auto& c : cases) {
        auto d = std::make_shared<Desktop>();
        d->screen = c.screen;
        d->sandboxGrants = c.sandboxGrants;
        d->folderWritable = c.writable;
        d->microphone = c.microphone;
        d->accessibility = c.accessibility;
        d->notifications = c.notifications;
        Model model(dependencies(d));
        model.appear();
        settle(model);
        EXPECT_EQ(status(model, P::screenRecording), c.screenRow) << c.name;
        EXPECT_EQ(status(model, P::saveFolder), c.folderRow) << c.name;
        EXPECT_EQ(status(model, P::microphone), c.microphoneRow) << c.name;
        EXPECT_EQ(status(model, P::accessibility), c.accessibilityRow) << c.name;
        EXPECT_EQ(status(model, P::notifications), c.notificationRow) << c.name;
        EXPECT_EQ(model.requiredPermissionsGranted(), c.next) << c.name;
        model.pressNext();
        EXPECT_EQ(d->next, c.next ? 1 : 0) << c.name;
    }
}

TEST(PermissionsStepModel, IdentityIssuesBecomeBulletLinesAndBlockTheRowDescription)
{
    auto d = std::make_shared<Desktop>();
    d->screen = ScreenRecordingPermissionStatus::grantedButUnavailableDueToAppIdentity(u"x"_s);
    d->issues = {AppIdentityIssue::unexpectedBundleIdentifier(std::nullopt), AppIdentityIssue::outsideApplications(u"/opt/dz/bin"_s),
                 AppIdentityIssue::quarantined()};
    Model model(dependencies(d));
    EXPECT_EQ(model.identityLines(),
              (QStringList{u"• Expected bundle ID com.vuro.dadevoviza, found missing."_s,
                           u"• Install Dezavovuru V with its installer before granting permissions. Current path: /opt/dz/bin"_s,
                           u"• This app still has the quarantine flag. Reinstall with the installer script or remove quarantine before "
                           u"granting permissions."_s}));
    EXPECT_TRUE(model.rows()[0].description.startsWith(u"Granted in the system settings, but this build"_s));
    d->issues.clear();
    EXPECT_TRUE(model.identityLines().isEmpty()) << "no card without issues";
}

TEST(PermissionsStepModel, ButtonsRequestOrReadAgain)
{
    auto d = std::make_shared<Desktop>();
    d->sandboxGrants = false;
    d->notifications = Auth::notDetermined;
    Model model(dependencies(d));
    model.appear();
    settle(model);
    ASSERT_FALSE(model.requiredPermissionsGranted());

    // Screen recording asks the engine; the save folder runs the chooser and reads the grant again.
    model.press(P::screenRecording);
    EXPECT_EQ(d->screenRequests, 1);
    model.press(P::saveFolder);
    EXPECT_EQ(d->chooser, (QStringList{u"Choose a folder for Dezavovuru V captures (default: Desktop/Vuro Dezavovuru)"_s, u"Grant Access"_s}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.requiredPermissionsGranted(); }, 10000));
    model.pressNext();
    EXPECT_EQ(d->next, 1);

    // Notifications not asked yet: the request, then the status read again.
    model.press(P::notifications);
    EXPECT_EQ(d->notificationRequests, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status(model, P::notifications).kind == Kind::granted; }, 10000));

    // Accessibility off: the desktop's settings open; on: the row turns granted, nothing opens.
    const int before = d->probesAnswered;
    model.press(P::accessibility);
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->accessibilitySettingsOpened == 1; }, 10000));
    EXPECT_EQ(d->probesAnswered, before + 1);
    d->accessibility = true;
    model.press(P::accessibility);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status(model, P::accessibility).kind == Kind::granted; }, 10000));
    EXPECT_EQ(d->accessibilitySettingsOpened, 1);

    // Microphone: a source plugged in shows at the next look.
    d->microphone = true;
    model.press(P::microphone);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status(model, P::microphone).kind == Kind::granted; }, 10000));
}

TEST(PermissionsStepModel, ActivationReadsAgainOnlyWhileShown)
{
    auto d = std::make_shared<Desktop>();
    d->notifications = Auth::denied;
    Model model(dependencies(d));
    model.appear();
    settle(model);
    model.press(P::notifications);
    EXPECT_EQ(d->notificationSettingsOpened, 1);

    // Turned on in the settings, then back to the program.
    d->notifications = Auth::authorized;
    d->microphone = true;
    model.applicationBecameActive();
    settle(model);
    EXPECT_EQ(status(model, P::notifications).kind, Kind::granted);
    EXPECT_EQ(status(model, P::microphone).kind, Kind::granted);

    model.disappear();
    d->microphone = false;
    int changes = 0;
    QObject::connect(&model, &Model::changed, [&] { ++changes; });
    model.applicationBecameActive();
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(status(model, P::microphone).kind, Kind::granted);
}

TEST(PermissionsStepModel, TextsFollowTheOnboardingLanguage)
{
    auto d = std::make_shared<Desktop>();
    d->issues = {AppIdentityIssue::outsideApplications(u"/opt"_s)};
    auto deps = dependencies(d);
    deps.texts.lookup = [](const QString& key, const QString&) { return u"de:"_s + key; };
    deps.texts.lookupFormat = [](const QString& key, const QString&, const QStringList& arguments) {
        return u"de:"_s + key + u"("_s + arguments.join(u',') + u")"_s;
    };
    Model model(std::move(deps));
    EXPECT_EQ(model.rows()[3].description, u"de:onboarding.permissions.optional-global-shortcuts"_s);
    EXPECT_EQ(model.identityLines(), QStringList{u"• de:app-identity.outside-applications(/opt)"_s});
}
