#include "Features/Capture/ScreenCaptureViewModel.h"

#include "Platform/Desktop/DesktopNotifier.h"
#include "Platform/Audio/SoundPlayer.h"
#include "Platform/Text/TextRecognitionEngine.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Text/ZXingBarcodeDetector.h"
#include "Services/MediaAnalysis/QRCodeService.h"
#include "Services/Notifications/OCRResultNotifier.h"
#include "Services/Notifications/SystemNotificationService.h"
#include "Services/Sound/SoundManager.h"
#include "Services/TextRecognition/OCRService.h"
#include "support/CaptureManagerFixture.h"
#include "support/OCRStandIns.h"
#include "support/SyntheticTopologies.h"
#include "support/TestToasts.h"
#include "ViewModelFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reads every image as the same one line of text, or fails.
class OneLineEngine final : public TextRecognitionEngine {
public:
    std::optional<QString> text;  // none: the engine fails

    std::expected<QList<TextRecognitionLine>, TextRecognitionFailure> recognize(const QImage&, const TextRecognitionSettings&) const override
    {
        if (!text)
            return std::unexpected(TextRecognitionFailure{u"tesseract"_s, 1, u"engine broke"_s});
        TextRecognitionLine line;
        line.boundingBox = QRectF(0.1, 0.4, 0.8, 0.2);
        line.confidence = 0.95f;
        line.readings = {{*text, 0.95f}};
        return QList<TextRecognitionLine>{line};
    }
};

class RecordingSoundPlayer final : public SoundPlayer {
public:
    QStringList played;
    bool preload(const QString&) override { return true; }
    bool play(const QString& eventID) override
    {
        played.append(eventID);
        return true;
    }
};

// A desktop without a notification server.
class NoNotificationServer final : public DesktopNotifier {
public:
    void checkAvailable(std::function<void(bool)> done) override { done(false); }
    void post(const DesktopNotification&, std::function<void(PostResult)> done) override
    {
        done(std::unexpected(DesktopNotificationError{DesktopNotificationErrorCode::unavailable, u"no server"_s}));
    }
};

const QString kRestored = u"Hidden Vuro Dezavovuru windows restored"_s;
constexpr uint32_t kPopoverWindow = 77;

// A view model over a fake white screen with a QR code of "ABC-123" at (100, 100), real text
// recognition and QR services over a one-line engine and ZXing, the test's own toasts, sounds
// and notifier, and one window of ours on screen.
struct OCRCaptureRun {
    CaptureManagerFixture engine{SyntheticTopologies::single()};
    std::unique_ptr<ViewModelParts> parts;
    OneLineEngine textEngine;
    ZXingBarcodeDetector detector;
    NoOCRKeychain keychain;
    NoNetworkSession network;
    std::unique_ptr<OCRService> recognizer;
    std::unique_ptr<QRCodeService> qrCodes;
    TestToasts toasts;
    NoNotificationServer desktop;
    std::unique_ptr<SystemNotificationService> notifications;
    std::unique_ptr<OCRResultNotifier> notifier;
    std::shared_ptr<RecordingSoundPlayer> player = std::make_shared<RecordingSoundPlayer>();
    std::unique_ptr<SoundManager> sounds;
    QWidget window;
    bool menuBarIconVisible = true;
    std::vector<bool> processing;
    // What the clipboard held each time our window came back.
    QStringList clipboardAtRestore;
    std::unique_ptr<ScreenCaptureViewModel> model;
    uint32_t screenID = 0;

    OCRCaptureRun()
    {
        const DisplayInfo& display = engine.grabber->topology.displays().front();
        screenID = display.id;
        QImage screen(display.pixelGeometry.size(), QImage::Format_RGB32);
        screen.fill(Qt::white);
        QPainter(&screen).drawImage(QPoint(100, 100), *detector.makeQRCode(u"ABC-123"_s, 6));
        engine.grabber->displayImages[screenID] = screen;
        engine.make();
        engine.defaults.set(u"playSounds"_s, true);
        parts = std::make_unique<ViewModelParts>(engine.defaults);
        DiagnosticLogger& log = parts->log.logger();
        recognizer = std::make_unique<OCRService>(OCRService::Dependencies{textEngine, log, engine.defaults, keychain, network});
        qrCodes = std::make_unique<QRCodeService>(detector, log);
        notifications = std::make_unique<SystemNotificationService>(desktop, log);
        notifier = std::make_unique<OCRResultNotifier>(
            OCRResultNotifier::Dependencies{.defaults = engine.defaults, .notificationService = *notifications, .toasts = toasts});
        sounds = std::make_unique<SoundManager>(engine.defaults, player);

        window.resize(200, 100);
        window.show();
        QGuiApplication::clipboard()->setText(u"before"_s);
    }

