#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"

#include "Features/Annotate/InlineArea/InlineSessionFixture.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"
#include "Services/PostCapture/CaptureCloudUploadService.h"
#include "Services/PostCapture/CaptureDownloadService.h"
#include "Platform/Text/TesseractTextRecognitionEngine.h"
#include "Shared/Localization/Texts/CaptureOutput.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "support/LaterReservations.h"
#include "support/TestCaptureWriter.h"
#include "support/TestToasts.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The pinned image and the panels as the session calls them.
struct RecordingPanels final : InlineAreaOutputPanels {
    bool pinShown = true;
    QStringList calls;  // "pin", "text", "qr", "translate"
    QList<InlineAreaScreenPlace> places;
    QList<QImage> images;
    double pinScale = 0;

    void record(const QString& call, const QImage& image, const InlineAreaScreenPlace& place)
    {
        calls << call;
        images << image;
        places << place;
    }
    bool pin(const QImage& image, double scale, const InlineAreaScreenPlace& frame) override
    {
        record(u"pin"_s, image, frame);
        pinScale = scale;
        return pinShown;
    }
    void recognizeText(const QImage& image, const InlineAreaScreenPlace& beside) override { record(u"text"_s, image, beside); }
    void readQRCode(const QImage& image, const InlineAreaScreenPlace& beside) override { record(u"qr"_s, image, beside); }
    void translate(const QImage& image, const InlineAreaScreenPlace& beside) override { record(u"translate"_s, image, beside); }
};

struct RecordingCommands final : InlineAreaCaptureCommands {
    QStringList calls;
    void captureScrolling(const QRectF& r) override { calls << u"scrolling %1"_s.arg(text(r)); }
    void captureScrolling() override { calls << u"scrolling"_s; }
    void startRecordingFlow(const QRectF& r) override { calls << u"recording %1"_s.arg(text(r)); }
    void startRecordingFlow() override { calls << u"recording"_s; }
    void captureOCR() override { calls << u"ocr"_s; }
    static QString text(const QRectF& r) { return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }
};

// A cloud that is set up and answers nothing until the test says so.
struct WaitingCloud final : CloudManaging {
    bool configured = true;
    QStringList uploads;
    bool isConfigured() const override { return configured; }
    void reserveUpload(const QString&, ReserveCompletion done) override { answerReservationLater(std::move(done)); }
    void upload(const QString& path, const std::optional<QString>&, const std::optional<CloudUploadReservation>&,
                UploadCompletion) override
    {
        uploads << path;
    }
    void deleteByKey(const QString&, DeleteCompletion done) override { done({}); }
};

const QColor kArrowRed(245, 74, 69);

// One 400 × 300 point display at 2 pixels a point, its area (50, 40, 200, 100) annotated with a
// red arrow across the middle, over real services on temporary folders.
struct OutputFixture : InlineSessionFixture {
    TestToasts toasts;
    TestCaptureWriter writer{logger, defaults};
    QTemporaryDir& dir = writer.dir;
    ExportFolderAccess& access = writer.access;
    ManualClock& clock = writer.clock;
    QStringList& announced = writer.announced;
    std::function<void(std::optional<QString>)> savePanelAnswer;
    CaptureDownloadService download{{.saver = writer.saver, .fileAccess = access, .toasts = toasts, .logger = logger, .clock = clock,
                                     .runAfterCaptureActions = writer.afterCapture(), .savePanel = [this](const CaptureSavePanelRequest&, std::function<void(std::optional<QString>)> done) {
                                         savePanelAnswer = std::move(done);
                                     }}};
    WaitingCloud cloud;
    CaptureCloudUploadService cloudUpload{{.cloud = cloud, .saver = writer.saver, .runAfterCaptureActions = writer.afterCapture(), .fileAccess = access, .toasts = toasts,
                                           .clipboard = *QGuiApplication::clipboard()}};
    bool historyOn = true;
    AnnotationSessionStore store{{.rootDirectory = dir.filePath(u"sessions"_s), .logger = logger, .fileAccess = access,
                                  .clock = clock, .isHistoryEnabled = [this] { return historyOn; },
                                  .hasHistoryRecord = [](const QString&) { return false; }}};
    ClipboardTempFiles tempFiles{dir.filePath(u"clipboard"_s), [](const QString&) { return false; }};
    ClipboardHelper clipboard{logger, defaults, access, tempFiles};
    // The clipboard writer; a test may make it fail.
    std::function<void(const QImage&, double, std::function<void(bool)>)> copyBitmap =
        [this](const QImage& image, double scale, std::function<void(bool)> done) { clipboard.copyBitmap(image, scale, std::move(done)); };
    RecordingPanels panels;
    RecordingCommands commands;
    bool hasCommands = true;
    int sounds = 0;
    QList<std::pair<int, std::function<void()>>> later;  // what runLater was given, in order

