#include "Services/PostCapture/CaptureDownloadService.h"

#include "Platform/Core/UserDefaults.h"
#include "support/TestCaptureWriter.h"
#include "support/TestLogger.h"
#include "support/TestToasts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A save panel the test answers; it records what it was asked.
struct ScriptedPanel {
    QList<CaptureSavePanelRequest> requests;
    std::function<void(std::optional<QString>)> pending;

    CaptureDownloadService::SavePanel panel()
    {
        return [this](const CaptureSavePanelRequest& request, std::function<void(std::optional<QString>)> done) {
            requests.append(request);
            pending = std::move(done);
        };
    }
    void answer(std::optional<QString> path)
    {
        auto done = std::move(pending);
        pending = {};
        done(std::move(path));
    }
};

struct DownloadFixture {
    UserDefaults defaults{QString()};
    TestLogger log;
    TestToasts toasts;
    TestCaptureWriter writer{log, defaults};
    QTemporaryDir& dir = writer.dir;
    ExportFolderAccess& access = writer.access;
    ScriptedPanel panel;
    CaptureDownloadService service{{.saver = writer.saver, .fileAccess = writer.access, .toasts = toasts, .logger = log,
                                    .clock = writer.clock, .runAfterCaptureActions = writer.afterCapture(), .savePanel = panel.panel()}};

    DownloadFixture() { QDir().mkpath(access.folder); }

    static QImage image()
    {
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image;
    }

    // Starts a download; the outcome lands in the returned slot.
    std::shared_ptr<std::optional<CaptureDownloadOutcome>> start(ImageFormat format = ImageFormat::png())
    {
        auto outcome = std::make_shared<std::optional<CaptureDownloadOutcome>>();
        service.download(image(), 2.0, format, CaptureContext{}, defaults, [outcome](CaptureDownloadOutcome o) { *outcome = o; });
        return outcome;
    }
    static CaptureDownloadOutcome wait(const std::shared_ptr<std::optional<CaptureDownloadOutcome>>& outcome)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome->has_value(); }, 10000));
        return outcome->value_or(CaptureDownloadOutcome::cancelled());
    }
    QString exported(const QString& name) const { return writer.exported(name); }
    void askForLocation() { defaults.set(CaptureDownloadService::asksForLocationKey, true); }
};

QByteArray formatOf(const QString& path)
{
    return QImageReader(path).format();
}

}  // namespace

TEST(CaptureDownloadService, WithoutThePanelSettingTheImageGoesToTheNextFreeTemplateNameAndIsAnnounced)
{
    DownloadFixture f;
    const QString taken = f.exported(u"dadevoviza-20260115-093012.png"_s);
    QFile(taken).open(QIODevice::WriteOnly);
    // A value that is not a Boolean true asks nothing either.
    f.defaults.set(CaptureDownloadService::asksForLocationKey, u"yes"_s);

    const CaptureDownloadOutcome outcome = f.wait(f.start());

    ASSERT_NE(outcome.savedFilePath(), nullptr);
    EXPECT_EQ(*outcome.savedFilePath(), f.exported(u"dadevoviza-20260115-093012_2.png"_s));
    EXPECT_EQ(formatOf(*outcome.savedFilePath()), "png");
    EXPECT_TRUE(f.panel.requests.isEmpty());
    EXPECT_EQ(f.writer.announcedFiles(), QStringList{*outcome.savedFilePath()});
    EXPECT_EQ(QFileInfo(taken).size(), 0) << "the file that held the name is untouched";
}

TEST(CaptureDownloadService, ATemplateWithFoldersMakesThemUnderTheExportFolderAndProposesOnlyTheNameInThePanel)
{
    DownloadFixture f;
    f.defaults.set(u"dadevoviza.fileNameTemplate"_s, u"shots/{year}/pic-{timeCompact}"_s);
    const CaptureDownloadOutcome outcome = f.wait(f.start());
    ASSERT_NE(outcome.savedFilePath(), nullptr);
    EXPECT_EQ(*outcome.savedFilePath(), f.exported(u"shots/2026/pic-093012.png"_s));

    f.askForLocation();
    f.start(ImageFormat::webp());
    ASSERT_EQ(f.panel.requests.size(), 1);
    EXPECT_EQ(f.panel.requests.first().fileName, u"pic-093012.webp"_s);
    EXPECT_EQ(f.panel.requests.first().directory, f.access.folder);
    EXPECT_EQ(f.panel.requests.first().fileTypes.first().extensions.first(), u"webp"_s) << "the type of the extension first";
    f.panel.answer(std::nullopt);
}

