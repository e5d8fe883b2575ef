#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"

#include "Features/Annotate/InlineArea/InlineAreaMagnifierHostView.h"
#include "Features/Annotate/InlineArea/InlineSessionFixture.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Platform/Core/Clock.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/ImageSaver.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/PostCapture/CaptureCloudUploadService.h"
#include "Services/PostCapture/CaptureDownloadService.h"
#include "Shared/Localization/Texts/CaptureOutput.h"
#include "support/CountingFileAccess.h"
#include "support/LaterReservations.h"
#include "support/TestToasts.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Phase = InlineAreaAnnotatePhase;

// A panel that counts what reaches it past the session's monitors: presses of keys other than
// modifiers (QTest presses the modifiers of a shortcut as keys of their own), right presses, wheels.
class CountingPanel : public QWidget {
public:
    int keyPresses = 0;
    int rightPresses = 0;
    int wheels = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        static const QList<int> modifiers{Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta};
        keyPresses += !modifiers.contains(event->key());
    }
    void mousePressEvent(QMouseEvent* event) override { rightPresses += event->button() == Qt::RightButton; }
    void wheelEvent(QWheelEvent*) override { ++wheels; }
};

// Saves go to the fixture's temporary folder.
struct FolderAccess : CountingFileAccess {
    QString folder;
    QString resolvedExportDirectoryURL() override { return folder; }
};

struct NoCloud final : CloudManaging {
    bool isConfigured() const override { return false; }
    void reserveUpload(const QString&, ReserveCompletion done) override { answerReservationLater(std::move(done)); }
    void upload(const QString&, const std::optional<QString>&, const std::optional<CloudUploadReservation>&, UploadCompletion) override {}
    void deleteByKey(const QString&, DeleteCompletion done) override { done({}); }
};

struct NoPanels final : InlineAreaOutputPanels {
    bool pin(const QImage&, double, const InlineAreaScreenPlace&) override { return false; }
    void recognizeText(const QImage&, const InlineAreaScreenPlace&) override {}
    void readQRCode(const QImage&, const InlineAreaScreenPlace&) override {}
    void translate(const QImage&, const InlineAreaScreenPlace&) override {}
};

// One 400 × 300 point display, its panel shown and attached, over outputs of the test's own
// whose clipboard copy the test answers.
struct InputFixture : InlineSessionFixture {
    QTemporaryDir dir;
    TestToasts toasts;
    ManualClock clock{QDateTime(QDate(2026, 1, 15), QTime(9, 30, 12))};
    ImageSaver saver{clock, logger, CaptureOutputNaming::imageBaseNameResolver(defaults)};
    FolderAccess access;
    CaptureDownloadService download{{.saver = saver, .fileAccess = access, .toasts = toasts, .logger = logger, .clock = clock,
                                     .runAfterCaptureActions = [](const QString&) {}, .savePanel = [](const CaptureSavePanelRequest&, std::function<void(std::optional<QString>)>) {}}};
    NoCloud cloud;
    CaptureCloudUploadService cloudUpload{{.cloud = cloud, .saver = saver, .runAfterCaptureActions = [](const QString&) {}, .fileAccess = access, .toasts = toasts,
                                           .clipboard = *QGuiApplication::clipboard()}};
    AnnotationSessionStore store{{.rootDirectory = dir.filePath(u"sessions"_s), .logger = logger, .fileAccess = access, .clock = clock}};
    NoPanels panels;
    int copies = 0;
    bool answerCopies = true;
    bool copiesSucceed = true;

    std::unique_ptr<InlineAreaAnnotateSession> session;
    CountingPanel panel;

