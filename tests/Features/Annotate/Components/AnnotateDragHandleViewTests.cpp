#include "Features/Annotate/Components/AnnotateDragHandleView.h"

#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Platform/Core/AppPaths.h"

#include <QDir>
#include <QDrag>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Preparation = AnnotateState::DragToAppPreparationState;

namespace {

struct DragFixture : AnnotateStateFixture {
    QTemporaryDir dir;
    QWidget window;
    NotificationCenter center;
    AnnotateWindowEventRouter router{&window, center};
    QStringList printed;
    QList<std::pair<QString, QVariantMap>> posted;
    // What the fake drag answers, and the data it was handed.
    Qt::DropAction dropAction = Qt::IgnoreAction;
    // Whether the fake platform keeps an accepted drag for a receiver still reading (X11 does,
    // until the receiver says it has finished) rather than being done with it as exec returns.
    bool receiverStillReading = false;
    QPointer<QDrag> heldDrag;
    QStringList droppedUrls;
    QByteArray droppedImageBytes;

    DragFixture()
    {
        for (const QString& name : {AnnotateNotification::dragStarted, AnnotateNotification::dragEnded})
            router.subscribe(name, &window, [this, name](const QVariantMap& info) { posted.append({name, info}); });
    }

    QString root() const { return dir.filePath(u"Captures/AnnotateDrag"_s); }

    AnnotateDragHandleView::Dependencies dragDependencies()
    {
        return {
            .defaults = defaults,
            .logger = logger,
            .fallbackRootDirectory = root(),
            .execDrag =
                [this](QDrag& drag) {
                    const auto* mime = qobject_cast<const AnnotateDragMimeData*>(drag.mimeData());
                    for (const QUrl& url : drag.mimeData()->urls())
                        droppedUrls << url.toLocalFile();
                    if (mime)
                        droppedImageBytes = drag.mimeData()->data(mime->imageMimeType());
                    if (dropAction != Qt::IgnoreAction && receiverStillReading)
                        heldDrag = &drag;
                    else
                        delete &drag;
                    return dropAction;
                },
            .printLine = [this](const QString& line) { printed << line; },
        };
    }

    std::unique_ptr<AnnotateDragHandleView> view(AnnotateState& state)
    {
        return std::make_unique<AnnotateDragHandleView>(state, router, dragDependencies());
    }

    // An editor over a pasted picture: no file, so every drag needs a rendered copy.
    std::unique_ptr<AnnotateState> pasted()
    {
        auto state = empty(false);
        QImage picture = image(40, 30, 1.0, Qt::blue);
        picture.setPixelColor(3, 4, Qt::yellow);
        state->loadImage(picture, std::nullopt);
        return state;
    }

    QStringList fallbackFolders() const
    {
        return QDir(root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

QImage decoded(const QByteArray& bytes)
{
    QImage image;
    image.loadFromData(bytes);
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(AnnotateDragHandleView, AnUneditedFileIsDraggedAsItIsWithoutRendering)
{
    DragFixture f;
    auto state = f.withImage(AnnotateStateFixture::image(40, 30), false);
    auto view = f.view(*state);
    EXPECT_EQ(state->dragToAppPreparationState(), Preparation::ready);
    EXPECT_FALSE(view->hasScheduledPreparation());
    EXPECT_EQ(view->fallbackFileForDragStart(), std::nullopt);
    EXPECT_TRUE(f.fallbackFolders().isEmpty());
    const auto mime = AnnotateDragHandleView::makeMimeData(std::nullopt, state->sourceURL(), false);
    ASSERT_TRUE(mime);
    EXPECT_EQ(mime->urls(), QList<QUrl>{*state->sourceURL()});
}

// The drag carries a file with the rendered pixels, reached as a URL and as image bytes.
TEST(AnnotateDragHandleView, APastedImageIsRenderedAheadAndTheDragDeliversItsPixels)
{
    DragFixture f;
    auto state = f.pasted();
    auto view = f.view(*state);
    EXPECT_EQ(state->dragToAppPreparationState(), Preparation::preparing);
    QCoreApplication::processEvents();
    EXPECT_EQ(state->dragToAppPreparationState(), Preparation::ready);
    ASSERT_TRUE(view->generatedFallbackFile());
    const QString file = *view->generatedFallbackFile();
    EXPECT_EQ(QFileInfo(file).fileName(), u"annotated_image_annotated.png"_s);
    EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).dirName().size(), 36);  // a UUID folder

    f.dropAction = Qt::CopyAction;
    ASSERT_TRUE(view->beginDrag({5, 5}));
    ASSERT_EQ(f.droppedUrls, QStringList{file});
    const QImage expected = AnnotateExporter::renderFinalImage(*state, f.logger).value().convertToFormat(QImage::Format_ARGB32);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(decoded(written.readAll()), expected);
    EXPECT_EQ(decoded(f.droppedImageBytes), expected);
    EXPECT_EQ(decoded(f.droppedImageBytes).pixelColor(3, 4), QColor(Qt::yellow));
}

TEST(AnnotateDragHandleView, TheFormatSettingNamesTheFile)
{
    const struct {
        QString setting;
        QString suffix;
    } cases[] = {{u"jpeg"_s, u"jpg"_s}, {u"webp"_s, u"webp"_s}, {u"png"_s, u"png"_s}, {u"tiff"_s, u"png"_s}};
    for (const auto& c : cases) {
        DragFixture f;
        f.defaults.set(u"dadevoviza.format"_s, c.setting);
        auto state = f.pasted();
        auto view = f.view(*state);
        QCoreApplication::processEvents();
        ASSERT_TRUE(view->generatedFallbackFile()) << c.setting;
        EXPECT_EQ(QFileInfo(*view->generatedFallbackFile()).suffix(), c.suffix) << c.setting;
    }
}

TEST(AnnotateDragHandleView, ABurstOfEditsRendersOnceAndANewFileReplacesTheOldFolder)
{
    DragFixture f;
    auto state = f.pasted();
    auto view = f.view(*state);
    QCoreApplication::processEvents();
    const QString first = view->generatedFallbackFile().value();

    state->setPadding(10);
    view->updateState();
    state->setPadding(20);
    view->updateState();
    EXPECT_EQ(state->dragToAppPreparationState(), Preparation::preparing);
    EXPECT_TRUE(QFile::exists(first));  // kept until the new one is written
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.fallbackFolders().size(), 1);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(view->generatedFallbackFile().value()));

