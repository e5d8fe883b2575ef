#include "Features/VideoEditor/Components/VideoEditorBottomBar.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Components/AnnotateBottomBarView.h"
#include "Features/VideoEditor/Components/VideoEditorChromeRig.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/Diagnostics/DiagnosticError.h"
#include "support/CountingFileAccess.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A cloud whose uploads wait until the test answers them; each answer arrives on a later turn.
struct BottomBarCloud final : CloudManaging {
    struct Upload {
        QString file;
        std::optional<QString> existingKey;
        UploadCompletion done;
    };
    bool configured = true;
    QList<Upload> uploads;
    QObject context;

    bool isConfigured() const override { return configured; }
    void reserveUpload(const QString&, ReserveCompletion done) override
    {
        QTimer::singleShot(0, &context, [done] { done(std::nullopt); });
    }
    void upload(const QString& filePath, const std::optional<QString>& existingKey,
                const std::optional<CloudUploadReservation>&, UploadCompletion done) override
    {
        uploads.append({filePath, existingKey, std::move(done)});
    }
    void deleteByKey(const QString&, DeleteCompletion done) override
    {
        QTimer::singleShot(0, &context, [done] { done({}); });
    }
    void answer(int index, std::expected<CloudUploadResult, CloudError> result)
    {
        QTimer::singleShot(0, &context, [done = uploads[index].done, result] { done(result); });
    }
    static CloudUploadResult stored(const QString& link, const QString& key)
    {
        CloudUploadResult result;
        result.publicURL = QUrl(link);
        result.key = key;
        return result;
    }
};

struct BottomBarDialogs final : AnnotateWindowDialogs {
    QList<AnnotateAlertRequest> alerts;
    std::optional<int> answer = 0;
    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest&) override { return {}; }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest& request) override
    {
        alerts << request;
        return {answer, false};
    }
    void showError(QWidget*, const QString&, const QString&) override {}
};

// What the bar's hooks were asked, shared by the bars of one test.
struct BottomBarHooks {
    bool actionEnabled = true;
    QStringList copied;
    QStringList sounds;
    QList<std::tuple<QUuid, QUrl, QString>> cards;
    QList<DiagnosticErrorInfo> errors;
    int closes = 0;
    int saves = 0;
    int cancels = 0;
    // What the bars asked to be told of a cloud or card-action change.
    QList<std::pair<QPointer<QObject>, std::function<void()>>> observers;
    void tellCloudButtonInputsChanged()
    {
        for (const auto& [context, changed] : observers)
            if (context)
                changed();
    }
};

struct BottomBarRig {
    BottomBarRig()
    {
        rig.state->setQuickAccessItemId(card);
    }
    VideoEditorBottomBar::Dependencies dependencies()
    {
        return {
            .cloud = cloud,
            .center = center,
            .fileAccess = fileAccess,
            .logger = rig.logger,
            .dialogs = dialogs,
            .isUploadActionEnabled = [this] { return hooks.actionEnabled; },
            .observeCloudButtonInputs = [this](QObject* context, std::function<void()> changed) {
                hooks.observers.append({context, std::move(changed)});
            },
            .copyText = [this](const QString& text) { hooks.copied << text; },
            .playSound = [this](QStringView name) { hooks.sounds << name.toString(); },
            .setCloudURL = [this](const QUuid& id, const QUrl& url, const QString& key) { hooks.cards.append({id, url, key}); },
            .showUploadError = [this](const DiagnosticErrorInfo& error) { hooks.errors << error; },
        };
    }
    // A bar over `state` (the rig's own by default) in a shown window.
    VideoEditorBottomBar& makeBar(VideoEditorState* state = nullptr)
    {
        auto window = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(window.get());
        auto* bar = new VideoEditorBottomBar(dependencies(), state ? *state : *rig.state, u"Save"_s,
                                             [this] { ++hooks.cancels; }, [this] { ++hooks.saves; },
                                             [this] { ++hooks.closes; }, window.get());
        column->addStretch(1);
        column->addWidget(bar);
        window->resize(700, 200);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        windows.push_back(std::move(window));
        return *bar;
    }

    VideoEditorChromeRig rig;
    QUuid card = QUuid::createUuid();
    BottomBarCloud cloud;
    NotificationCenter center;
    CountingFileAccess fileAccess;
    BottomBarDialogs dialogs;
    BottomBarHooks hooks;
    std::vector<std::unique_ptr<QWidget>> windows;
};

} // namespace

