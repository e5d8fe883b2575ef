#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QPointF moveOf(const AnnotationItem& from, const AnnotationItem& to)
{
    return to.bounds.topLeft() - from.bounds.topLeft();
}

// A state over an 800 × 600 image with one rectangle, selected.
struct ClipboardFixture {
    AnnotateStateFixture f;
    std::unique_ptr<AnnotateState> state = f.withImage(800, 600);
    AnnotationItem original = rectangleItem(QRectF(100, 100, 50, 40));

    explicit ClipboardFixture(std::optional<AnnotationItem> item = std::nullopt)
    {
        if (item)
            original = *item;
        state->setAnnotations({original});
        state->setSelectedAnnotationIds({original.id()});
    }
    const AnnotationItem& last() const { return state->annotations().last(); }
};

}  // namespace

TEST(AnnotateStateClipboard, PastesStepAwayAndANewCopyStartsAgain)
{
    ClipboardFixture c;
    ASSERT_TRUE(c.state->copySelectedAnnotations());
    for (const int n : {1, 2, 3}) {
        ASSERT_TRUE(c.state->pasteAnnotationsFromClipboard());
        EXPECT_EQ(moveOf(c.original, c.last()), QPointF(10 * n, -10 * n)) << "paste " << n;
        EXPECT_NE(c.last().id(), c.original.id());
        EXPECT_EQ(c.state->annotationPasteCount(), n);
    }
    c.state->setSelectedAnnotationIds({c.original.id()});
    ASSERT_TRUE(c.state->copySelectedAnnotations());
    EXPECT_EQ(c.state->annotationPasteCount(), 0);
    ASSERT_TRUE(c.state->pasteAnnotationsFromClipboard());
    EXPECT_EQ(moveOf(c.original, c.last()), QPointF(10, -10));
    EXPECT_EQ(c.state->annotations().size(), 5);
}

TEST(AnnotateStateClipboard, FirstPasteCentresOnThePointer)
{
    ClipboardFixture c;
    ASSERT_TRUE(c.state->copySelectedAnnotations());
    c.state->updateCanvasMouseLocation(QPointF(500, 300));
    ASSERT_TRUE(c.state->pasteAnnotationsFromClipboard());
    EXPECT_EQ(c.last().selectionBounds().center(), QPointF(500, 300));
    ASSERT_TRUE(c.state->pasteAnnotationsFromClipboard());
    EXPECT_EQ(c.last().selectionBounds().center(), QPointF(510, 290));
}

TEST(AnnotateStateClipboard, PastesAreKeptOnTheCanvas)
{
    const struct {
        const char* name;
        QRectF bounds;
        QPointF pointer;
        std::optional<QRectF> crop;
        // Expected edge checks on the clone's selection bounds.
        std::function<void(const QRectF& original, const QRectF& clone, const QRectF& container)> check;
    } cases[] = {
        {"past the right edge ends at the image's right edge", QRectF(100, 100, 50, 40), QPointF(790, 300), std::nullopt,
         [](const QRectF&, const QRectF& clone, const QRectF& container) {
             EXPECT_DOUBLE_EQ(clone.right(), container.right());
             EXPECT_DOUBLE_EQ(clone.center().y(), 300);
         }},
        {"a group wider than the image keeps its horizontal position", QRectF(-50, 100, 900, 40), QPointF(500, 300),
         std::nullopt,
         [](const QRectF& original, const QRectF& clone, const QRectF&) {
             EXPECT_DOUBLE_EQ(clone.left(), original.left());
             EXPECT_DOUBLE_EQ(clone.center().y(), 300);
         }},
        {"with a crop the clone stays inside the crop", QRectF(100, 100, 50, 40), QPointF(780, 590),
         QRectF(200, 150, 300, 200),
         [](const QRectF&, const QRectF& clone, const QRectF& container) {
             EXPECT_DOUBLE_EQ(clone.right(), container.right());
             EXPECT_DOUBLE_EQ(clone.bottom(), container.bottom());  // the top edge in y-up terms
         }},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        ClipboardFixture c(rectangleItem(t.bounds));
        if (t.crop)
            c.state->setCropRect(*t.crop);
        ASSERT_TRUE(c.state->copySelectedAnnotations());
        c.state->updateCanvasMouseLocation(t.pointer);
        ASSERT_TRUE(c.state->pasteAnnotationsFromClipboard());
        t.check(c.original.selectionBounds(), c.last().selectionBounds(), t.crop.value_or(QRectF(0, 0, 800, 600)));
    }
}