    // A signature that quantises alike changes nothing.
    state->setPadding(20.00001);
    view->updateState();
    EXPECT_FALSE(view->hasScheduledPreparation());
    EXPECT_EQ(state->dragToAppPreparationState(), Preparation::ready);
}

TEST(AnnotateDragHandleView, ADragStartedBeforeThePreparationRendersAtOnce)
{
    DragFixture f;
    auto state = f.pasted();
    auto view = f.view(*state);
    ASSERT_TRUE(view->hasScheduledPreparation());
    f.dropAction = Qt::CopyAction;
    ASSERT_TRUE(view->beginDrag({1, 1}));
    EXPECT_FALSE(view->hasScheduledPreparation());
    ASSERT_EQ(f.droppedUrls.size(), 1);
    EXPECT_TRUE(QFile::exists(f.droppedUrls.first()));
}

TEST(AnnotateDragHandleView, ACancelledDragReportsFailureAndPreparesAgain)
{
    DragFixture f;
    auto state = f.pasted();
    auto view = f.view(*state);
    QCoreApplication::processEvents();
    f.dropAction = Qt::IgnoreAction;
    ASSERT_TRUE(view->beginDrag({1, 1}));
    EXPECT_FALSE(view->isDragging());
    EXPECT_TRUE(view->hasScheduledPreparation());
    ASSERT_EQ(f.posted.size(), 1);  // the end is posted one turn later
    EXPECT_EQ(f.posted[0].first, AnnotateNotification::dragStarted);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.posted.size(), 2);
    EXPECT_EQ(f.posted[1].first, AnnotateNotification::dragEnded);
    EXPECT_EQ(f.posted[1].second.value(u"success"_s), QVariant(false));
    EXPECT_EQ(f.printed, (QStringList{u"[AnnotateDrag] Session started (promise + file-url fallback)"_s,
                                      u"[AnnotateDrag] Drag ended — success=false, op=0"_s}));
}

TEST(AnnotateDragHandleView, AnAcceptedDragKeepsItsFileAfterTheEditorCloses)
{
    DragFixture f;
    auto state = f.pasted();
    auto view = f.view(*state);
    QCoreApplication::processEvents();
    f.dropAction = Qt::CopyAction;
    ASSERT_TRUE(view->beginDrag({1, 1}));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.posted.last().second.value(u"success"_s), QVariant(true));
    const QString file = f.droppedUrls.value(0);
    view.reset();
    EXPECT_TRUE(QFile::exists(file));

    // A plain close removes the editor's file.
    auto other = f.pasted();
    auto otherView = f.view(*other);
    QCoreApplication::processEvents();
    const QString otherFile = otherView->generatedFallbackFile().value();
    otherView.reset();
    EXPECT_FALSE(QFile::exists(otherFile));
}

