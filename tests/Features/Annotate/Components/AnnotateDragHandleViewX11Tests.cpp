// A real drag on the X server: a press on the handle starts it, XTest carries the pointer to a
// drop target (of the test's own, or a window of another program) and the target receives the
// rendered file.

#include "Features/Annotate/Components/AnnotateDragHandleView.h"

#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "support/ChildTestSession.h"
#include "support/Session.h"
#include "support/XTestInput.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kDropFileVariable = "DZ_ANNOTATE_DROP_FILE";
const QRect kTargetGeometry(700, 300, 300, 200);

// An editor's drag handle over a pasted picture with a red rectangle drawn on it, so that every
// drag carries a rendered copy.
struct HandleRig {
    AnnotateStateFixture fixture;
    QTemporaryDir dir;
    std::unique_ptr<AnnotateState> state = fixture.empty(false);
    QWidget window;
    NotificationCenter center;
    AnnotateWindowEventRouter router{&window, center};
    AnnotateDragHandleView* handle = nullptr;

    HandleRig()
    {
        state->loadImage(AnnotateStateFixture::image(60, 40, 1.0, Qt::blue), std::nullopt);
        state->setAnnotations({AnnotationItem(QUuid::createUuid(), AnnotationType::filledRectangle(), QRectF(10, 10, 20, 10),
                                              AnnotationProperties{.strokeColor = Qt::red, .fillColor = Qt::red})});
        window.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        window.setGeometry(200, 300, 200, 60);
        handle = new AnnotateDragHandleView(*state, router,
                                            {.defaults = fixture.defaults,
                                             .logger = fixture.logger,
                                             .fallbackRootDirectory = dir.filePath(u"AnnotateDrag"_s),
                                             .printLine = [](const QString&) {}},
                                            &window);
        handle->setGeometry(0, 0, 200, 60);
    }

    QImage rendered()
    {
        return AnnotateExporter::renderFinalImage(*state, fixture.logger).value().convertToFormat(QImage::Format_ARGB32);
    }

    // Presses on the handle and, inside the drag the press starts, carries the pointer onto
    // `to`; the button goes up once the window there has accepted the drag (the drag's cursor
    // says copy).
    void dragTo(XTestInput& input, QPoint to, QObject& context)
    {
        const QPoint from = handle->mapToGlobal(handle->rect().center());
        router.subscribe(AnnotateNotification::dragStarted, &context, [&input, from, to](const QVariantMap&) {
            QTimer::singleShot(0, [&input, from, to] {
                for (int i = 1; i <= 10; ++i)
                    input.move(from + (to - from) * i / 10);
                const bool accepted = QTest::qWaitFor(
                    [] { return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::DragCopyCursor; },
                    10000);
                EXPECT_TRUE(accepted) << "the drop target never accepted the drag";
                input.button(1, false);
            });
        });
        input.move(from);
        input.button(1, true);
    }
};

class DropTarget : public QWidget {
public:
    QStringList dropped;

    DropTarget()
    {
        setAcceptDrops(true);
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setGeometry(700, 300, 300, 200);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        for (const QUrl& url : event->mimeData()->urls())
            dropped << url.toLocalFile();
        event->acceptProposedAction();
    }
};

// A window that reads a drop as another program would: the PNG bytes into `file`, then a line
// "DROPPED 0 <bytes read> <URLs>" to the parent.
class ReadingDropTarget : public QWidget {
public:
    explicit ReadingDropTarget(QString file) : m_file(std::move(file))
    {
        setAcceptDrops(true);
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setGeometry(kTargetGeometry);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        const QByteArray png = event->mimeData()->data(u"image/png"_s);
        QFile out(m_file);
        if (out.open(QIODevice::WriteOnly))
            out.write(png);
        out.close();
        QStringList urls;
        for (const QUrl& url : event->mimeData()->urls())
            urls << url.toString();
        event->acceptProposedAction();
        ChildTestSession::say(u"DROPPED 0 %1 %2"_s.arg(png.size()).arg(urls.join(u' ')));
    }

private:
    QString m_file;
};

}  // namespace

TEST(AnnotateDragHandleX11, ADragFromTheHandleDropsTheRenderedFileOnAnotherWindow)
{
    HandleRig rig;
    QList<bool> ended;
    QObject context;
    rig.router.subscribe(AnnotateNotification::dragEnded, &context,
                         [&](const QVariantMap& info) { ended << info.value(u"success"_s).toBool(); });
    DropTarget target;
    rig.window.show();
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.handle->generatedFallbackFile().has_value(); }, 5000));

    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    rig.dragTo(input, target.mapToGlobal(target.rect().center()), context);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !target.dropped.isEmpty() && !ended.isEmpty(); }, 10000));

    ASSERT_EQ(target.dropped, QStringList{*rig.handle->generatedFallbackFile()});
    EXPECT_EQ(ended, QList<bool>{true});
    const QImage delivered = QImage(target.dropped.first()).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(delivered, rig.rendered());
    EXPECT_EQ(delivered.pixelColor(20, 40 - 15), QColor(Qt::red));  // the rectangle, y up in image points
}

// The drop target of the test below, in a program of its own: it takes one drop, keeps the image
// bytes it read in the file it was handed and says what it got.
TEST(AnnotateDropTargetChild, KeepsTheImageOfOneDrop)
{
    const QStringList entries = ChildTestSession::entries(kDropFileVariable);
    if (entries.isEmpty())
        GTEST_SKIP() << "runs only as the drop target of the drag-out tests";
    ReadingDropTarget target(entries.first());
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    ChildTestSession::say(u"READY 0 shown"_s);
    ASSERT_TRUE(ChildTestSession::hear(u"done"_s, 60000));
}

// Another program reads the data only after the drop has been sent, as it handles the drop: it gets
// the rendered image, and the editor hears that the drag ended (and closes) only once it has.
TEST(AnnotateDragHandleX11, AnotherProgramReadsTheDroppedImageBeforeTheDragEnds)
{
    DZ_REQUIRE_X11();
    HandleRig rig;
    const QString received = rig.dir.filePath(u"received.png"_s);
    ChildTestSession child(qEnvironmentVariable("DISPLAY"), {kDropFileVariable, {received}, u"AnnotateDropTargetChild.*"_s});
    ASSERT_EQ(child.await(u"READY"_s, 0), u"shown"_s);

    QList<bool> ended;
    qint64 receivedWhenEnded = -1;
    QObject context;
    rig.router.subscribe(AnnotateNotification::dragEnded, &context, [&](const QVariantMap& info) {
        ended << info.value(u"success"_s).toBool();
        receivedWhenEnded = QFileInfo(received).size();
    });
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.handle->generatedFallbackFile().has_value(); }, 5000));
    const QString file = *rig.handle->generatedFallbackFile();

    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    rig.dragTo(input, kTargetGeometry.center(), context);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ended.isEmpty(); }, 20000));
    const QString said = child.await(u"DROPPED"_s, 0);
    child.tell(u"done"_s);
    EXPECT_TRUE(child.finishedCleanly());

    EXPECT_EQ(ended, QList<bool>{true});
    EXPECT_EQ(said, u"%1 %2"_s.arg(QFileInfo(file).size()).arg(QUrl::fromLocalFile(file).toString()));
    EXPECT_EQ(receivedWhenEnded, QFileInfo(file).size());
    QFile delivered(received);
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    QFile original(file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = delivered.readAll();
    EXPECT_EQ(bytes, original.readAll());
    EXPECT_EQ(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32), rig.rendered());
}
