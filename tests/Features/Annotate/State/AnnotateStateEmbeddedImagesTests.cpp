#include "Features/Annotate/State/AnnotateImageFileChooser.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Pixel counts without the memory: one bit a pixel.
QImage sparseImage(int w, int h)
{
    QImage image(w, h, QImage::Format_Mono);
    image.fill(0);
    return image;
}

QByteArray encodedAs(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<AnnotationItem> embeddedAnnotations(const AnnotateState& state)
{
    QList<AnnotationItem> found;
    for (const AnnotationItem& item : state.annotations())
        if (item.type.as<AnnotationType::EmbeddedImage>())
            found.append(item);
    return found;
}

QUuid assetOf(const AnnotationItem& item)
{
    return item.type.as<AnnotationType::EmbeddedImage>()->assetID;
}

qsizetype countOf(const QStringList& lines, QStringView text)
{
    return std::count_if(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(text); });
}

struct ScriptedChooser : AnnotateImageFileChooser {
    QList<QUrl> answer;
    QString askedFilter;
    QList<QUrl> chooseImageFiles(const QString& nameFilter) override
    {
        askedFilter = nameFilter;
        return answer;
    }
};

}  // namespace

TEST(AnnotateStateImport, IntoAnEmptyEditorTheFileBecomesTheBaseImage)
{
    AnnotateStateFixture f;
    const auto state = f.empty();
    EXPECT_TRUE(state->addImportedImage(AnnotateStateFixture::image(120, 80), QByteArray("bytes")));
    ASSERT_TRUE(state->hasImage());
    EXPECT_EQ(state->sourceImage()->deviceIndependentSize(), QSizeF(120, 80));
    EXPECT_TRUE(state->annotations().isEmpty());
    EXPECT_TRUE(state->embeddedImageAssets().isEmpty());
    EXPECT_TRUE(state->embeddedImageSourceData().isEmpty());
    EXPECT_FALSE(state->isCombineMode());
}

TEST(AnnotateStateImport, ASecondPictureIsAnEmbeddedImageUndoneInOneStep)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"second.png"_s);
    ASSERT_TRUE(AnnotateStateFixture::image(400, 300, 2.0, Qt::blue).save(path));

    AnnotateStateFixture f;
    const auto state = f.withImage(800, 600);
    state->setSelectedTool(AnnotationToolType::rectangle);
    ASSERT_TRUE(state->importImage(QUrl::fromLocalFile(path)));

    const auto embedded = embeddedAnnotations(*state);
    ASSERT_EQ(embedded.size(), 1);
    const AnnotationItem& item = embedded.first();
    const QUuid assetId = assetOf(item);
    EXPECT_NE(item.id(), assetId);
    // Scaled to the base image's height, right of it.
    EXPECT_EQ(item.bounds, QRectF(800, 0, 800, 600));
    EXPECT_EQ(item.properties.strokeColor.alpha(), 0);
    EXPECT_EQ(item.properties.fillColor.alpha(), 0);
    EXPECT_EQ(item.properties.strokeWidth, 1);
    EXPECT_EQ(state->selectedAnnotationId(), item.id());
    EXPECT_EQ(state->selectedTool(), AnnotationToolType::selection);
    EXPECT_TRUE(state->isCombineMode());
    EXPECT_TRUE(state->hasUnsavedChanges());
    EXPECT_EQ(state->freeCombineBoundsByAnnotationID().at(item.id()), item.bounds);
    ASSERT_TRUE(state->embeddedImage(assetId));
    EXPECT_EQ(state->embeddedImage(assetId)->size(), QSize(800, 600));
    // The file's own bytes are kept and are what a session stores.
    EXPECT_EQ(state->embeddedImageSourceData().value(assetId), fileBytes(path));
    EXPECT_EQ(state->embeddedImageAssetsSnapshotData().at(assetId), fileBytes(path));

    // A third picture lands right of the second.
    ASSERT_TRUE(state->addImportedImage(AnnotateStateFixture::image(100, 100), std::nullopt));
    EXPECT_EQ(embeddedAnnotations(*state).last().bounds, QRectF(1600, 0, 600, 600));

    state->undo();
    state->undo();
    EXPECT_TRUE(state->annotations().isEmpty());
    EXPECT_TRUE(state->embeddedImageAssets().isEmpty());
    EXPECT_TRUE(state->embeddedImageSourceData().isEmpty());
    EXPECT_TRUE(state->isCombineMode()) << "undo leaves combine mode on";
}

TEST(AnnotateStateImport, APictureWithoutSizeIsIgnored)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    EXPECT_FALSE(state->addImportedImage(QImage(), QByteArray("x")));
    EXPECT_TRUE(state->annotations().isEmpty());
    EXPECT_FALSE(state->canUndo());
    EXPECT_FALSE(state->hasUnsavedChanges());
    EXPECT_FALSE(state->isCombineMode());
}