    std::unique_ptr<InlineAreaAnnotateSession> session;

    // `paintCapture` draws on the frozen display (pixels, y down) before the session starts.
    explicit OutputFixture(const std::function<void(QImage&)>& paintCapture = {})
    {
        QGuiApplication::clipboard()->clear();
        const InlineTestDisplay display{.id = 1, .frame = QRectF(0, 0, 400, 300), .density = 2.0};
        QImage capture = displayImage(display);
        if (paintCapture)
            paintCapture(capture);
        InlineAreaSessionEnvironment env = environment();
        env.outputs = [this] {
            return InlineAreaSessionOutputs{
                .copyBitmap = copyBitmap,
                .download = download,
                .cloudUpload = cloudUpload,
                .toasts = toasts,
                .playCaptureSound = [this] { ++sounds; },
                .sessionStore = store,
                .panels = panels,
                .captureCommands = [this]() -> InlineAreaCaptureCommands* { return hasCommands ? &commands : nullptr; },
                .runLater = [this](int ms, std::function<void()> work) { later.append({ms, std::move(work)}); },
            };
        };
        InlineAreaAnnotateDisplay record;
        record.displayID = display.id;
        record.screenFrame = display.frame;
        record.localFrame = InlineAreaAnnotateSession::localFrame(display.frame, display.frame);
        record.backdropImage = capture;
        auto frozen = std::make_shared<FrozenAreaCaptureSession>(FrozenAreaCaptureSession::fromSnapshots(
            {{display.id, FrozenDisplaySnapshot{display.id, display.frame, display.density, std::nullopt, capture}}}));
        session = std::make_unique<InlineAreaAnnotateSession>(env, display.id, display.frame, QList{record}, frozen, ImageFormat::png(),
                                                              CaptureContext{}, WindowSelectionSnapshot{}, true,
                                                              [this](CaptureResult r) { results.push_back(std::move(r)); });
    }

    // Annotating the area with a red arrow from (20, 50) to (180, 50) in image points.
    void annotate()
    {
        session->beginAnnotating(QRectF(50, 40, 200, 100));
        ASSERT_EQ(session->phase(), InlineAreaAnnotatePhase::annotating);
        const ArrowGeometry arrow({20, 50}, {180, 50}, ArrowStyle::straight);
        session->state().setAnnotations(
            {AnnotationItem(QUuid::createUuid(), AnnotationType::arrow(arrow), arrow.bounds(), {.strokeColor = kArrowRed, .strokeWidth = 6})});
    }

    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }
    void waitForIdle()
    {
        EXPECT_TRUE(waitFor([&] { return !session->isOutputPending(); }));
    }
    void runLater()
    {
        const auto pending = std::exchange(later, {});
        for (const auto& [ms, work] : pending)
            work();
    }
    QString exported(const QString& name) const { return writer.exported(name); }
    QString shownToast() const { return toasts.shownMessage(); }
};

// The PNG on the clipboard.
QImage clipboardPNG()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(u"image/png"_s) ? QImage::fromData(data->data(u"image/png"_s), "PNG") : QImage();
}

bool isArrowRed(const QColor& c)
{
    return std::abs(c.red() - kArrowRed.red()) < 12 && std::abs(c.green() - kArrowRed.green()) < 12 && c.blue() < 100;
}

}  // namespace