    InputFixture()
    {
        access.folder = dir.filePath(u"export"_s);
        const InlineTestDisplay display{.id = 1, .frame = QRectF(0, 0, 400, 300)};
        InlineAreaSessionEnvironment env = environment();
        env.outputs = [this] {
            return InlineAreaSessionOutputs{
                .copyBitmap = [this](const QImage&, double, std::function<void(bool)> done) {
                    ++copies;
                    if (answerCopies)
                        done(copiesSucceed);
                },
                .download = download,
                .cloudUpload = cloudUpload,
                .toasts = toasts,
                .playCaptureSound = {},
                .sessionStore = store,
                .panels = panels,
                .captureCommands = {},
                .runLater = [](int, std::function<void()>) {},
            };
        };
        QList<InlineAreaAnnotateDisplay> records;
        InlineAreaAnnotateDisplay record;
        record.displayID = display.id;
        record.screenFrame = display.frame;
        record.localFrame = display.frame;
        record.backdropImage = displayImage(display);
        records.append(record);
        auto frozen = std::make_shared<FrozenAreaCaptureSession>(FrozenAreaCaptureSession::fromSnapshots(snapshots({display})));
        session = std::make_unique<InlineAreaAnnotateSession>(env, display.id, display.frame, records, frozen, ImageFormat::png(),
                                                              CaptureContext{}, WindowSelectionSnapshot{}, true,
                                                              [this](CaptureResult r) { results.push_back(std::move(r)); });
        panel.setGeometry(0, 0, 400, 300);
        panel.show();
        session->attach(&panel);
    }

    void annotate()
    {
        session->beginAnnotating(QRectF(50, 40, 200, 100));
        ASSERT_EQ(session->phase(), Phase::annotating);
    }

    void addRectangle()
    {
        session->state().saveState();
        session->state().setAnnotations(
            {AnnotationItem(QUuid::createUuid(), AnnotationType::rectangle(), QRectF(10, 10, 40, 30), {})});
    }

    bool cancelled() const { return results.size() == 1 && results.front() == CaptureResult::failure(CaptureError::cancelled()); }

    void rightClick() { QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(100, 100)); }
    // A move without a button, as the window system delivers it: to the panel's window first.
    void movePointer(QPoint position)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(position), QPointF(position), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel.windowHandle(), &move);
    }
};

TEST(InlineAreaAnnotateSessionInput, EscapeCancelsWhileSelectingAndWhileAnnotating)
{
    {
        InputFixture f;
        QTest::keyClick(&f.panel, Qt::Key_Escape);
        EXPECT_TRUE(f.cancelled());
        EXPECT_FALSE(f.panel.isVisible());
        EXPECT_EQ(f.panel.keyPresses, 0);
        EXPECT_FALSE(f.platform->grabbed) << "the keyboard is given back with the session";
    }
    {
        InputFixture f;
        f.annotate();
        f.addRectangle();
        QTest::keyClick(&f.panel, Qt::Key_Escape);
        EXPECT_TRUE(f.cancelled());
    }
}

TEST(InlineAreaAnnotateSessionInput, EscapeFirstDropsAnEmptyTextBeingEditedThenCancels)
{
    InputFixture f;
    f.annotate();
    const QUuid id = QUuid::createUuid();
    f.session->state().setAnnotations({AnnotationItem(id, AnnotationType::text(QString()), QRectF(10, 10, 80, 20), {})});
    f.session->state().setSelectedAnnotationId(id);
    f.session->state().setEditingTextAnnotationId(id);

    QTest::keyClick(&f.panel, Qt::Key_Escape);
    EXPECT_TRUE(f.session->state().annotations().isEmpty());
    EXPECT_EQ(f.session->state().editingTextAnnotationId(), std::nullopt);
    EXPECT_EQ(f.session->state().selectedAnnotationId(), std::nullopt);
    EXPECT_TRUE(f.results.empty());

    QTest::keyClick(&f.panel, Qt::Key_Escape);
    EXPECT_TRUE(f.cancelled());
}