TEST(VideoEditorBottomBar, TheCloudButtonFollowsTheCloudTheCardActionAndTheState)
{
    const QUrl link(u"https://files.example/v/1"_s);
    const struct {
        bool configured;
        bool actionEnabled;
        std::optional<QUrl> url;
        std::optional<QString> key;
        bool shown;
        QString tooltip;
        QString symbol;
        bool enabled;
        double opacity;
    } cases[] = {
        {false, true, {}, {}, false, u"Upload to Cloud"_s, u"icloud.and.arrow.up"_s, true, 1.0},
        {true, false, {}, {}, false, u"Upload to Cloud"_s, u"icloud.and.arrow.up"_s, true, 1.0},
        {false, false, link, u"k1"_s, false, u"Uploaded to Cloud"_s, u"checkmark.icloud"_s, false, 0.6},
        {true, true, {}, {}, true, u"Upload to Cloud"_s, u"icloud.and.arrow.up"_s, true, 1.0},
        {true, true, {}, u"k1"_s, true, u"Re-upload to Cloud"_s, u"icloud.and.arrow.up"_s, true, 1.0},
        {true, true, link, u"k1"_s, true, u"Uploaded to Cloud"_s, u"checkmark.icloud"_s, false, 0.6},
        {true, true, link, {}, true, u"Uploaded to Cloud"_s, u"checkmark.icloud"_s, false, 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.configured << c.actionEnabled << c.url.has_value() << c.key.has_value());
        BottomBarRig rig;
        rig.cloud.configured = c.configured;
        rig.hooks.actionEnabled = c.actionEnabled;
        rig.rig.state->setCloudURL(c.url);
        rig.rig.state->setCloudKey(c.key);
        VideoEditorBottomBar& bar = rig.makeBar();
        EXPECT_EQ(bar.cloudButton()->isVisible(), c.shown);
        EXPECT_EQ(bar.cloudButton()->toolTip(), c.tooltip);
        EXPECT_EQ(bar.cloudButton()->symbol(), c.symbol);
        EXPECT_EQ(bar.cloudButton()->isEnabled(), c.enabled);
        EXPECT_DOUBLE_EQ(bar.cloudButton()->contentOpacity(), c.opacity);

        // The notification does nothing, and shows nothing, unless the button could be clicked.
        rig.center.post(VideoEditorBottomBar::cloudUploadNotification, rig.rig.state.get());
        // (A known key asks first; the scripted answer overwrites.)
        const qsizetype expected = c.shown && c.enabled ? (c.key ? 2 : 1) : 0;
        EXPECT_EQ(rig.cloud.uploads.size() + rig.dialogs.alerts.size(), expected);
    }
}

TEST(VideoEditorBottomBar, TheButtonFollowsACardActionSwitchedOnceShownAgain)
{
    BottomBarRig rig;
    rig.hooks.actionEnabled = false;
    VideoEditorBottomBar& bar = rig.makeBar();
    EXPECT_FALSE(bar.cloudButton()->isVisible());
    rig.hooks.actionEnabled = true;
    bar.window()->hide();
    bar.window()->show();
    EXPECT_TRUE(bar.cloudButton()->isVisible());
}

TEST(VideoEditorBottomBar, ABarOnScreenFollowsTheCloudSetUpAndTheCardActionAsTheyChange)
{
    BottomBarRig rig;
    rig.cloud.configured = false;
    VideoEditorBottomBar& bar = rig.makeBar();
    EXPECT_FALSE(bar.cloudButton()->isVisible());
    const struct {
        bool configured;
        bool actionEnabled;
        bool shown;
    } steps[] = {{true, true, true}, {true, false, false}, {true, true, true}, {false, true, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.configured << step.actionEnabled);
        rig.cloud.configured = step.configured;
        rig.hooks.actionEnabled = step.actionEnabled;
        rig.hooks.tellCloudButtonInputsChanged();
        EXPECT_EQ(bar.cloudButton()->isVisible(), step.shown);
    }
}