TEST(AnnotateStateImport, WebPIsAcceptedFromFilesTheChooserAndPastedBytes)
{
    QTemporaryDir dir;
    const QImage picture = AnnotateStateFixture::image(30, 20, 1.0, Qt::green);
    const QString webp = dir.filePath(u"a.webp"_s);
    ASSERT_TRUE(picture.save(webp, "WEBP"));
    const QString png = dir.filePath(u"b.PNG"_s);
    ASSERT_TRUE(picture.save(png, "PNG"));
    const QString bmp = dir.filePath(u"c.bmp"_s);
    ASSERT_TRUE(picture.save(bmp, "BMP"));

    AnnotateStateFixture f;
    const auto state = f.withImage();
    ScriptedChooser chooser;
    chooser.answer = {QUrl::fromLocalFile(webp), QUrl::fromLocalFile(bmp), QUrl::fromLocalFile(png),
                      QUrl(u"https://example.com/x.png"_s)};
    EXPECT_EQ(state->addImagesFromChooser(chooser), 2) << "the bmp and the remote address are not taken";
    EXPECT_TRUE(chooser.askedFilter.contains(u"*.webp"_s));
    EXPECT_TRUE(chooser.askedFilter.contains(u"*.png"_s));
    EXPECT_EQ(embeddedAnnotations(*state).size(), 2);
    EXPECT_EQ(state->embeddedImageSourceData().value(assetOf(embeddedAnnotations(*state).first())), fileBytes(webp));

    const QByteArray pasted = encodedAs(picture, "WEBP");
    EXPECT_TRUE(state->addPastedImageData(pasted));
    EXPECT_EQ(state->embeddedImageSourceData().value(assetOf(embeddedAnnotations(*state).last())), pasted);
    EXPECT_FALSE(state->addPastedImageData(QByteArray("not an image")));
    EXPECT_EQ(embeddedAnnotations(*state).size(), 3);
}

TEST(AnnotateStateImport, BudgetWarningLimits)
{
    const struct {
        const char* name;
        int layers;
        QSize size;
        bool warns;
    } cases[] = {
        {"eight layers at exactly forty million pixels", 8, QSize(2500, 2000), false},
        {"a ninth small layer", 9, QSize(10, 10), true},
        {"one layer over forty million pixels", 1, QSize(6401, 6250), true},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage();
        for (int i = 0; i < c.layers; ++i)
            ASSERT_TRUE(state->addImportedImage(sparseImage(c.size.width(), c.size.height()), std::nullopt));
        EXPECT_EQ(state->importWarningMessage().has_value(), c.warns) << c.name;
        EXPECT_EQ(state->lastImportWarningSignature().has_value(), c.warns) << c.name;
    }
}

TEST(AnnotateStateImport, BudgetWarningMessageAndOneShotSignature)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(state->addImportedImage(sparseImage(2500, 2000), std::nullopt));
    ASSERT_FALSE(state->importWarningMessage());
    ASSERT_TRUE(state->addImportedImage(sparseImage(3085, 4000), std::nullopt));  // 12,340,000 pixels
    ASSERT_TRUE(state->importWarningMessage());
    EXPECT_EQ(*state->importWarningMessage(),
              u"Performance warning: imported layers 9, total ~52.3MP. Canvas may be less smooth."_s);
    EXPECT_EQ(state->lastImportWarningSignature(), u"9-52340000"_s);

    // The view consumes the message; recomputing with the same layers and pixels stays quiet.
    state->setImportWarningMessage(std::nullopt);
    const AnnotationItem extra = rectangleItem(QRectF(1, 1, 5, 5));
    auto annotations = state->annotations();
    annotations.append(extra);
    state->setAnnotations(annotations);
    state->setSelectedAnnotationIds({extra.id()});
    state->deleteSelectedAnnotation();
    EXPECT_FALSE(state->importWarningMessage());
    EXPECT_EQ(countOf(f.logger.lines(), u"Imported image budget warning"), 1);

    // A further import changes the signature and warns again.
    ASSERT_TRUE(state->addImportedImage(sparseImage(10, 10), std::nullopt));
    EXPECT_TRUE(state->importWarningMessage());
    EXPECT_EQ(state->lastImportWarningSignature(), u"10-52340100"_s);
    EXPECT_EQ(countOf(f.logger.lines(), u"Imported image budget warning"), 2);

    // Back inside the budget the warning clears and is armed again.
    while (state->canUndo() && embeddedAnnotations(*state).size() > 8)
        state->undo();
    EXPECT_FALSE(state->importWarningMessage());
    EXPECT_FALSE(state->lastImportWarningSignature());
}