TEST(AnnotateStateClipboard, DuplicateAtTheRightAndBottomEdgesLandsOnTheOriginal)
{
    ClipboardFixture probe;
    const QRectF frame = probe.original.selectionBounds();
    const double inset = probe.original.bounds.left() - frame.left();
    // The selection frame touches x = 800 and y = 0.
    ClipboardFixture c(rectangleItem(QRectF(800 - 50 - inset, inset, 50, 40)));
    ASSERT_DOUBLE_EQ(c.original.selectionBounds().right(), 800);
    ASSERT_DOUBLE_EQ(c.original.selectionBounds().top(), 0);
    c.state->updateCanvasMouseLocation(QPointF(10, 10));  // not used by duplicate
    ASSERT_TRUE(c.state->duplicateSelectedAnnotations());
    EXPECT_EQ(c.last().bounds, c.original.bounds);
    EXPECT_NE(c.last().id(), c.original.id());
    EXPECT_FALSE(c.state->annotationClipboardPayload()) << "duplicate leaves the clipboard alone";

    ClipboardFixture room;
    ASSERT_TRUE(room.state->duplicateSelectedAnnotations());
    EXPECT_EQ(moveOf(room.original, room.last()), QPointF(10, -10));
}

TEST(AnnotateStateClipboard, EmbeddedImagesAreClonedWithNewAssetsAndTheirOwnBytes)
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        AnnotateStateFixture::image(20, 10, 1.0, Qt::blue).save(&buffer, "PNG");
    }
    ClipboardFixture c;
    ASSERT_TRUE(c.state->addImportedImage(QImage::fromData(png), png));
    const AnnotationItem picture = c.last();
    const QUuid assetId = picture.type.as<AnnotationType::EmbeddedImage>()->assetID;
    const AnnotationItem text = textItem(u"hello"_s, QRectF(50, 50, 80, 20));
    auto annotations = c.state->annotations();
    annotations.append(text);
    c.state->setAnnotations(annotations);
    c.state->setSelectedAnnotationIds({picture.id(), text.id()});
    ASSERT_TRUE(c.state->copySelectedAnnotations());
    c.state->deleteSelectedAnnotation();
    ASSERT_EQ(c.state->annotations().size(), 1);
    EXPECT_FALSE(c.state->embeddedImageAssets().contains(assetId));

    ASSERT_TRUE(c.state->pasteAnnotationsFromClipboard());
    ASSERT_EQ(c.state->annotations().size(), 3);
    const AnnotationItem pastedPicture = c.state->annotations().at(1);
    const AnnotationItem pastedText = c.state->annotations().at(2);
    EXPECT_NE(pastedPicture.id(), picture.id());
    EXPECT_NE(pastedText.id(), text.id());
    ASSERT_TRUE(pastedText.type.as<AnnotationType::Text>());
    EXPECT_EQ(pastedText.type.as<AnnotationType::Text>()->text, u"hello"_s);
    const auto* embedded = pastedPicture.type.as<AnnotationType::EmbeddedImage>();
    ASSERT_TRUE(embedded);
    EXPECT_NE(embedded->assetID, assetId);
    EXPECT_EQ(c.state->embeddedImageSourceData().value(embedded->assetID), png);
    EXPECT_EQ(c.state->embeddedImageSnapshotCacheData().value(embedded->assetID), png);
    ASSERT_TRUE(c.state->embeddedImage(embedded->assetID));
    EXPECT_EQ(c.state->embeddedImage(embedded->assetID)->size(), QSize(20, 10));

    // A second paste has an asset of its own again.
    ASSERT_TRUE(c.state->pasteAnnotationsFromClipboard());
    const auto* again = c.state->annotations().at(3).type.as<AnnotationType::EmbeddedImage>();
    ASSERT_TRUE(again);
    EXPECT_NE(again->assetID, embedded->assetID);
    EXPECT_EQ(c.state->embeddedImageAssets().size(), 2);
}