TEST(InlineAreaAnnotateSessionInput, EscapeKeepsATextWithContentWhileEndingItsEditing)
{
    InputFixture f;
    f.annotate();
    const QUuid id = QUuid::createUuid();
    f.session->state().setAnnotations({AnnotationItem(id, AnnotationType::text(u"Hi"_s), QRectF(10, 10, 80, 20), {})});
    f.session->state().setEditingTextAnnotationId(id);

    QTest::keyClick(&f.panel, Qt::Key_Escape);
    ASSERT_EQ(f.session->state().annotations().size(), 1);
    EXPECT_EQ(f.session->state().editingTextAnnotationId(), std::nullopt);
    EXPECT_TRUE(f.results.empty());
}

TEST(InlineAreaAnnotateSessionInput, AFocusedTextFieldKeepsItsKeysButCommandSSaves)
{
    InputFixture f;
    f.annotate();
    QTest::keyPress(&f.panel, Qt::Key_Space);  // no field has the focus yet: the move modifier
    ASSERT_TRUE(f.session->isMoveModifierActive());

    QLineEdit field(&f.panel);
    field.show();
    QApplication::setActiveWindow(&f.panel);
    field.setFocus();
    ASSERT_EQ(f.panel.focusWidget(), &field);
    QTest::keyClick(&field, Qt::Key_Space);
    EXPECT_EQ(field.text(), u" "_s) << "Space reaches the field";
    EXPECT_FALSE(f.session->isMoveModifierActive()) << "and releases the move modifier";

    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_TRUE(f.results.empty());

    QTest::keyClick(&field, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f.session->isOutputPending()) << "the save starts on a later turn of the event loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.session->isOutputPending(); }, 2000));
    // The render logs through the fixture's logger: done before the fixture goes.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

TEST(InlineAreaAnnotateSessionInput, ReturnCopiesAndCloses)
{
    InputFixture f;
    f.annotate();
    f.addRectangle();
    QTest::keyClick(&f.panel, Qt::Key_Return);
    EXPECT_TRUE(f.session->isOutputPending());
    EXPECT_FALSE(f.panel.isVisible()) << "the panel goes before the copy is made";
    EXPECT_FALSE(f.platform->grabbed) << "keys reach the program below while the copy runs";
    EXPECT_EQ(f.copies, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.results.empty(); }, 10000));
    EXPECT_EQ(f.copies, 1);
    EXPECT_TRUE(f.results.front().isCopiedToClipboard());
    EXPECT_FALSE(f.panel.isVisible());
}

TEST(InlineAreaAnnotateSessionInput, AfterAFailedCopyTheHiddenPanelComesBackWithTheDrawingAndTheKeyboard)
{
    InputFixture f;
    f.annotate();
    f.addRectangle();
    f.copiesSucceed = false;
    QTest::keyClick(&f.panel, Qt::Key_Return);
    EXPECT_FALSE(f.panel.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.copies == 1 && !f.session->isOutputPending(); }, 10000));
    EXPECT_TRUE(f.results.empty()) << "a failed copy is not reported as copied";
    EXPECT_TRUE(f.panel.isVisible());
    EXPECT_TRUE(f.platform->grabbed);
    EXPECT_EQ(f.session->phase(), Phase::annotating);
    EXPECT_EQ(f.session->state().annotations().size(), 1);
    EXPECT_EQ(f.toasts.shownMessage(), L10n::CaptureOutput::copyImageFailed());

    f.copiesSucceed = true;
    QTest::keyClick(&f.panel, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.results.empty(); }, 10000));
    EXPECT_TRUE(f.results.front().isCopiedToClipboard());
}

TEST(InlineAreaAnnotateSessionInput, CommandCCopiesAndKeepsTheSession)
{
    InputFixture f;
    f.annotate();
    QTest::keyClick(&f.panel, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.copies == 1; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.results.empty());
    EXPECT_EQ(f.session->phase(), Phase::annotating);
}