    ScreenCaptureViewModel::Dependencies dependencies()
    {
        ScreenCaptureViewModel::Dependencies d = parts->dependencies(*engine.manager, screenID);
        OwnWindowOperations windows = OwnWindowOperations::qt();
        windows.windows = [this] { return QList<QWidget*>{&window}; };
        // Whether or not the program was active, each window coming back notes the clipboard.
        const auto noted = [this](std::function<void(QWidget*)> show) {
            return [this, show](QWidget* w) {
                clipboardAtRestore.append(QGuiApplication::clipboard()->text());
                show(w);
            };
        };
        windows.orderFront = noted(windows.orderFront);
        windows.orderFrontWithoutActivating = noted(windows.orderFrontWithoutActivating);
        d.ownWindows = windows;
        OCRCaptureServices& ocr = d.shortcutServices.ocr;
        ocr.recognizer = recognizer.get();
        ocr.qrCodes = qrCodes.get();
        ocr.notifier = notifier.get();
        ocr.toasts = &toasts.manager;
        ocr.sounds = sounds.get();
        ocr.recognitionLanguage = [] { return u"en"_s; };
        ocr.isMenuBarIconVisible = [this] { return menuBarIconVisible; };
        ocr.setProcessing = [this](bool on) { processing.push_back(on); };
        return d;
    }

    void build(std::function<void(ScreenCaptureViewModel::Dependencies&)> adjust = {})
    {
        ScreenCaptureViewModel::Dependencies d = dependencies();
        if (adjust)
            adjust(d);
        model = std::make_unique<ScreenCaptureViewModel>(std::move(d));
    }

    RecordingSelectionPresenter& presenter() { return *parts->presenter; }
    int logCount(const QString& text) { return parts->logCount({text}); }
    bool awaitLog(const QString& text) { return QTest::qWaitFor([&] { return logCount(text) > 0; }, 20000); }
};

AreaSelectionResult ocrRectSelection(const QRectF& rect, uint32_t display)
{
    return AreaSelectionResult(AreaSelectionTarget::fromRect(rect), display, SelectionMode::dadevoviza);
}

AreaSelectionResult popoverSelection(uint32_t display)
{
    WindowCaptureTarget target;
    target.windowID = kPopoverWindow;
    target.frame = QRectF(40, 700, 300, 200);
    target.displayID = display;
    target.kind = WindowCaptureTargetKind::menuBarPopover;
    return AreaSelectionResult(AreaSelectionTarget::fromWindow(target), display, SelectionMode::dadevoviza);
}

// The area around the code: 640.7 × 360.2 points from (50.3, 50) top-left, in bottom-left points.
const QRectF kArea(50.3, 1080 - 50 - 360.2, 640.7, 360.2);

} // namespace