TEST(InlineAreaAnnotateSessionOutput, RenderedImageScaleIsPixelsPerPointAndNeverBelowOne)
{
    const struct {
        int pixels;
        double dpr;
        double scale;
    } cases[] = {{600, 2.0, 2.0}, {300, 1.0, 1.0}, {200, 2.0 / 3.0, 1.0}};
    for (const auto& c : cases) {
        QImage image(c.pixels, c.pixels / 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(c.dpr);
        const auto rendered = InlineAreaAnnotateSession::renderedImage(image);
        ASSERT_TRUE(rendered) << c.pixels;
        EXPECT_DOUBLE_EQ(rendered->scale, c.scale) << c.pixels;
        EXPECT_NEAR(rendered->pointSize.width(), 300, 1e-9) << c.pixels;
    }
    EXPECT_FALSE(InlineAreaAnnotateSession::renderedImage(QImage()));
}

TEST(InlineAreaAnnotateSessionOutput, NothingHappensWhileSelecting)
{
    OutputFixture f;
    int copies = 0;
    f.copyBitmap = [&](const QImage&, double, std::function<void(bool)> done) {
        ++copies;
        done(true);
    };
    f.session->saveToClipboardAndClose();
    f.session->copyCurrentImage();
    f.session->download();
    f.session->uploadToCloudAndClose();
    f.session->pinToScreen();
    f.session->readQRCode();
    f.session->showTranslate();
    QCoreApplication::processEvents();

    EXPECT_TRUE(f.results.empty());
    EXPECT_FALSE(f.session->isOutputPending());
    EXPECT_EQ(copies, 0);
    EXPECT_TRUE(f.panels.calls.isEmpty());
    EXPECT_EQ(f.toasts.shown(), nullptr);
    EXPECT_EQ(f.announced.size(), 0);
}

TEST(InlineAreaAnnotateSessionOutput, CopyAndCloseReportsTheCopyOnlyOnceTheClipboardHoldsTheArrow)
{
    OutputFixture f;
    f.annotate();
    QSignalSpy pendingChanges(f.session.get(), &InlineAreaAnnotateSession::outputPendingChanged);

    f.session->saveToClipboardAndClose();
    EXPECT_TRUE(f.results.empty()) << "nothing is reported before the copy";
    EXPECT_TRUE(f.session->isOutputPending());

    ASSERT_TRUE(f.waitFor([&] { return !f.results.empty(); }));
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_TRUE(f.results.front().isCopiedToClipboard());
    EXPECT_FALSE(f.session->isOutputPending());
    EXPECT_EQ(pendingChanges.size(), 2);
    EXPECT_EQ(f.sounds, 1);

    const QImage png = clipboardPNG();
    ASSERT_EQ(png.size(), QSize(400, 200)) << "the area at its full pixel density";
    EXPECT_TRUE(isArrowRed(png.pixelColor(200, 100))) << png.pixelColor(200, 100).name().toStdString();
    EXPECT_EQ(png.pixelColor(200, 20), QColor(Qt::white));
}

TEST(InlineAreaAnnotateSessionOutput, AFailedCopyIsReportedAndKeepsTheSessionWithItsAnnotations)
{
    OutputFixture f;
    f.annotate();
    f.copyBitmap = [](const QImage&, double, std::function<void(bool)> done) { done(false); };

    f.session->saveToClipboardAndClose();
    f.waitForIdle();

    EXPECT_TRUE(f.results.empty()) << "a failed copy is not reported as copied";
    EXPECT_EQ(f.session->phase(), InlineAreaAnnotatePhase::annotating);
    EXPECT_EQ(f.session->state().annotations().size(), 1);
    ASSERT_NE(f.toasts.shown(), nullptr);
    EXPECT_EQ(f.toasts.shown()->message, L10n::CaptureOutput::copyImageFailed());
    EXPECT_EQ(f.toasts.shown()->style, AppToastStyle::error);
    EXPECT_EQ(f.sounds, 0);

    // The user tries again once the clipboard works.
    f.copyBitmap = [](const QImage&, double, std::function<void(bool)> done) { done(true); };
    f.session->saveToClipboardAndClose();
    ASSERT_TRUE(f.waitFor([&] { return !f.results.empty(); }));
    EXPECT_TRUE(f.results.front().isCopiedToClipboard());
}

TEST(InlineAreaAnnotateSessionOutput, CopyingKeepsTheSessionAndSaysSoEachTime)
{
    OutputFixture f;
    f.annotate();
    for (int round = 0; round < 2; ++round) {
        QGuiApplication::clipboard()->clear();
        f.session->copyCurrentImage();
        ASSERT_TRUE(f.waitFor([&] { return !clipboardPNG().isNull() && f.toasts.shown(); })) << round;
        EXPECT_EQ(f.toasts.shown()->message, L10n::CaptureOutput::savedToClipboard());
        EXPECT_EQ(f.toasts.shown()->style, AppToastStyle::success);
        EXPECT_EQ(f.toasts.dismissMilliseconds(), 1600);
    }
    EXPECT_TRUE(f.results.empty());
    EXPECT_EQ(f.session->phase(), InlineAreaAnnotatePhase::annotating);
    EXPECT_EQ(f.sounds, 0);
}

TEST(InlineAreaAnnotateSessionOutput, DownloadWritesTheTemplateFileReportsItAndStoresTheEditBesideIt)
{
    OutputFixture f;
    f.annotate();

    f.session->download();
    EXPECT_TRUE(f.session->isOutputPending());
    f.waitForIdle();

    const QString file = f.exported(u"dadevoviza-20260115-093012.png"_s);
    ASSERT_EQ(f.results.size(), 1u);
    ASSERT_TRUE(f.results.front().isSuccess());
    EXPECT_EQ(*f.results.front().filePath(), file);
    EXPECT_EQ(QImage(file).size(), QSize(400, 200));
    EXPECT_EQ(f.writer.announcedFiles(), QStringList{file}) << "the capture path adds the history record";
    EXPECT_EQ(f.sounds, 1);

    const std::optional<AnnotationSessionData> stored = f.store.load(file);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->annotations.size(), 1);
    EXPECT_EQ(stored->annotations.first().type.toolType(), AnnotationToolType::arrow);
    EXPECT_EQ(QImage::fromData(stored->originalImageData).size(), QSize(400, 200)) << "the area without its annotations";
}

