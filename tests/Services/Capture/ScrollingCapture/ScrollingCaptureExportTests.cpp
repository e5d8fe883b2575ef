#include "Services/Capture/ScrollingCapture/ScrollingCaptureExport.h"

#include "Platform/Audio/SoundPlayer.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Sound/SoundManager.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using ExportAction = ScrollingCaptureCompletionAction;
using ExportKind = ScrollingCaptureExportResult::Kind;

class ExportSoundPlayer : public SoundPlayer {
public:
    QStringList played;
    bool preload(const QString&) override { return true; }
    bool play(const QString& eventID) override
    {
        played.append(eventID);
        return true;
    }
};

// Every outside service, answering at once with what the test set, or later when `deferred`.
struct FakeExportServices {
    bool copied = true;
    bool downloaded = true;
    std::optional<QString> savedForUpload = u"/exports/shot.png"_s;
    std::expected<QString, CaptureError> savedForEditor = u"/tmp/captures/shot.png"_s;
    bool cloudConfigured = true;
    bool deferred = false;

    QStringList calls;
    std::optional<ImageFormat> format;
    std::optional<CaptureContext> context;
    std::optional<double> scale;
    QStringList uploaded, opened;
    std::function<void()> answer;  // the deferred answer

    template <class T>
    void reply(std::function<void(T)> done, T value)
    {
        if (deferred)
            answer = [done = std::move(done), value = std::move(value)] { done(value); };
        else
            done(std::move(value));
    }
};

// The answer goes to a place of its own: a run left waiting may end after its caller returned.
template <class T>
MainTask<void> collectExport(MainTask<T> task, std::shared_ptr<std::optional<T>> out)
{
    *out = co_await std::move(task);
}

class ScrollingCaptureExportTest : public ::testing::Test {
protected:
    ScrollingCaptureExportTest()
    {
        player = std::make_shared<ExportSoundPlayer>();
        sounds = std::make_unique<SoundManager>(defaults, player);
        defaults.set(GeneralSettingKeys::playSounds, true);
    }

    ScrollingCaptureExport::Dependencies dependencies()
    {
        FakeExportServices& f = services;
        return {
            .copyBitmap =
                [&f](const QImage&, double scale, std::function<void(bool)> done) {
                    f.calls << u"copy"_s;
                    f.scale = scale;
                    f.reply(std::move(done), f.copied);
                },
            .download =
                [&f](const QImage&, double scale, ImageFormat format, const CaptureContext& context, std::function<void(bool)> done) {
                    f.calls << u"download"_s;
                    f.scale = scale;
                    f.format = format;
                    f.context = context;
                    f.reply(std::move(done), f.downloaded);
                },
            .ensureCloudConfigured = [&f] { return f.cloudConfigured; },
            .saveForCloudUpload =
                [&f](const QImage&, double scale, ImageFormat format, const CaptureContext& context,
                     std::function<void(std::optional<QString>)> done) {
                    f.calls << u"save for upload"_s;
                    f.scale = scale;
                    f.format = format;
                    f.context = context;
                    f.reply(std::move(done), f.savedForUpload);
                },
            .uploadAndCopyLink = [&f](const QString& path) { f.uploaded << path; },
            .saveToTemporaryCaptures =
                [&f](const QImage&, ImageFormat format, double scale, const CaptureContext& context,
                     std::function<void(std::expected<QString, CaptureError>)> done) {
                    f.calls << u"save for editor"_s;
                    f.scale = scale;
                    f.format = format;
                    f.context = context;
                    f.reply(std::move(done), f.savedForEditor);
                },
            .playCaptureSound = [this] { sounds->playDadevoviza(); },
            .openInEditor = [&f](const QString& path) { f.opened << path; },
        };
    }