TEST(CaptureDownloadService, TheChosenExtensionNamesTheFormatWritten)
{
    const struct {
        QString chosen;
        ImageFormat requested;
        QByteArray written;
    } cases[] = {
        {u"out.jpg"_s, ImageFormat::png(), "jpeg"},
        {u"out.webp"_s, ImageFormat::png(), "webp"},
        {u"out.png"_s, ImageFormat::jpeg(0.5), "png"},
        {u"out.JPEG"_s, ImageFormat::webp(), "jpeg"},
    };
    for (const auto& c : cases) {
        DownloadFixture f;
        f.askForLocation();
        QTemporaryDir chosenDir;
        auto outcome = f.start(c.requested);
        f.panel.answer(QDir(chosenDir.path()).filePath(c.chosen));
        const CaptureDownloadOutcome result = f.wait(outcome);
        ASSERT_NE(result.savedFilePath(), nullptr) << c.chosen;
        EXPECT_EQ(formatOf(*result.savedFilePath()), c.written) << c.chosen;
        EXPECT_EQ(f.defaults.string(CaptureDownloadService::lastDirectoryPathKey), chosenDir.path()) << c.chosen;
    }
}

TEST(CaptureDownloadService, ImageFormatOfAnExtension)
{
    const struct {
        QString extension;
        ImageFormat fallback;
        ImageFormat expected;
    } cases[] = {
        {u"png"_s, ImageFormat::webp(), ImageFormat::png()},
        {u"JPG"_s, ImageFormat::jpeg(0.4), ImageFormat::jpeg(0.4)},
        {u"jpeg"_s, ImageFormat::png(), ImageFormat::jpeg(0.9)},
        {u"webp"_s, ImageFormat::png(), ImageFormat::webp()},
        {u"gif"_s, ImageFormat::jpeg(0.7), ImageFormat::jpeg(0.7)},
        {QString(), ImageFormat::png(), ImageFormat::png()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptureDownloadService::imageFormat(c.extension, c.fallback), c.expected) << c.extension;
}

TEST(CaptureDownloadService, ASecondRequestWhileThePanelIsOpenIsCancelledAndTheFirstGoesOn)
{
    DownloadFixture f;
    f.askForLocation();
    auto first = f.start();
    ASSERT_TRUE(f.service.isPresentingSavePanel());

    auto second = f.start();
    ASSERT_TRUE(second->has_value());
    EXPECT_TRUE((*second)->isCancelled());
    EXPECT_EQ(f.panel.requests.size(), 1);

    f.panel.answer(f.exported(u"kept.png"_s));
    const CaptureDownloadOutcome outcome = f.wait(first);
    ASSERT_NE(outcome.savedFilePath(), nullptr);
    EXPECT_EQ(*outcome.savedFilePath(), f.exported(u"kept.png"_s));
    EXPECT_FALSE(f.service.isPresentingSavePanel());
}

TEST(CaptureDownloadService, DismissingThePanelCancelsAndKeepsTheLastFolder)
{
    DownloadFixture f;
    f.askForLocation();
    f.defaults.set(CaptureDownloadService::lastDirectoryPathKey, f.dir.path());
    auto outcome = f.start();
    EXPECT_EQ(f.panel.requests.first().directory, f.dir.path()) << "the panel opens where the last one saved";
    f.panel.answer(std::nullopt);
    ASSERT_TRUE(outcome->has_value());
    EXPECT_TRUE((*outcome)->isCancelled());
    EXPECT_EQ(f.defaults.string(CaptureDownloadService::lastDirectoryPathKey), f.dir.path());
    EXPECT_FALSE(f.service.isPresentingSavePanel());
    EXPECT_EQ(f.writer.announced.size(), 0);

    // A last folder that is gone: the export folder.
    f.defaults.set(CaptureDownloadService::lastDirectoryPathKey, f.dir.filePath(u"gone"_s));
    f.start();
    EXPECT_EQ(f.panel.requests.last().directory, f.access.folder);
    f.panel.answer(std::nullopt);
}

TEST(CaptureDownloadService, ChosenNamesAreCleanedAndAReplacedFileKeepsItsName)
{
    const struct {
        QString chosen;
        QString existing;  // a file already there, which the user agreed to replace
        QString written;
    } cases[] = {
        {u"a*b.png"_s, {}, u"a_b.png"_s},
        {u"a.png.png"_s, {}, u"a.png"_s},
        {u"report.png"_s, u"report.png"_s, u"report.png"_s},
    };
    for (const auto& c : cases) {
        DownloadFixture f;
        f.askForLocation();
        if (!c.existing.isEmpty()) {
            QFile old(f.exported(c.existing));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        auto outcome = f.start();
        f.panel.answer(f.exported(c.chosen));
        const CaptureDownloadOutcome result = f.wait(outcome);
        ASSERT_NE(result.savedFilePath(), nullptr) << c.chosen;
        EXPECT_EQ(*result.savedFilePath(), f.exported(c.written)) << c.chosen;
        EXPECT_EQ(formatOf(*result.savedFilePath()), "png") << c.chosen;
    }
}

TEST(CaptureDownloadService, AFailedWriteIsLoggedShownAndAnswered)
{
    DownloadFixture f;
    // The export folder is a file, so no folder can be made there.
    f.access.folder = f.dir.filePath(u"plain-file"_s);
    QFile(f.access.folder).open(QIODevice::WriteOnly);

    const CaptureDownloadOutcome outcome = f.wait(f.start());

    ASSERT_NE(outcome.error(), nullptr);
    EXPECT_EQ(outcome.error()->kind(), CaptureError::Kind::saveFailed);
    const QString description = outcome.error()->description();
    EXPECT_EQ(f.log.lines().filter(u"Download failed: "_s + description).size(), 1);
    ASSERT_NE(f.toasts.shown(), nullptr);
    EXPECT_EQ(f.toasts.shown()->message, description.trimmed());
    EXPECT_EQ(f.toasts.shown()->style, AppToastStyle::error);
    EXPECT_EQ(f.toasts.dismissMilliseconds(), 2500);
    EXPECT_EQ(f.writer.announced.size(), 0);
}

TEST(CaptureDownloadService, WithoutAnExportFolderNothingIsWrittenAndTheSaveFails)
{
    DownloadFixture f;
    f.access.folder.clear();
    const QString workingFolder = QDir::currentPath();
    const QStringList before = QDir(workingFolder).entryList(QDir::Files);

    const CaptureDownloadOutcome outcome = f.wait(f.start());

    ASSERT_NE(outcome.error(), nullptr);
    EXPECT_EQ(outcome.error()->kind(), CaptureError::Kind::saveFailed);
    EXPECT_EQ(QDir(workingFolder).entryList(QDir::Files), before) << "nothing lands in the working folder";
    EXPECT_EQ(f.writer.announced.size(), 0);
}

// The program's own panel opens in the folder asked for, or, when that is not made yet (an export
// folder before its first capture), in its nearest existing parent rather than the working folder.
TEST(CaptureDownloadService, TheFileDialogOpensInTheNearestFolderThatExists)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(u"Pictures"_s);
    const struct {
        QString asked;
        QString opened;
    } cases[] = {
        {dir.filePath(u"Pictures"_s), dir.filePath(u"Pictures"_s)},
        {dir.filePath(u"Desktop/Vuro Dezavovuru"_s), dir.path()},
    };
    for (const auto& c : cases) {
        std::optional<std::optional<QString>> answer;
        CaptureDownloadService::fileDialogSavePanel()(
            {.directory = c.asked, .fileName = u"shot.png"_s, .fileTypes = CaptureDownloadService::imageFileTypes()},
            [&](std::optional<QString> chosen) { answer = std::move(chosen); });
        QFileDialog* dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(window); d && d->isVisible())
                dialog = d;
        ASSERT_NE(dialog, nullptr) << c.asked.toStdString();
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(c.opened).canonicalPath()) << c.asked.toStdString();
        dialog->reject();
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->has_value());
        QTest::qWait(0);
    }
}