TEST(AnnotateStateClipboard, APictureWithoutBytesIsCopiedAsAnEncoding)
{
    ClipboardFixture c;
    const QImage picture = AnnotateStateFixture::image(12, 12, 1.0, Qt::red);
    ASSERT_TRUE(c.state->addImportedImage(picture, std::nullopt));
    ASSERT_TRUE(c.state->duplicateSelectedAnnotations());
    const auto* clone = c.last().type.as<AnnotationType::EmbeddedImage>();
    ASSERT_TRUE(clone);
    ASSERT_TRUE(c.state->embeddedImage(clone->assetID));
    EXPECT_EQ(c.state->embeddedImage(clone->assetID)->convertToFormat(picture.format()), picture);
    EXPECT_FALSE(c.state->embeddedImageSourceData().value(clone->assetID).isEmpty());
}

TEST(AnnotateStateClipboard, RefusalsChangeNothing)
{
    {
        ClipboardFixture c;
        EXPECT_FALSE(c.state->pasteAnnotationsFromClipboard()) << "never copied";
        EXPECT_FALSE(c.state->canUndo());
        c.state->setSelectedAnnotationIds({});
        EXPECT_FALSE(c.state->copySelectedAnnotations());
        EXPECT_FALSE(c.state->duplicateSelectedAnnotations());
        EXPECT_EQ(c.state->annotations().size(), 1);
    }
    {
        // While a text is edited copy is refused and the earlier payload stays.
        ClipboardFixture c;
        ASSERT_TRUE(c.state->copySelectedAnnotations());
        const AnnotationItem text = textItem(u"t"_s, QRectF(300, 300, 40, 20));
        auto annotations = c.state->annotations();
        annotations.append(text);
        c.state->setAnnotations(annotations);
        c.state->setSelectedAnnotationIds({text.id()});
        c.state->setEditingTextAnnotationId(text.id());
        EXPECT_FALSE(c.state->copySelectedAnnotations());
        EXPECT_FALSE(c.state->pasteAnnotationsFromClipboard());
        EXPECT_FALSE(c.state->duplicateSelectedAnnotations());
        c.state->setEditingTextAnnotationId(std::nullopt);
        ASSERT_TRUE(c.state->pasteAnnotationsFromClipboard());
        EXPECT_TRUE(c.last().type.as<AnnotationType::Rectangle>());
    }
    {
        // An embedded image whose picture and bytes are gone is left out; the rest is pasted.
        ClipboardFixture c;
        const AnnotationItem orphan = embeddedItem(QUuid::createUuid(), QRectF(10, 10, 20, 20));
        c.state->setAnnotations({c.original, orphan});
        c.state->setSelectedAnnotationIds({c.original.id(), orphan.id()});
        ASSERT_TRUE(c.state->duplicateSelectedAnnotations());
        EXPECT_EQ(c.state->annotations().size(), 3);
        EXPECT_TRUE(c.last().type.as<AnnotationType::Rectangle>());
    }
}

TEST(AnnotateStateClipboard, PasteSelectsTheClonesAndUndoesInOneStep)
{
    AnnotateStateFixture f;
    const auto state = f.withImage(800, 600);
    const AnnotationItem counter = counterItem(3, QPointF(100, 100));
    const AnnotationItem rect = rectangleItem(QRectF(200, 200, 30, 30));
    state->setAnnotations({counter, rect});
    state->setAutoSizingTextAnnotationIDs({counter.id()});
    state->setSelectedAnnotationIds({counter.id(), rect.id()});
    ASSERT_TRUE(state->copySelectedAnnotations());
    EXPECT_FALSE(state->hasUnsavedChanges()) << "copying marks nothing";
    state->setSelectedTool(AnnotationToolType::arrow);

    ASSERT_TRUE(state->pasteAnnotationsFromClipboard());
    ASSERT_EQ(state->annotations().size(), 4);
    const AnnotationItem pastedCounter = state->annotations().at(2);
    ASSERT_TRUE(pastedCounter.type.as<AnnotationType::Counter>());
    EXPECT_EQ(pastedCounter.type.as<AnnotationType::Counter>()->value, 3) << "nothing is renumbered";
    EXPECT_TRUE(state->autoSizingTextAnnotationIDs().contains(pastedCounter.id()));
    EXPECT_EQ(state->selectedTool(), AnnotationToolType::selection);
    EXPECT_EQ(state->selectedAnnotationIds(), (AnnotateState::IdSet{pastedCounter.id(), state->annotations().at(3).id()}));
    EXPECT_TRUE(state->hasUnsavedChanges());

    state->undo();
    EXPECT_EQ(state->annotations().size(), 2);
    EXPECT_EQ(state->annotations().at(0).id(), counter.id());
}
