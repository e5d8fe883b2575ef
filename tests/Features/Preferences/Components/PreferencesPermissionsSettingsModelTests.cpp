#include "Features/Preferences/Components/PreferencesPermissionsSettingsModel.h"

#include "Services/FileAccess/FolderWritability.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <atomic>

using namespace Qt::StringLiterals;
using Model = PreferencesPermissionsSettingsModel;

namespace {

// The pane with the screen-recording check answered by hand and real folder probes in a
// temporary folder; the writability seam stands for a folder that refuses files (tests run as root).
struct Permissions {
    Permissions()
    {
        Model::Dependencies d;
        d.screenRecordingStatus = [this] { return status; };
        d.checkScreenRecording = [this](std::function<void()> done) { pendingScreenChecks.push_back(std::move(done)); };
        d.installHealthIssues = [this] { return issues; };
        d.refreshInstallHealth = [this] { ++healthRefreshes; };
        d.ensureExportLocationInitialized = [this] {
            if (folder.isEmpty())
                folder = dir.path() + u"/Desktop/Vuro Dezavovuru"_s;
        };
        d.exportFolder = [this] { return folder; };
        d.hasPersistedExportPermission = [this] { return sandboxGrants; };
        d.isFolderWritableOrCreatable = [this](const QString& path) {
            return FolderWritability([this](const QString& existing) {
                       return !refusing.contains(existing) && FolderWritability::canCreateFileIn(existing);
                   }).isWritableOrCreatable(path);
        };
        d.hasMicrophone = [this] { return microphone.load(); };
        d.isAccessibilityEnabled = [this] { return accessibility.load(); };
        d.settingsCommand = [](Model::Permission permission) -> std::optional<QStringList> {
            if (permission == Model::Permission::microphone)
                return QStringList{u"/usr/bin/pavucontrol"_s, u"--tab=4"_s};
            return std::nullopt;
        };
        d.startDetached = [this](const QStringList& argv) {
            started << argv;
            return true;
        };
        model = std::make_unique<Model>(std::move(d));
    }
    // A probe still running (its pane may be gone already) reads these members: it ends first.
    ~Permissions() { QThreadPool::globalInstance()->waitForDone(); }

    void finishScreenChecks()
    {
        auto checks = std::exchange(pendingScreenChecks, {});
        for (auto& done : checks)
            done();
    }
    // Waits for the background probes of every check started.
    void settle()
    {
        finishScreenChecks();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !model->isChecking(); }));
    }
    Model::Row row(Model::Permission permission) const
    {
        for (const auto& r : model->rows())
            if (r.permission == permission)
                return r;
        return {};
    }

    QTemporaryDir dir;
    QString folder;
    QStringList refusing;
    bool sandboxGrants = true;
    std::atomic<bool> microphone = false;
    std::atomic<bool> accessibility = false;
    ScreenRecordingPermissionStatus status;
    QStringList issues;
    int healthRefreshes = 0;
    std::vector<std::function<void()>> pendingScreenChecks;
    QList<QStringList> started;
    std::unique_ptr<Model> model;
};

} // namespace

TEST(PreferencesPermissionsSettingsModel, RowsBeforeAnyCheckReadNotGranted)
{
    Permissions p;
    const auto rows = p.model->rows();
    ASSERT_EQ(rows.size(), 4);
    const Model::Permission order[] = {Model::Permission::screenRecording, Model::Permission::saveFolder,
                                       Model::Permission::microphone, Model::Permission::accessibility};
    const bool required[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].permission, order[i]);
        EXPECT_EQ(rows[i].isRequired, required[i]);
        EXPECT_EQ(rows[i].statusLabel, u"Not Granted"_s);
        EXPECT_EQ(rows[i].statusTint, Model::Tint::orange);
    }
    EXPECT_EQ(rows[3].description, u"Optional for element capture"_s);
}

TEST(PreferencesPermissionsSettingsModel, ScreenRecordingRowFollowsTheCaptureEngine)
{
    const struct {
        ScreenRecordingPermissionStatus status;
        QString label, icon, description;
        Model::Tint tint;
    } cases[] = {
        {ScreenRecordingPermissionStatus::granted(), u"Granted"_s, u"checkmark.circle.fill"_s,
         u"Required for screenshots and recordings"_s, Model::Tint::green},
        {ScreenRecordingPermissionStatus::notGranted(), u"Not Granted"_s, u"xmark.circle.fill"_s,
         u"Required for screenshots and recordings"_s, Model::Tint::orange},
        {ScreenRecordingPermissionStatus::grantedButUnavailableDueToAppIdentity(u"reason"_s), u"Unavailable"_s,
         u"exclamationmark.triangle.fill"_s,
         u"Granted in the system settings, but this build cannot use the permission until the identity issues below are fixed."_s,
         Model::Tint::orange},
    };
    for (const auto& c : cases) {
        Permissions p;
        p.status = c.status;
        const auto row = p.row(Model::Permission::screenRecording);
        EXPECT_EQ(row.statusLabel, c.label);
        EXPECT_EQ(row.statusIcon, c.icon);
        EXPECT_EQ(row.description, c.description);
        EXPECT_EQ(row.statusTint, c.tint);
    }
}