TEST(InlineAreaAnnotateSessionOutput, WithTheHistoryOffADownloadedFileGetsNoStoredEdit)
{
    OutputFixture f;
    f.historyOn = false;
    f.annotate();
    f.session->download();
    f.waitForIdle();
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_FALSE(f.store.load(*f.results.front().filePath()));
}

TEST(InlineAreaAnnotateSessionOutput, WhileTheSavePanelIsOpenASecondSaveDoesNothingAndDismissingKeepsTheSession)
{
    OutputFixture f;
    f.defaults.set(CaptureDownloadService::asksForLocationKey, true);
    f.annotate();

    f.session->download();
    ASSERT_TRUE(f.waitFor([&] { return bool(f.savePanelAnswer); }));
    auto firstPanel = std::exchange(f.savePanelAnswer, {});
    f.session->download();
    f.session->uploadToCloudAndClose();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.savePanelAnswer) << "no second panel";
    EXPECT_TRUE(f.session->isOutputPending());

    firstPanel(std::nullopt);
    EXPECT_FALSE(f.session->isOutputPending());
    EXPECT_TRUE(f.results.empty());
    EXPECT_EQ(f.session->state().annotations().size(), 1);

    // Ready for another output.
    f.session->download();
    ASSERT_TRUE(f.waitFor([&] { return bool(f.savePanelAnswer); }));
    f.savePanelAnswer(f.exported(u"chosen.png"_s));
    f.waitForIdle();
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(*f.results.front().filePath(), f.exported(u"chosen.png"_s));
}

TEST(InlineAreaAnnotateSessionOutput, AFailedSaveKeepsTheSessionOpen)
{
    OutputFixture f;
    f.annotate();
    // The export folder cannot be made: a file holds its name.
    QFile(f.access.folder).open(QIODevice::WriteOnly);
    f.session->download();
    f.waitForIdle();
    f.session->uploadToCloudAndClose();
    f.waitForIdle();
    EXPECT_TRUE(f.results.empty());
    EXPECT_EQ(f.session->phase(), InlineAreaAnnotatePhase::annotating);
    EXPECT_EQ(f.toasts.shown()->style, AppToastStyle::error);
    EXPECT_TRUE(f.cloud.uploads.isEmpty());
}