TEST(AnnotateStateImport, SnapshotDataEncodesAPictureWithoutBytesOnce)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    const QImage picture = AnnotateStateFixture::image(16, 12, 2.0, Qt::magenta);
    ASSERT_TRUE(state->addImportedImage(picture, std::nullopt));
    const QUuid assetId = assetOf(embeddedAnnotations(*state).first());
    EXPECT_FALSE(state->embeddedImageSnapshotCacheData().contains(assetId));

    const auto first = state->embeddedImageAssetsSnapshotData();
    ASSERT_EQ(first.size(), 1u);
    const QByteArray bytes = first.at(assetId);
    EXPECT_TRUE(bytes.startsWith("II*") || bytes.startsWith("MM")) << "a TIFF encoding";
    EXPECT_EQ(QImage::fromData(bytes).convertToFormat(picture.format()), picture);
    EXPECT_EQ(state->embeddedImageSnapshotCacheData().value(assetId), bytes);
    EXPECT_EQ(state->embeddedImageAssetsSnapshotData().at(assetId), bytes);
    EXPECT_NE(countOf(f.logger.lines(), u"Embedded image snapshot serialized"), 0);

    // Reopened, the encoded picture keeps its point size.
    const auto reopened = f.withImage();
    reopened->restoreEmbeddedImageAssets(first);
    ASSERT_TRUE(reopened->embeddedImage(assetId));
    EXPECT_EQ(reopened->embeddedImage(assetId)->deviceIndependentSize(), QSizeF(16, 12));
}

TEST(AnnotateStateImport, RestoringAssetsKeepsOnlyCanonicalUsedIds)
{
    const QByteArray png = encodedAs(AnnotateStateFixture::image(8, 8), "PNG");
    const QUuid kept = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    const QUuid broken = QUuid::createUuid();
    const std::map<QUuid, QByteArray> saved{{kept, png}, {other, png}, {broken, QByteArray("garbage")}, {QUuid(), png}};

    // Before the annotations are assigned every restored asset stays, except a null id.
    AnnotateStateFixture f;
    const auto fresh = f.withImage();
    fresh->restoreEmbeddedImageAssets(saved);
    EXPECT_EQ(fresh->embeddedImageAssets().size(), 2);
    EXPECT_EQ(fresh->embeddedImageSourceData().size(), 3) << "bytes that do not decode are kept";
    EXPECT_FALSE(fresh->embeddedImageSourceData().contains(QUuid()));
    fresh->setAnnotations({embeddedItem(kept, QRectF(0, 0, 8, 8)), embeddedItem(broken, QRectF(10, 0, 8, 8))});
    const auto written = fresh->embeddedImageAssetsSnapshotData();
    EXPECT_EQ(written.size(), 2u);
    EXPECT_EQ(written.at(broken), QByteArray("garbage")) << "undecodable bytes are written again";
    EXPECT_FALSE(fresh->embeddedImageSourceData().contains(other));

    // With annotations present, only the ids they name stay.
    const auto named = f.withImage();
    named->setAnnotations({embeddedItem(kept, QRectF(0, 0, 8, 8))});
    named->restoreEmbeddedImageAssets(saved);
    EXPECT_EQ(named->embeddedImageAssets().keys(), QList<QUuid>{kept});
    EXPECT_EQ(named->embeddedImageSourceData().keys(), QList<QUuid>{kept});

    // A null asset id never becomes a session file.
    const auto unnamed = f.withImage();
    unnamed->setAnnotations({embeddedItem(QUuid(), QRectF(0, 0, 8, 8)), embeddedItem(kept, QRectF(10, 0, 8, 8))});
    unnamed->setEmbeddedImageSourceData({{QUuid(), png}, {kept, png}});
    const auto stored = unnamed->embeddedImageAssetsSnapshotData();
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.count(QUuid()), 0u);
}

TEST(AnnotateStateImport, BitmapsAreMadeOnceAndMissingAssetsGiveNone)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    ASSERT_TRUE(state->addImportedImage(AnnotateStateFixture::image(20, 20), std::nullopt));
    const QUuid assetId = assetOf(embeddedAnnotations(*state).first());
    EXPECT_FALSE(state->embeddedImageCGImageCache().contains(assetId));
    const auto bitmap = state->embeddedCGImage(assetId);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(state->embeddedImageCGImageCache().value(assetId).cacheKey(), bitmap->cacheKey());
    EXPECT_EQ(state->embeddedCGImage(assetId)->cacheKey(), bitmap->cacheKey());
    EXPECT_FALSE(state->embeddedCGImage(QUuid::createUuid()));
    EXPECT_FALSE(state->embeddedImage(QUuid::createUuid()));
}