TEST(InlineAreaAnnotateSessionInput, CommandZUndoesAndCommandShiftZRedoes)
{
    InputFixture f;
    f.annotate();
    f.addRectangle();
    QTest::keyClick(&f.panel, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(f.session->state().annotations().isEmpty());
    QTest::keyClick(&f.panel, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.session->state().annotations().size(), 1);
    QTest::keyClick(&f.panel, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(f.session->state().annotations().size(), 1);
    EXPECT_EQ(f.panel.keyPresses, 1) << "Command-Option-Z goes on unhandled";
}

TEST(InlineAreaAnnotateSessionInput, SpaceHoldsTheMoveModifierThroughKeyRepeats)
{
    InputFixture f;
    f.annotate();
    QTest::keyPress(&f.panel, Qt::Key_Space);
    EXPECT_TRUE(f.session->isMoveModifierActive());
    // X repeats a held key as release-press pairs marked auto-repeat.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, u" "_s, true);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s, true);
    QApplication::sendEvent(&f.panel, &repeatRelease);
    EXPECT_TRUE(f.session->isMoveModifierActive());
    QApplication::sendEvent(&f.panel, &repeatPress);
    EXPECT_TRUE(f.session->isMoveModifierActive());
    QTest::keyRelease(&f.panel, Qt::Key_Space);
    EXPECT_FALSE(f.session->isMoveModifierActive());
    EXPECT_EQ(f.panel.keyPresses, 0);
}

TEST(InlineAreaAnnotateSessionInput, WhileSelectingReturnSaveAndSpaceGoOn)
{
    InputFixture f;
    QTest::keyClick(&f.panel, Qt::Key_Return);
    QTest::keyClick(&f.panel, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&f.panel, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.panel.keyPresses, 3);
    EXPECT_TRUE(f.results.empty());
    EXPECT_FALSE(f.session->isOutputPending());
    EXPECT_FALSE(f.session->isMoveModifierActive());
}

TEST(InlineAreaAnnotateSessionInput, WhileSelectingTabSwitchesDetectionAndALoneShiftTheColourFormat)
{
    InputFixture f;
    const auto mode = f.session->detectionMode();
    QTest::keyClick(&f.panel, Qt::Key_Tab);
    EXPECT_NE(f.session->detectionMode(), mode);

    const auto format = f.session->magnifierColorFormat();
    QTest::keyPress(&f.panel, Qt::Key_Shift);
    EXPECT_NE(f.session->magnifierColorFormat(), format);
    QTest::keyRelease(&f.panel, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_NE(f.session->magnifierColorFormat(), format) << "the release changes nothing";
    QTest::keyPress(&f.panel, Qt::Key_Shift, Qt::ControlModifier);
    EXPECT_NE(f.session->magnifierColorFormat(), format) << "Shift with Command held changes nothing";

    // C without a magnifier copies nothing and goes on.
    QTest::keyClick(&f.panel, Qt::Key_C);
    EXPECT_EQ(f.panel.keyPresses, 1);
}

TEST(InlineAreaAnnotateSessionInput, RightClickCancelsReturnsToSelectingOrIsTheSurfaces)
{
    {
        InputFixture f;
        f.rightClick();
        EXPECT_TRUE(f.cancelled());
        EXPECT_EQ(f.panel.rightPresses, 0);
    }
    {
        InputFixture f;
        f.annotate();
        f.rightClick();
        EXPECT_EQ(f.session->phase(), Phase::selecting);
        EXPECT_EQ(f.session->selectionRect(), std::nullopt);
        EXPECT_TRUE(f.results.empty());
        EXPECT_EQ(f.panel.rightPresses, 0);
    }
    {
        InputFixture f;
        f.annotate();
        f.addRectangle();
        f.rightClick();
        EXPECT_EQ(f.session->phase(), Phase::annotating);
        EXPECT_EQ(f.panel.rightPresses, 1);
    }
}

TEST(InlineAreaAnnotateSessionInput, WhileAnOutputIsPendingPanelsTakeNoKeysButWindowsAboveThemDo)
{
    InputFixture f;
    f.answerCopies = false;
    f.annotate();
    QTest::keyClick(&f.panel, Qt::Key_Return);
    ASSERT_TRUE(f.session->isOutputPending());

    QTest::keyClick(&f.panel, Qt::Key_Escape);
    QTest::keyClick(&f.panel, Qt::Key_A);
    EXPECT_TRUE(f.results.empty());
    EXPECT_EQ(f.panel.keyPresses, 0);
    f.rightClick();
    EXPECT_TRUE(f.results.empty());

    // A modal dialog over the panels (the save dialog) gets its keys.
    CountingPanel dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_A);
    EXPECT_EQ(dialog.keyPresses, 1);
    // The render logs through the fixture's logger: done before the fixture goes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.copies == 1; }, 10000));
}

TEST(InlineAreaAnnotateSessionInput, PointerMovesFollowThePointerOnlyWhileSelecting)
{
    InputFixture f;
    f.platform->pointer = QPointF(120, 200);  // bottom-left global: desktop (120, 100)
    f.movePointer(QPoint(120, 100));
    EXPECT_EQ(f.session->selectionPointerLocation(), QPointF(120, 100));
    EXPECT_EQ(f.session->pointerDisplayID(), 1u);

    // Over another program's window the panel has left: the pointer is polled. (Enter and leave
    // events the window system still has queued come first.)
    QCoreApplication::processEvents();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&f.panel, &leave);
    f.platform->pointer = QPointF(200, 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.session->selectionPointerLocation() == QPointF(200, 200); }, 2000));

    f.annotate();
    f.platform->pointer = QPointF(300, 250);
    f.movePointer(QPoint(300, 50));
    EXPECT_EQ(f.session->selectionPointerLocation(), std::nullopt);
}