TEST(InlineAreaAnnotateSessionOutput, UploadNeedsCloudStorageThenSavesReportsAndUploadsAfterTheSessionEnded)
{
    OutputFixture f;
    f.annotate();
    f.cloud.configured = false;
    f.session->uploadToCloudAndClose();
    EXPECT_EQ(f.shownToast(), L10n::CloudOperation::notConfigured());
    EXPECT_FALSE(f.session->isOutputPending()) << "nothing is rendered";
    EXPECT_TRUE(f.results.empty());

    f.cloud.configured = true;
    f.session->uploadToCloudAndClose();
    f.waitForIdle();

    const QString file = f.exported(u"dadevoviza-20260115-093012.png"_s);
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(*f.results.front().filePath(), file);
    EXPECT_TRUE(f.cloud.uploads.isEmpty()) << "the upload starts only after the session has ended";
    ASSERT_EQ(f.later.size(), 1);
    EXPECT_EQ(f.later.first().first, 0);
    f.runLater();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.cloud.uploads.isEmpty(); }, 5000)) << "after the reservation";
    EXPECT_EQ(f.cloud.uploads, QStringList{file});
    EXPECT_TRUE(f.store.load(file));
    const QStringList ready = f.logger.lines().filter(u"Capture cloud upload ready"_s);
    ASSERT_EQ(ready.size(), 1);
    EXPECT_TRUE(ready.first().contains(u"renderMs"_s) && ready.first().contains(u"saveMs"_s));
}

TEST(InlineAreaAnnotateSessionOutput, APinShowsTheAreaAtTheSelectionAndEndsTheSessionAsCancelled)
{
    OutputFixture f;
    f.annotate();
    f.panels.pinShown = false;  // no pin window: the session stays
    f.session->pinToScreen();
    ASSERT_TRUE(f.waitFor([&] { return f.panels.calls.size() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.results.empty());

    f.panels.pinShown = true;
    f.session->pinToScreen();
    ASSERT_TRUE(f.waitFor([&] { return !f.results.empty(); }));
    // Desktop (50, 40, 200, 100) on a 300-point-high desktop: bottom-left (50, 160).
    EXPECT_EQ(f.panels.places.last().screenRect, QRectF(50, 160, 200, 100));
    EXPECT_EQ(f.panels.places.last().widgetRect, QRect(50, 40, 200, 100));
    EXPECT_EQ(f.panels.pinScale, 2.0);
    EXPECT_EQ(f.panels.images.last().size(), QSize(400, 200));
    EXPECT_EQ(f.results.front(), CaptureResult::failure(CaptureError::cancelled()));
    EXPECT_EQ(f.announced.size(), 0) << "no file";
}

TEST(InlineAreaAnnotateSessionOutput, RecognitionPanelsOpenBesideTheSelectionAndTheSessionGoesOn)
{
    OutputFixture f;
    f.annotate();
    f.session->showImageToText();
    f.session->readQRCode();
    f.session->showTranslate();
    ASSERT_TRUE(f.waitFor([&] { return f.panels.calls.size() == 3; }));
    EXPECT_EQ(QSet<QString>(f.panels.calls.begin(), f.panels.calls.end()), (QSet<QString>{u"text"_s, u"qr"_s, u"translate"_s}));
    for (const InlineAreaScreenPlace& place : f.panels.places)
        EXPECT_EQ(place.screenRect, QRectF(50, 160, 200, 100));
    EXPECT_TRUE(f.results.empty());
    EXPECT_EQ(f.session->phase(), InlineAreaAnnotatePhase::annotating);
    EXPECT_TRUE(f.later.isEmpty());
}

// Image to Text reads the area as drawn: the typed text with the capture's own, not what a blur hides.
TEST(InlineAreaAnnotateSessionOutput, ImageToTextReadsTheAreaWithItsAnnotations)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(40);
    // The area (50, 40, 200, 100) is pixels (100, 80, 400, 200) of the 2x display; annotations
    // lie in its points with y up.
    OutputFixture f([&](QImage& capture) {
        QPainter painter(&capture);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(120, 80 + 44), u"visible words"_s);
        painter.drawText(QPoint(120, 80 + 104), u"secret code"_s);
    });
    f.session->beginAnnotating(QRectF(50, 40, 200, 100));
    ASSERT_EQ(f.session->phase(), InlineAreaAnnotatePhase::annotating);
    f.session->state().setAnnotations({
        AnnotationItem(QUuid::createUuid(), AnnotationType::blur(BlurType::gaussian), QRectF(0, 44, 200, 30), {.strokeWidth = 10}),
        AnnotationItem(QUuid::createUuid(), AnnotationType::text(u"typed note"_s), QRectF(8, 4, 180, 34),
                       {.strokeColor = Qt::black, .fontSize = 20, .fontName = u"DejaVu Sans"_s}),
    });
    f.session->showImageToText();
    ASSERT_TRUE(f.waitFor([&] { return !f.panels.calls.isEmpty(); }));
    ASSERT_EQ(f.panels.calls, QStringList{u"text"_s});
    EXPECT_EQ(f.panels.images.first().size(), QSize(400, 200)) << "the area at its full pixel density";
    EXPECT_EQ(f.panels.places.first().screenRect, QRectF(50, 160, 200, 100));
    EXPECT_TRUE(f.results.empty());
    EXPECT_EQ(f.session->phase(), InlineAreaAnnotatePhase::annotating);

    const TesseractTextRecognitionEngine tesseract;
    const auto lines = tesseract.recognize(f.panels.images.first(), TextRecognitionSettings{.recognitionLanguages = {u"en-US"_s}});
    ASSERT_TRUE(lines.has_value());
    QStringList read;
    for (const TextRecognitionLine& line : *lines)
        if (!line.readings.isEmpty())
            read << line.readings.first().string.toCaseFolded();
    const QString text = read.join(u'\n');
    EXPECT_TRUE(text.contains(u"visible words"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"typed note"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"secret"_s)) << text.toStdString();
}

