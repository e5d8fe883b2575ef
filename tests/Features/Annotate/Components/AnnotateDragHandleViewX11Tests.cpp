// A real drag on the X server: a press on the handle starts it, XTest carries the pointer to a
// drop target of the test's own, and the target receives the rendered file.

#include "Features/Annotate/Components/AnnotateDragHandleView.h"

#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "support/XTestInput.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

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

}  // namespace

TEST(AnnotateDragHandleX11, ADragFromTheHandleDropsTheRenderedFileOnAnotherWindow)
{
    AnnotateStateFixture fixture;
    QTemporaryDir dir;
    auto state = fixture.empty(false);
    QImage picture = AnnotateStateFixture::image(60, 40, 1.0, Qt::blue);
    state->loadImage(picture, std::nullopt);
    state->setAnnotations({AnnotationItem(QUuid::createUuid(), AnnotationType::filledRectangle(), QRectF(10, 10, 20, 10),
                                          AnnotationProperties{.strokeColor = Qt::red, .fillColor = Qt::red})});

    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    window.setGeometry(200, 300, 200, 60);
    NotificationCenter center;
    AnnotateWindowEventRouter router(&window, center);
    QList<bool> ended;
    QObject context;
    router.subscribe(AnnotateNotification::dragEnded, &context,
                     [&](const QVariantMap& info) { ended << info.value(u"success"_s).toBool(); });
    auto* handle = new AnnotateDragHandleView(
        *state, router,
        {.defaults = fixture.defaults, .logger = fixture.logger, .fallbackRootDirectory = dir.filePath(u"AnnotateDrag"_s),
         .printLine = [](const QString&) {}},
        &window);
    handle->setGeometry(0, 0, 200, 60);
    DropTarget target;
    window.show();
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    ASSERT_TRUE(QTest::qWaitFor([&] { return handle->generatedFallbackFile().has_value(); }, 5000));

    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    const QPoint from = handle->mapToGlobal(handle->rect().center());
    const QPoint to = target.mapToGlobal(target.rect().center());
    input.move(from);
    QTest::qWait(100);
    // The press runs the drag's own event loop; the rest of the gesture comes from a timer there.
    QTimer::singleShot(300, [&] {
        for (int i = 1; i <= 10; ++i) {
            input.move(from + (to - from) * i / 10);
            QTest::qWait(30);
        }
        QTest::qWait(200);
        input.button(1, false);
    });
    input.button(1, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !target.dropped.isEmpty() && !ended.isEmpty(); }, 10000));

    ASSERT_EQ(target.dropped, QStringList{*handle->generatedFallbackFile()});
    EXPECT_EQ(ended, QList<bool>{true});
    const QImage delivered = QImage(target.dropped.first()).convertToFormat(QImage::Format_ARGB32);
    const QImage expected = AnnotateExporter::renderFinalImage(*state, fixture.logger).value().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(delivered, expected);
    EXPECT_EQ(delivered.pixelColor(20, 40 - 15), QColor(Qt::red));  // the rectangle, y up in image points
}