// Every way a text recognition capture can end: the selection flag is cleared when the view
// model is still there, our window is back (restored once) and the processing indicator is off.
TEST(OCRCaptureFlow, EveryExitClearsTheFlagRestoresTheWindowAndTurnsTheIndicatorOff)
{
    enum class Exit { refused, goneBeforeOverlay, goneAtResult, cancelled, threw, noImage, copied, copiedWithToast };
    const struct {
        const char* name;
        Exit exit;
        QString endLog;              // written when the run is over
        std::vector<bool> processing;
        QString toast;               // the toast left on screen; empty: none
        QStringList sounds;
    } cases[] = {
        {"refused", Exit::refused, u"captureOCR blocked: area selection active"_s, {}, {}, {}},
        {"view model gone before the overlay", Exit::goneBeforeOverlay, u"captureOCR: self deallocated"_s, {}, {}, {}},
        {"view model gone at the result", Exit::goneAtResult, u"captureOCR completion: self deallocated"_s, {}, {}, {}},
        {"cancelled", Exit::cancelled, u"OCR capture cancelled"_s, {}, {}, {}},
        {"the capture threw", Exit::threw, u"OCR capture failed: "_s, {true, false}, u"*"_s, {u"dialog-error"_s}},
        {"no image", Exit::noImage, kRestored, {true, false}, u"Unable to capture the selected area."_s, {u"dialog-error"_s}},
        {"copied", Exit::copied, u"OCR text copied to clipboard"_s, {true, false}, {}, {}},
        {"copied, tray icon hidden", Exit::copiedWithToast, u"OCR text copied to clipboard"_s, {true, false}, u"Copied to clipboard"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OCRCaptureRun run;
        run.textEngine.text = u"Invoice"_s;
        run.menuBarIconVisible = c.exit != Exit::copiedWithToast && c.exit != Exit::threw;
        run.build([&](ScreenCaptureViewModel::Dependencies& d) {
            if (c.exit == Exit::noImage)
                d.grabMenuBarPopovers = [display = run.screenID](bool) {
                    WindowCaptureTarget target = *popoverSelection(display).target.window();
                    return std::vector<ImmediateMenuBarPopoverCapture>{{target, QImage(), 1.0}};
                };
        });
        if (c.exit == Exit::refused)
            run.model->setAreaSelectionActive(true);

        run.model->captureOCR();
        if (c.exit == Exit::goneBeforeOverlay)
            run.model.reset();
        if (c.exit != Exit::refused && c.exit != Exit::goneBeforeOverlay) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return run.presenter().starts == 1; }, 5000));
            EXPECT_FALSE(run.window.isVisible());
            EXPECT_TRUE(run.model->isAreaSelectionActive());
            const AreaSelectionSessionOptions& options = *run.presenter().options;
            EXPECT_TRUE(options.backdrops.empty());
            EXPECT_FALSE(options.dismissesAfterSelection);
            EXPECT_FALSE(options.allowsRepeatAreaCompletion);
            EXPECT_EQ(options.initialInteractionMode, AreaSelectionInteractionMode::manualRegion);
            EXPECT_TRUE(options.applicationConfiguration.has_value());
        }
        switch (c.exit) {
        case Exit::goneAtResult:
            run.model.reset();
            run.presenter().complete(ocrRectSelection(kArea, run.screenID));
            break;
        case Exit::cancelled:
            run.presenter().cancelSelection();
            break;
        case Exit::threw:
            run.engine.grabber->failure = ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"refused"_s};
            run.presenter().complete(ocrRectSelection(kArea, run.screenID));
            break;
        case Exit::noImage:
            run.presenter().complete(popoverSelection(run.screenID));
            break;
        case Exit::copied:
        case Exit::copiedWithToast:
            run.presenter().complete(ocrRectSelection(kArea, run.screenID));
            break;
        default:
            break;
        }
        ASSERT_TRUE(run.awaitLog(c.endLog)) << run.parts->log.lines().join(u'\n').toStdString();
        QCoreApplication::processEvents();

        if (run.model)
            EXPECT_EQ(run.model->isAreaSelectionActive(), c.exit == Exit::refused);
        EXPECT_TRUE(run.window.isVisible());
        EXPECT_EQ(run.logCount(kRestored), c.exit == Exit::refused ? 0 : 1);
        EXPECT_EQ(run.clipboardAtRestore.size(), c.exit == Exit::refused ? 0 : 1);
        EXPECT_EQ(run.processing, c.processing);
        EXPECT_EQ(run.player->played, c.sounds);
        if (c.toast.isEmpty())
            EXPECT_EQ(run.toasts.shown(), nullptr) << run.toasts.shownMessage().toStdString();
        else if (c.toast != u"*"_s)
            EXPECT_EQ(run.toasts.shownMessage(), c.toast);
        else
            EXPECT_EQ(run.toasts.shown() ? run.toasts.shown()->style : AppToastStyle::info, AppToastStyle::error);
        // Every started run ends the selection session once (the cancelled one by the user).
        EXPECT_EQ(run.presenter().cancels, c.exit == Exit::refused ? 0 : 1);

        const bool copied = c.exit == Exit::copied || c.exit == Exit::copiedWithToast;
        const QString composed = u"Invoice\n\nQR Codes:\nABC-123"_s;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), copied ? composed : u"before"_s);
        if (copied) {
            // The window came back after the clipboard was written.
            EXPECT_EQ(run.clipboardAtRestore, QStringList{composed});
            EXPECT_EQ(run.logCount(u"OCR area selected {rect=640x360}"_s), 1);
            EXPECT_EQ(run.parts->logCount({u"OCR QR detection completed"_s, u"qrCount=1"_s, u"payloadTypes=plain-text"_s}), 1);
            EXPECT_EQ(run.parts->logCount({u"OCR text copied to clipboard"_s, u"captureMs="_s, u"processingMs="_s, u"totalMs="_s}), 1);
        }
        EXPECT_EQ(run.logCount(u"OCR capture failed"_s), c.exit == Exit::threw ? 1 : 0);
    }
}