TEST(InlineAreaAnnotateSessionInput, EscapeInAPopupOverThePanelsIsThePopups)
{
    InputFixture f;
    CountingPanel popup;
    popup.setWindowFlags(Qt::Popup);
    popup.show();
    QTest::keyClick(&popup, Qt::Key_Escape);
    EXPECT_TRUE(f.results.empty());
    EXPECT_EQ(popup.keyPresses, 1);
}

TEST(InlineAreaAnnotateSessionInput, PanelsTakeTheKeyboardUntilTheSessionEnds)
{
    InputFixture f;
    EXPECT_TRUE(f.platform->grabbed);
    EXPECT_EQ(f.platform->grabCalls, 1);
    f.session->attach(&f.panel);
    EXPECT_EQ(f.platform->grabCalls, 1) << "held already";
    f.session->cancel();
    EXPECT_FALSE(f.platform->grabbed);
}

TEST(InlineAreaAnnotateSessionInput, CommandScrollZoomsTheMagnifierOfItsPanel)
{
    InputFixture f;
    auto* hostView = new InlineAreaMagnifierHostView(*f.session, f.session->displays().front(), &f.panel);
    hostView->setGeometry(0, 0, 400, 300);
    const double zoom = hostView->magnifier().zoom();
    const auto wheel = [&](QPoint angle, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&f.panel, &event);
    };

    wheel(QPoint(0, 0), Qt::ControlModifier);
    EXPECT_EQ(f.panel.wheels, 1) << "a delta of 0 goes on";
    wheel(QPoint(0, 120), Qt::NoModifier);
    EXPECT_EQ(f.panel.wheels, 2) << "without Command the wheel is the panel's";
    EXPECT_EQ(hostView->magnifier().zoom(), zoom);

    wheel(QPoint(0, 120), Qt::ControlModifier);
    EXPECT_EQ(f.panel.wheels, 2);
    EXPECT_GT(hostView->magnifier().zoom(), zoom);
    for (int i = 0; i < 40; ++i)
        wheel(QPoint(0, 120), Qt::ControlModifier);
    EXPECT_EQ(f.panel.wheels, 2) << "used up even at the zoom's limit";
}

}  // namespace