// The in-place capture keeps no area for repeat area: however the session ends, the one stored
// before stays.
TEST(InlineAreaAnnotateSessionOutput, NoEndingChangesTheAreaKeptForRepeatArea)
{
    const QRectF before(10, 10, 30, 20);
    const struct {
        const char* name;
        bool annotating;
        std::function<void(OutputFixture&)> end;
    } cases[] = {
        {"copy and close", true, [](OutputFixture& f) { f.session->saveToClipboardAndClose(); }},
        {"download", true, [](OutputFixture& f) { f.session->download(); }},
        {"pin", true, [](OutputFixture& f) { f.session->pinToScreen(); }},
        {"upload", true, [](OutputFixture& f) { f.session->uploadToCloudAndClose(); }},
        {"cancel annotating", true, [](OutputFixture& f) { f.session->cancel(); }},
        {"cancel selecting", false, [](OutputFixture& f) { f.session->cancel(); }},
        {"scrollshot", true, [](OutputFixture& f) { f.session->switchToScrollshot(); }},
    };
    for (const auto& c : cases) {
        OutputFixture f;
        DadevovizaLastAreaStore::save(before, f.defaults);
        if (c.annotating)
            f.annotate();
        c.end(f);
        ASSERT_TRUE(f.waitFor([&] { return !f.results.empty(); })) << c.name;
        f.waitForIdle();
        EXPECT_EQ(DadevovizaLastAreaStore::load({QRectF(0, 0, 400, 300)}, f.defaults).value_or(QRectF()), before) << c.name;
    }
}

TEST(InlineAreaAnnotateSessionOutput, HandOffsCancelAtOnceAndReachTheCaptureCommands150msLater)
{
    const struct {
        const char* name;
        bool annotating;
        void (InlineAreaAnnotateSession::*operation)();
        QString call;
    } cases[] = {
        {"scrollshot annotating", true, &InlineAreaAnnotateSession::switchToScrollshot, u"scrolling 50,160 200x100"_s},
        {"scrollshot selecting", false, &InlineAreaAnnotateSession::switchToScrollshot, u"scrolling"_s},
        {"record annotating", true, &InlineAreaAnnotateSession::switchToRecord, u"recording 50,160 200x100"_s},
        {"record selecting", false, &InlineAreaAnnotateSession::switchToRecord, u"recording"_s},
        {"text selecting", false, &InlineAreaAnnotateSession::showImageToText, u"ocr"_s},
    };
    for (const auto& c : cases) {
        OutputFixture f;
        if (c.annotating)
            f.annotate();
        (f.session.get()->*c.operation)();
        ASSERT_EQ(f.results.size(), 1u) << c.name;
        ASSERT_TRUE(f.results.front().isFailure());
        EXPECT_EQ(f.results.front().error()->kind(), CaptureError::Kind::cancelled);
        EXPECT_TRUE(f.commands.calls.isEmpty()) << c.name;
        ASSERT_EQ(f.later.size(), 1) << c.name;
        EXPECT_EQ(f.later.first().first, 150);
        f.session.reset();  // the hand-off outlives the session
        f.runLater();
        EXPECT_EQ(f.commands.calls, QStringList{c.call}) << c.name;
    }

    OutputFixture without;
    without.hasCommands = false;
    without.session->switchToScrollshot();
    without.runLater();
    EXPECT_TRUE(without.commands.calls.isEmpty());
    EXPECT_EQ(without.results.size(), 1u);
}