// A second command while the overlay is up only logs; the area capture refuses as well.
TEST(OCRCaptureFlow, AnOpenSelectionHoldsOffASecondRunAndTheAreaCapture)
{
    OCRCaptureRun run;
    run.build();
    run.model->captureOCR();
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.presenter().starts == 1; }, 5000));
    run.model->captureOCR();
    run.model->startAreaCapture(AreaSelectionInteractionMode::manualRegion);
    EXPECT_EQ(run.logCount(u"captureOCR blocked: area selection active"_s), 1);
    EXPECT_EQ(run.logCount(u"captureArea blocked: already active"_s), 1);
    EXPECT_EQ(run.logCount(u"OCR capture flow started"_s), 1);
    EXPECT_EQ(run.presenter().starts, 1);
    run.presenter().cancelSelection();
    EXPECT_FALSE(run.model->isAreaSelectionActive());
}

// Either recogniser failing leaves the other's result to be copied; both empty is no text.
TEST(OCRCaptureFlow, ARecogniserFailureNeverFailsTheCapture)
{
    const struct {
        const char* name;
        std::optional<QString> text;  // none: the engine fails
        bool withCode;
        std::optional<QString> clipboard;
        QString log;
    } cases[] = {
        {"text fails, the code is copied", std::nullopt, true, u"ABC-123"_s, u"OCR text recognition failed: "_s},
        {"no code, the text is copied", u"Invoice"_s, false, u"Invoice"_s, u"OCR QR detection completed without QR payloads"_s},
        {"neither", std::nullopt, false, std::nullopt, u"OCR capture failed: no text or QR payload found"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OCRCaptureRun run;
        run.textEngine.text = c.text;
        run.build();
        run.model->captureOCR();
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.presenter().starts == 1; }, 5000));
        // Right of the code when there is to be none.
        const QRectF area = c.withCode ? kArea : QRectF(800, 300, 400, 300);
        run.presenter().complete(ocrRectSelection(area, run.screenID));
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.logCount(kRestored) == 1; }, 20000)) << run.parts->log.lines().join(u'\n').toStdString();
        EXPECT_EQ(run.logCount(c.log), 1);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard.value_or(u"before"_s));
        EXPECT_FALSE(run.model->isAreaSelectionActive());
        EXPECT_EQ(run.processing, (std::vector<bool>{true, false}));
    }
}

// Our windows step aside unless "dadevoviza.includeOwnApp" asks for them in the capture; the
// overlay's window picking leaves them out on the same terms.
TEST(OCRCaptureFlow, OurWindowsStepAsideUnlessTheyAreIncluded)
{
    for (const bool included : {false, true}) {
        SCOPED_TRACE(included ? "included" : "left out");
        OCRCaptureRun run;
        run.engine.defaults.set(u"dadevoviza.includeOwnApp"_s, included);
        run.build();
        run.model->captureOCR();
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.presenter().starts == 1; }, 5000));
        EXPECT_EQ(run.window.isVisible(), included);
        EXPECT_EQ(run.presenter().options->applicationConfiguration->excludeOwnApplication, !included);
        run.presenter().cancelSelection();
        EXPECT_TRUE(run.window.isVisible());
        EXPECT_EQ(run.logCount(kRestored), included ? 0 : 1);
    }
}