    std::optional<ScrollingCaptureExportResult> run(ExportAction action, MainTaskHandle* handle = nullptr)
    {
        auto result = std::make_shared<std::optional<ScrollingCaptureExportResult>>();
        QImage image(8, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        const MainTaskHandle started = scope.start(
            collectExport(exporter.run(image, action, 2.0, ImageFormat::jpeg(0.8), context), result));
        if (handle)
            *handle = started;
        ManualMainTaskClock::settle();
        return *result;
    }

    const CaptureContext context{u"Browser"_s, u"A long page"_s};
    UserDefaults defaults{QString()};
    std::shared_ptr<ExportSoundPlayer> player;
    std::unique_ptr<SoundManager> sounds;
    FakeExportServices services;
    ScrollingCaptureExport exporter{dependencies()};
    MainTaskScope scope;
};

TEST_F(ScrollingCaptureExportTest, EachActionsSuccessAndWhatItLeavesForAfterTheSession)
{
    const struct {
        ExportAction action;
        QString call;
        QString reason;
        bool sound;
        ImageFormat format;  // what the service was given
        std::optional<CaptureContext> context;
    } cases[] = {
        {ExportAction::copyToClipboard, u"copy"_s, u"copied"_s, true, ImageFormat::jpeg(0.8), std::nullopt},
        {ExportAction::download, u"download"_s, u"downloaded"_s, false, ImageFormat::jpeg(0.8), CaptureContext{u"Browser"_s, u"A long page"_s}},
        {ExportAction::uploadToCloud, u"save for upload"_s, u"uploaded"_s, true, ImageFormat::jpeg(0.8),
         CaptureContext{u"Browser"_s, u"A long page"_s}},
        // The editor gets a PNG without the file-name context, whatever the format setting says.
        {ExportAction::edit, u"save for editor"_s, u"edit"_s, false, ImageFormat::png(), CaptureContext{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        services = FakeExportServices{};
        player->played.clear();
        const auto result = run(c.action);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->kind, ExportKind::succeeded);
        EXPECT_EQ(result->metricsReason, c.reason);
        EXPECT_EQ(services.calls, QStringList{c.call});
        EXPECT_EQ(services.scale, 2.0);
        if (c.context) {
            EXPECT_EQ(services.format, c.format);
            EXPECT_EQ(services.context, c.context);
        }
        EXPECT_EQ(player->played, c.sound ? QStringList{u"screen-capture"_s} : QStringList{});
        EXPECT_TRUE(services.uploaded.isEmpty() && services.opened.isEmpty()) << "nothing runs before the session ends";
        EXPECT_EQ(bool(result->afterSessionEnd), c.action == ExportAction::uploadToCloud || c.action == ExportAction::edit);
        if (result->afterSessionEnd)
            result->afterSessionEnd();
    }
    EXPECT_EQ(services.opened, QStringList{u"/tmp/captures/shot.png"_s});
    services = FakeExportServices{};
    const auto upload = run(ExportAction::uploadToCloud);
    ASSERT_TRUE(upload && upload->afterSessionEnd);
    upload->afterSessionEnd();
    EXPECT_EQ(services.uploaded, QStringList{u"/exports/shot.png"_s});
}

TEST_F(ScrollingCaptureExportTest, FailuresGoBackWithOrWithoutTheMessageAndPlayNothing)
{
    const struct {
        ExportAction action;
        std::function<void(FakeExportServices&)> breakIt;
        ExportKind kind;
    } cases[] = {
        {ExportAction::copyToClipboard, [](FakeExportServices& f) { f.copied = false; }, ExportKind::failed},
        {ExportAction::download, [](FakeExportServices& f) { f.downloaded = false; }, ExportKind::returnedQuietly},
        {ExportAction::uploadToCloud, [](FakeExportServices& f) { f.savedForUpload.reset(); }, ExportKind::returnedQuietly},
        {ExportAction::edit, [](FakeExportServices& f) { f.savedForEditor = std::unexpected(CaptureError::saveFailed(u"disk full"_s)); },
         ExportKind::failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.action));
        services = FakeExportServices{};
        c.breakIt(services);
        player->played.clear();
        const auto result = run(c.action);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->kind, c.kind);
        EXPECT_TRUE(result->metricsReason.isEmpty());
        EXPECT_FALSE(result->afterSessionEnd);
        EXPECT_TRUE(player->played.isEmpty());
    }
}

TEST_F(ScrollingCaptureExportTest, SoundFollowsTheSettingAndACancelledRunDoesNothingMore)
{
    defaults.set(GeneralSettingKeys::playSounds, false);
    auto copied = run(ExportAction::copyToClipboard);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->kind, ExportKind::succeeded) << "copied with sounds off";
    EXPECT_TRUE(player->played.isEmpty());

    defaults.set(GeneralSettingKeys::playSounds, true);
    services.deferred = true;
    MainTaskHandle handle;
    EXPECT_FALSE(run(ExportAction::uploadToCloud, &handle)) << "waits for the save";
    handle.cancel();
    services.answer();
    ManualMainTaskClock::settle();
    EXPECT_TRUE(handle.isFinished());
    EXPECT_TRUE(player->played.isEmpty()) << "no sound for a session that is gone";

    EXPECT_TRUE(exporter.ensureCloudConfigured());
    services.cloudConfigured = false;
    EXPECT_FALSE(exporter.ensureCloudConfigured());
}

}  // namespace