// The drop is not over when exec returns: the window closes on the end, so the end waits until
// the platform lets the drag go.
TEST(AnnotateDragHandleView, AnAcceptedDropEndsOnlyOnceTheReceiverHasFinished)
{
    DragFixture f;
    auto state = f.pasted();
    auto view = f.view(*state);
    QCoreApplication::processEvents();
    f.dropAction = Qt::CopyAction;
    f.receiverStillReading = true;
    ASSERT_TRUE(view->beginDrag({1, 1}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->isDragging());
    ASSERT_EQ(f.posted.size(), 1);
    EXPECT_EQ(f.posted[0].first, AnnotateNotification::dragStarted);
    ASSERT_TRUE(f.heldDrag);

    delete f.heldDrag.data();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->isDragging());
    ASSERT_EQ(f.posted.size(), 2);
    EXPECT_EQ(f.posted[1].first, AnnotateNotification::dragEnded);
    EXPECT_EQ(f.posted[1].second.value(u"success"_s), QVariant(true));
    EXPECT_EQ(f.printed.last(), u"[AnnotateDrag] Drag ended — success=true, op=1"_s);
}

// A receiver may still read when the editor goes away some other way: the drag and its file stay.
TEST(AnnotateDragHandleView, AReceiverStillReadingGetsTheImageAfterTheEditorHasGone)
{
    DragFixture f;
    auto state = f.pasted();
    auto view = f.view(*state);
    QCoreApplication::processEvents();
    f.dropAction = Qt::CopyAction;
    f.receiverStillReading = true;
    ASSERT_TRUE(view->beginDrag({1, 1}));
    const QImage expected = AnnotateExporter::renderFinalImage(*state, f.logger).value().convertToFormat(QImage::Format_ARGB32);
    view.reset();
    QCoreApplication::processEvents();

    ASSERT_TRUE(f.heldDrag);
    const auto* mime = qobject_cast<const AnnotateDragMimeData*>(f.heldDrag->mimeData());
    ASSERT_TRUE(mime);
    EXPECT_EQ(decoded(f.heldDrag->mimeData()->data(mime->imageMimeType())), expected);
    EXPECT_EQ(f.heldDrag->mimeData()->urls(), QList<QUrl>{QUrl::fromLocalFile(f.droppedUrls.value(0))});
    delete f.heldDrag.data();
}

TEST(AnnotateDragHandleView, AFolderThatCannotBeWrittenLeavesTheDragUnavailableAndIsLogged)
{
    DragFixture f;
    QFile blocker(f.dir.filePath(u"Captures"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should go
    blocker.close();
    auto state = f.pasted();
    auto view = f.view(*state);
    QCoreApplication::processEvents();
    EXPECT_EQ(state->dragToAppPreparationState(), Preparation::unavailable);
    EXPECT_EQ(view->generatedFallbackFile(), std::nullopt);
    EXPECT_FALSE(view->beginDrag({1, 1}));
    EXPECT_TRUE(f.posted.isEmpty());
    EXPECT_TRUE(f.logger.lines().join(u'\n').contains(u"Annotate drag fallback export failed"_s));
}

TEST(AnnotateDragHandleView, APressCommitsTheTextBeingTypedBeforeTheDragTakesItsPicture)
{
    DragFixture f;
    auto state = f.pasted();
    const AnnotationItem text = textItem(u"draft"_s, QRectF(2, 2, 30, 12));
    state->setAnnotations({text});
    state->beginTextEditing(text.id(), true);
    auto view = f.view(*state);
    view->resize(160, 32);
    f.dropAction = Qt::CopyAction;
    QTest::mousePress(view.get(), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(view.get(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(f.droppedUrls.isEmpty());
    QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(state->editingTextAnnotationId(), std::nullopt);
    ASSERT_EQ(f.droppedUrls.size(), 1);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(5, 5));
}

TEST(AnnotateDragHandleView, NoImageMeansNothingToDrag)
{
    DragFixture f;
    auto state = f.empty(false);
    auto view = f.view(*state);
    EXPECT_EQ(state->dragToAppPreparationState(), Preparation::unavailable);
    EXPECT_FALSE(view->beginDrag({1, 1}));
}

TEST(AnnotateDragHandleView, TheSweepRemovesOnlyDragFoldersOfEarlierRuns)
{
    QTemporaryDir captures;
    QDir root(captures.filePath(u"AnnotateDrag"_s));
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    ASSERT_TRUE(root.mkpath(uuid));
    QFile file(root.filePath(uuid + u"/shot_annotated.png"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(root.mkpath(u"keep-me"_s));

    EXPECT_EQ(sweepAnnotateDragFolders(captures.path()), 1);
    EXPECT_EQ(root.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{u"keep-me"_s});
    EXPECT_EQ(sweepAnnotateDragFolders(captures.filePath(u"missing"_s)), 0);
}

TEST(AnnotateDragHandleView, TheFallbackRootLivesUnderCaptures)
{
    QProcessEnvironment env;
    env.insert(u"HOME"_s, u"/home/u"_s);
    env.insert(u"TMPDIR"_s, u"/tmp/x"_s);
    EXPECT_EQ(annotateDragFallbackRootDirectory(AppPaths(env)), u"/home/u/.local/share/Vuro Dezavovuru/Captures/AnnotateDrag"_s);
}