TEST(PreferencesPermissionsSettingsModel, SaveFolderIsGrantedOnlyWhenWritableOrCreatable)
{
    const struct {
        const char* name;
        std::function<void(Permissions&)> setUp;
        bool granted;
    } cases[] = {
        {"default folder not made yet", [](Permissions&) {}, true},
        {"existing folder", [](Permissions& p) { p.folder = p.dir.path(); }, true},
        {"existing folder refusing files",
         [](Permissions& p) {
             p.folder = p.dir.path();
             p.refusing << p.dir.path();
         },
         false},
        {"missing folder under a refusing one",
         [](Permissions& p) {
             p.folder = p.dir.path() + u"/a/b"_s;
             p.refusing << p.dir.path();
         },
         false},
        {"a file in the way",
         [](Permissions& p) {
             QFile file(p.dir.filePath(u"plain"_s));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             p.folder = file.fileName() + u"/shots"_s;
         },
         false},
        {"the path is a file",
         [](Permissions& p) {
             QFile file(p.dir.filePath(u"plain"_s));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             p.folder = file.fileName();
         },
         false},
        {"relative path", [](Permissions& p) { p.folder = u"shots"_s; }, false},
        {"the sandbox does not grant it",
         [](Permissions& p) {
             p.folder = p.dir.path();
             p.sandboxGrants = false;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Permissions p;
        c.setUp(p);
        p.model->checkAllPermissions();
        p.settle();
        const auto row = p.row(Model::Permission::saveFolder);
        EXPECT_EQ(row.statusLabel, c.granted ? u"Granted"_s : u"Not Granted"_s);
    }
}

TEST(PreferencesPermissionsSettingsModel, CheckRunsProbesOffTheGuiThreadAndWaitsForScreenRecording)
{
    Permissions p;
    p.microphone = true;
    p.accessibility = true;
    p.model->checkAllPermissions();
    EXPECT_TRUE(p.model->isChecking());
    EXPECT_EQ(p.healthRefreshes, 1);
    EXPECT_EQ(p.pendingScreenChecks.size(), 1u);
    // The default export folder is stored as a side effect of the check.
    EXPECT_FALSE(p.folder.isEmpty());

    // Probes done, screen recording still running: still checking.
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.row(Model::Permission::microphone).statusLabel == u"Granted"_s; }));
    EXPECT_TRUE(p.model->isChecking());
    EXPECT_EQ(p.row(Model::Permission::accessibility).statusLabel, u"Granted"_s);

    p.status = ScreenRecordingPermissionStatus::granted();
    p.finishScreenChecks();
    EXPECT_FALSE(p.model->isChecking());
    EXPECT_EQ(p.row(Model::Permission::screenRecording).statusTint, Model::Tint::green);

    // Two checks in quick succession: checking until both have ended.
    p.model->checkAllPermissions();
    p.model->checkAllPermissions();
    p.settle();
    EXPECT_FALSE(p.model->isChecking());
}

TEST(PreferencesPermissionsSettingsModel, ActivationChecksOnlyWhileShown)
{
    Permissions p;
    p.model->applicationBecameActive();
    EXPECT_EQ(p.healthRefreshes, 0);
    p.model->appear();
    EXPECT_EQ(p.healthRefreshes, 1);
    p.model->applicationBecameActive();
    EXPECT_EQ(p.healthRefreshes, 2);
    p.model->disappear();
    p.model->applicationBecameActive();
    EXPECT_EQ(p.healthRefreshes, 2);
    p.settle();
}

TEST(PreferencesPermissionsSettingsModel, ADestroyedPaneDropsLateResults)
{
    Permissions p;
    p.model->checkAllPermissions();
    p.model.reset();
    p.finishScreenChecks();
    QTest::qWait(0);
    SUCCEED();
}

TEST(PreferencesPermissionsSettingsModel, OpenSettingsRunsTheFixedCommandOrNothing)
{
    Permissions p;
    EXPECT_TRUE(p.row(Model::Permission::microphone).canOpenSettings);
    EXPECT_FALSE(p.row(Model::Permission::screenRecording).canOpenSettings);
    p.model->openSettings(Model::Permission::screenRecording);
    p.model->openSettings(Model::Permission::microphone);
    EXPECT_EQ(p.started, (QList<QStringList>{{u"/usr/bin/pavucontrol"_s, u"--tab=4"_s}}));
}

TEST(PreferencesPermissionsSettingsModel, SettingsProgramsAreFoundOnThePath)
{
    const auto find = [](QStringList installed) {
        return [installed](const QString& name) { return installed.contains(name) ? u"/usr/bin/"_s + name : QString(); };
    };
    const auto accessibility = Model::settingsCandidates(Model::Permission::accessibility);
    EXPECT_EQ(Model::firstInstalled(accessibility, find({u"systemsettings"_s})),
              (QStringList{u"/usr/bin/systemsettings"_s, u"kcm_access"_s}));
    EXPECT_EQ(Model::firstInstalled(accessibility, find({u"systemsettings"_s, u"gnome-control-center"_s})),
              (QStringList{u"/usr/bin/gnome-control-center"_s, u"universal-access"_s}));
    EXPECT_EQ(Model::firstInstalled(accessibility, find({})), std::nullopt);
    EXPECT_EQ(Model::firstInstalled(Model::settingsCandidates(Model::Permission::screenRecording), find({u"gnome-control-center"_s})),
              std::nullopt);
}

TEST(PreferencesPermissionsSettingsModel, InstallHealthIssuesAreListedInOrder)
{
    Permissions p;
    EXPECT_TRUE(p.model->installHealthIssues().isEmpty());
    p.issues = {u"first"_s, u"second"_s};
    EXPECT_EQ(p.model->installHealthIssues(), (QStringList{u"first"_s, u"second"_s}));
}