TEST(VideoEditorBottomBar, ASuccessfulUploadStoresTheLinkCopiesItAndClosesTheWindowLater)
{
    BottomBarRig rig;
    VideoEditorState& state = *rig.rig.state;
    VideoEditorBottomBar& bar = rig.makeBar();

    QElapsedTimer clock;
    clock.start();
    bar.cloudButton()->click();
    ASSERT_EQ(rig.cloud.uploads.size(), 1);
    EXPECT_EQ(rig.cloud.uploads[0].file, rig.rig.path) << "the file as it is on disk";
    EXPECT_EQ(rig.cloud.uploads[0].existingKey, std::nullopt);
    EXPECT_TRUE(bar.isCloudUploading());
    EXPECT_TRUE(bar.progressLine()->isActive());
    EXPECT_FALSE(bar.cloudButton()->isEnabled());
    EXPECT_EQ(rig.fileAccess.begun, 1);

    // Ctrl+S's button still saves meanwhile, and a second click starts nothing.
    bar.primaryButton()->click();
    EXPECT_EQ(rig.hooks.saves, 1);
    bar.handleCloudUploadNotification();
    EXPECT_EQ(rig.cloud.uploads.size(), 1);

    rig.cloud.answer(0, BottomBarCloud::stored(u"https://files.example/v/9"_s, u"key-9"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.cloudURL().has_value(); }, 2000));
    EXPECT_EQ(state.cloudURL(), QUrl(u"https://files.example/v/9"_s));
    EXPECT_EQ(state.cloudKey(), u"key-9"_s);
    EXPECT_EQ(rig.hooks.copied, QStringList{u"https://files.example/v/9"_s});
    EXPECT_EQ(bar.cloudButton()->toolTip(), u"Uploaded to Cloud"_s);

    // The line stays up at least 0.6 s from the start; the window closes 0.15 s after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.hooks.closes == 1; }, 3000));
    EXPECT_GE(clock.elapsed(), VideoEditorBottomBar::minimumVisibleMilliseconds + VideoEditorBottomBar::closeDelayMilliseconds);
    EXPECT_FALSE(bar.isCloudUploading());
    EXPECT_FALSE(bar.progressLine()->isActive());
    EXPECT_EQ(rig.hooks.sounds, QStringList{u"Pop"_s});
    ASSERT_EQ(rig.hooks.cards.size(), 1);
    EXPECT_EQ(std::get<0>(rig.hooks.cards[0]), rig.card);
    EXPECT_EQ(std::get<2>(rig.hooks.cards[0]), u"key-9"_s);
    EXPECT_EQ(rig.fileAccess.stopped, 1);
    EXPECT_TRUE(rig.hooks.errors.isEmpty());
}

TEST(VideoEditorBottomBar, OverwriteAsksFirstAndSendsTheKnownKey)
{
    for (const std::optional<int> answer : {std::optional<int>(1), std::optional<int>(), std::optional<int>(0)}) {
        SCOPED_TRACE(answer.value_or(-1));
        BottomBarRig rig;
        rig.rig.state->setCloudKey(u"old-key"_s);
        rig.dialogs.answer = answer;
        VideoEditorBottomBar& bar = rig.makeBar();

        bar.cloudButton()->click();
        ASSERT_EQ(rig.dialogs.alerts.size(), 1);
        EXPECT_EQ(rig.dialogs.alerts[0].message, u"Overwrite Cloud File?"_s);
        EXPECT_EQ(rig.dialogs.alerts[0].buttons, (QStringList{u"Overwrite"_s, u"Cancel"_s}));
        EXPECT_EQ(rig.dialogs.alerts[0].defaultButton, 0);
        if (answer != 0) {
            EXPECT_TRUE(rig.cloud.uploads.isEmpty()) << "Cancel and a dismissed alert change nothing";
            EXPECT_FALSE(bar.isCloudUploading());
            EXPECT_EQ(rig.rig.state->cloudKey(), u"old-key"_s);
            continue;
        }
        ASSERT_EQ(rig.cloud.uploads.size(), 1);
        EXPECT_EQ(rig.cloud.uploads[0].existingKey, u"old-key"_s);
    }
}

TEST(VideoEditorBottomBar, AFailedUploadIsLoggedAndShownAndLeavesTheClipboardAndState)
{
    BottomBarRig rig;
    VideoEditorState& state = *rig.rig.state;
    VideoEditorBottomBar& bar = rig.makeBar();
    bar.cloudButton()->click();
    ASSERT_EQ(rig.cloud.uploads.size(), 1);
    rig.cloud.answer(0, std::unexpected(CloudError::networkError(u"connection refused"_s)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar.isCloudUploading(); }, 2000));

    ASSERT_EQ(rig.hooks.errors.size(), 1);
    EXPECT_EQ(rig.hooks.errors[0].domain, u"CloudError"_s);
    EXPECT_EQ(rig.hooks.errors[0].description, CloudError::networkError(u"connection refused"_s).description());
    EXPECT_TRUE(rig.hooks.copied.isEmpty());
    EXPECT_TRUE(rig.hooks.cards.isEmpty());
    EXPECT_TRUE(rig.hooks.sounds.isEmpty());
    EXPECT_FALSE(state.cloudURL());
    EXPECT_FALSE(state.cloudKey());
    EXPECT_EQ(bar.cloudUploadProgress(), 0);
    EXPECT_TRUE(bar.cloudButton()->isEnabled());
    EXPECT_EQ(bar.cloudButton()->toolTip(), u"Upload to Cloud"_s);
    EXPECT_EQ(rig.fileAccess.stopped, 1);
    QTest::qWait(VideoEditorBottomBar::minimumVisibleMilliseconds + VideoEditorBottomBar::closeDelayMilliseconds);
    EXPECT_EQ(rig.hooks.closes, 0) << "the window stays open";

    bool logged = false;
    for (const QString& line : rig.rig.logger.lines())
        logged |= line.contains(u"Video editor cloud upload failed"_s) && line.contains(u"connection refused"_s);
    EXPECT_TRUE(logged);
}

TEST(VideoEditorBottomBar, TheNotificationReachesOnlyTheBarOfItsSendersState)
{
    BottomBarRig rig;
    VideoEditorChromeRig second(u"Other.mov"_s);
    VideoEditorBottomBar& first = rig.makeBar();
    VideoEditorBottomBar& other = rig.makeBar(second.state.get());

    rig.center.post(VideoEditorBottomBar::cloudUploadNotification, second.state.get());
    ASSERT_EQ(rig.cloud.uploads.size(), 1);
    EXPECT_EQ(rig.cloud.uploads[0].file, second.path);
    EXPECT_TRUE(other.isCloudUploading());
    EXPECT_FALSE(first.isCloudUploading());

    rig.center.post(VideoEditorBottomBar::cloudUploadNotification);  // no sender: no bar
    EXPECT_EQ(rig.cloud.uploads.size(), 1);
}

TEST(VideoEditorBottomBar, AnUploadOutlivingItsBarStillFinishesButClosesNothing)
{
    BottomBarRig rig;
    VideoEditorState& state = *rig.rig.state;
    rig.makeBar().cloudButton()->click();
    ASSERT_EQ(rig.cloud.uploads.size(), 1);
    rig.windows.clear();

    rig.cloud.answer(0, BottomBarCloud::stored(u"https://files.example/v/2"_s, u"key-2"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.hooks.cards.isEmpty(); }, 3000));
    EXPECT_EQ(state.cloudURL(), QUrl(u"https://files.example/v/2"_s));
    EXPECT_EQ(state.cloudKey(), u"key-2"_s);
    EXPECT_EQ(rig.hooks.copied, QStringList{u"https://files.example/v/2"_s});
    EXPECT_EQ(rig.fileAccess.stopped, 1);
    QTest::qWait(2 * VideoEditorBottomBar::closeDelayMilliseconds);
    EXPECT_EQ(rig.hooks.closes, 0);
}

TEST(VideoEditorBottomBar, NotConfiguredWhenTheUploadStartsShowsTheAlertAndStartsNothing)
{
    BottomBarRig rig;
    VideoEditorBottomBar& bar = rig.makeBar();
    rig.cloud.configured = false;
    bar.handleCloudUpload(false);
    ASSERT_EQ(rig.dialogs.alerts.size(), 1);
    EXPECT_EQ(rig.dialogs.alerts[0].message, u"Cloud Not Configured"_s);
    EXPECT_EQ(rig.dialogs.alerts[0].buttons, QStringList{u"OK"_s});
    EXPECT_TRUE(rig.cloud.uploads.isEmpty());
    EXPECT_FALSE(bar.isCloudUploading());
    EXPECT_EQ(rig.fileAccess.begun, 0);

    bar.cancelButton()->click();
    EXPECT_EQ(rig.hooks.cancels, 1);
}
