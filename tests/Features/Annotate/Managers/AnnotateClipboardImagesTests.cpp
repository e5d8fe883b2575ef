#include "Features/Annotate/Managers/AnnotateEditorOutputsFixture.h"
#include "support/DeclaredSizePng.h"
#include "support/UnansweredClipboard.h"

#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Combine.h"
#include "Shared/Localization/Texts/Common.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct AnnotateClipboardImagesTest : AnnotateEditorOutputsTest {
    // A paste, waited for: whether an image was imported.
    bool paste(bool beepOnFailure)
    {
        std::optional<bool> imported;
        outputs->clipboardImages().performPasteImage(beepOnFailure, [&](bool result) { imported = result; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return imported.has_value(); }));
        return imported.value_or(false);
    }
};

QImage picture(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

std::unique_ptr<QMimeData> mime(std::initializer_list<std::pair<QString, QByteArray>> formats)
{
    auto data = std::make_unique<QMimeData>();
    for (const auto& [type, bytes] : formats)
        data->setData(type, bytes);
    return data;
}

QString kind(const PasteboardImageCandidate& candidate)
{
    if (const auto* file = std::get_if<PasteboardImageCandidate::File>(&candidate.value))
        return u"file:"_s + QFileInfo(file->url.toLocalFile()).fileName();
    if (const auto* data = std::get_if<PasteboardImageCandidate::Data>(&candidate.value))
        return u"data:"_s + data->mimeType;
    return u"image"_s;
}

// Every candidate of `contents`, in the order the walk hands them over.
QStringList kinds(const QMimeData* contents)
{
    QtClipboardReader reader([contents] { return contents; });
    QObject context;
    QStringList result;
    bool finished = false;
    AnnotateClipboardImages::walkPasteboardImageCandidates(
        reader, &context,
        [&](const PasteboardImageCandidate& candidate) {
            result.append(kind(candidate));
            return false;
        },
        [&](PasteboardImageWalkResult) { finished = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }));
    return result;
}

// Runs the reads already asked for (each answers on a later turn, and may ask for the next).
void runPendingReads()
{
    for (int turn = 0; turn < 50; ++turn)
        QCoreApplication::processEvents();
}


}  // namespace

TEST_F(AnnotateClipboardImagesTest, CandidatesInTheOrderTried)
{
    const QString png = writeImageFile(u"a.png"_s);
    const QString webp = writeImageFile(u"b.webp"_s, "webp");
    const QByteArray pngBytes = encoded(picture(4, 4, Qt::red), "png");
    const QByteArray webpBytes = encoded(picture(4, 4, Qt::red), "webp");
    const QByteArray uri = QUrl::fromLocalFile(png).toEncoded();

    struct Case { const char* name; std::unique_ptr<QMimeData> contents; QStringList expected; };
    Case cases[] = {
        {"file and PNG data", mime({{u"text/uri-list"_s, uri + "\r\n"}, {u"image/png"_s, pngBytes}}), {u"file:a.png"_s, u"data:image/png"_s}},
        {"the raw types in their order", mime({{u"image/webp"_s, webpBytes}, {u"image/png"_s, pngBytes}}),
         {u"data:image/png"_s, u"data:image/webp"_s}},
        {"a WebP file only", mime({{u"text/uri-list"_s, QUrl::fromLocalFile(webp).toEncoded()}}), {}},
        {"raw WebP data", mime({{u"image/webp"_s, webpBytes}}), {u"data:image/webp"_s}},
        {"a plain path", mime({{u"text/uri-list"_s, png.toUtf8()}}), {u"file:a.png"_s}},
        {"data that is no image", mime({{u"image/png"_s, "not a png"}}), {}},
        {"nothing", mime({{u"text/plain"_s, "hello"}}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kinds(c.contents.get()), c.expected) << c.name;
    EXPECT_TRUE(kinds(nullptr).isEmpty());

    // No image in the entry itself: its accepted files, then an image of another type.
    const QString second = writeImageFile(u"c.png"_s);
    const QByteArray twoFiles = QUrl::fromLocalFile(webp).toEncoded() + "\r\n" + QUrl::fromLocalFile(second).toEncoded();
    const QByteArray jpegBytes = encoded(picture(5, 5, Qt::green), "jpeg");
    EXPECT_EQ(kinds(mime({{u"text/uri-list"_s, twoFiles}, {u"image/jpg"_s, jpegBytes}}).get()),
              (QStringList{u"file:c.png"_s, u"image"_s}));
    // The program's own image, offered as PNG the way Qt offers it to other programs.
    auto withImage = std::make_unique<QMimeData>();
    withImage->setImageData(picture(5, 5, Qt::green));
    EXPECT_EQ(kinds(withImage.get()), QStringList{u"data:image/png"_s});
}

// The file is loaded first; when it has gone, the PNG data is pasted. Into an empty editor the
// pasted image becomes the base image, into one with an image it goes on the canvas. The
// clipboard's file is only read.
TEST_F(AnnotateClipboardImagesTest, PasteTakesTheFirstUsableCandidate)
{
    const QString file = writeImageFile(u"clip.png"_s);
    const QByteArray fileBytes = bytes(file);
    clipboard = mime({{u"text/uri-list"_s, QUrl::fromLocalFile(file).toEncoded()},
                      {u"image/png"_s, encoded(picture(6, 6, Qt::red), "png")}});
    state = std::make_unique<AnnotateState>(stateFixture.dependencies(), false);
    outputs = std::make_unique<AnnotateEditorOutputs>(context());

    EXPECT_TRUE(paste(true));
    EXPECT_EQ(state->sourcePath(), file);
    EXPECT_EQ(bytes(file), fileBytes);

    QFile::remove(file);
    EXPECT_TRUE(paste(true));
    EXPECT_EQ(state->annotations().size(), 1);  // the data, as an image on the canvas
    EXPECT_EQ(beeps, 0);

    clipboard = mime({{u"text/plain"_s, "hello"}});
    EXPECT_FALSE(paste(true));
    EXPECT_FALSE(paste(false));
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(shownErrors.isEmpty());
}

// A clipboard whose owner does not answer: the paste the user asked for says so instead of
// beeping; the offer of an editor opened by hand only logs it. Nothing is imported.
TEST_F(AnnotateClipboardImagesTest, AnUnansweredClipboardIsReportedNotBeeped)
{
    UnansweredClipboard unanswered;
    clipboardInUse = &unanswered;
    state = std::make_unique<AnnotateState>(stateFixture.dependencies(), false);
    outputs = std::make_unique<AnnotateEditorOutputs>(context());

    EXPECT_FALSE(paste(true));
    EXPECT_EQ(shownErrors, QStringList{L10n::Common::clipboardOwnerDidNotAnswer()});
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(unanswered.requests, 1);  // nothing more is asked of an owner that did not answer

    for (const QString& behaviour : {u"ask"_s, u"loadAutomatically"_s}) {
        defaults.set(QString::fromLatin1(AnnotateClipboardImages::behaviorKey), behaviour);
        outputs->clipboardImages().handleManualOpenClipboardImageBehavior();
        runPendingReads();
        runPendingReads();
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << behaviour.toStdString();
    }
    EXPECT_EQ(shownErrors.size(), 1);
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(state->hasImage());
    EXPECT_TRUE(stateFixture.logger.lines().join(u'\n').contains(u"Clipboard image not read"_s));
}

// A picture over what the editor opens, as data or as a file, is not pasted: the paste the user
// asked for says why, with its size and the limit opening a file has too (200 megapixels; also for
// a picture the decoder would take, of 224), instead of a beep; a paste nobody asked for only logs
// it. A usable picture beside it is still taken.
TEST_F(AnnotateClipboardImagesTest, APictureTooLargeToOpenIsReportedWithItsSize)
{
    for (const QSize size : {QSize(20000, 20000), QSize(16000, 14000)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << " x " << size.height());
        const QByteArray huge = declaredSizePng(size.width(), size.height());
        const QString hugeFile = path(u"huge.png"_s);
        {
            QFile file(hugeFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(huge);
        }
        const QString expected = L10n::AnnotateUI::clipboardPictureTooLarge(size, AnnotateImageLoading::maxOpenedPixels);
        EXPECT_TRUE(expected.contains(u"200"_s)) << expected.toStdString();
        const struct {
            const char* name;
            QString format;
            QByteArray bytes;
        } cases[] = {
            {"data", u"image/png"_s, huge},
            {"file", u"text/uri-list"_s, QUrl::fromLocalFile(hugeFile).toEncoded()},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            shownErrors.clear();
            beeps = 0;
            clipboard = mime({{c.format, c.bytes}});
            state = std::make_unique<AnnotateState>(stateFixture.dependencies(), false);
            outputs = std::make_unique<AnnotateEditorOutputs>(context());
            EXPECT_FALSE(paste(true));
            EXPECT_EQ(shownErrors, QStringList{expected});
            EXPECT_FALSE(paste(false));
            EXPECT_EQ(shownErrors.size(), 1);
            EXPECT_EQ(beeps, 0);
            EXPECT_FALSE(state->hasImage());
        }
        EXPECT_TRUE(stateFixture.logger.lines().join(u'\n').contains(u"Clipboard image too large to paste"_s));

        shownErrors.clear();
        clipboard = mime({{u"image/png"_s, huge}, {u"image/bmp"_s, encoded(picture(6, 6, Qt::red), "bmp")}});
        EXPECT_TRUE(paste(true));
        EXPECT_TRUE(state->hasImage());
        EXPECT_TRUE(shownErrors.isEmpty());
    }
}

// "annotate.clipboardImageOpenBehavior" for an editor opened empty by hand.
TEST_F(AnnotateClipboardImagesTest, ManualOpenFollowsTheStoredBehaviour)
{
    const QByteArray png = encoded(picture(6, 6, Qt::red), "png");
    const struct {
        std::optional<QString> stored;
        bool clipboardHasImage;
        std::optional<AnnotateAlertAnswer> answer;
        int prompts;
        bool loaded;
        std::optional<QString> storedAfter;
    } cases[] = {
        {std::nullopt, true, AnnotateAlertAnswer{.button = 0, .suppressed = false}, 1, true, std::nullopt},
        {u"other"_s, true, AnnotateAlertAnswer{.button = 0, .suppressed = true}, 1, true, u"loadAutomatically"_s},
        {u"ask"_s, true, AnnotateAlertAnswer{.button = 1, .suppressed = true}, 1, false, u"doNothing"_s},
        {u"ask"_s, true, AnnotateAlertAnswer{.button = std::nullopt}, 1, false, u"ask"_s},
        {u"ask"_s, false, std::nullopt, 0, false, u"ask"_s},
        {u"loadAutomatically"_s, true, std::nullopt, 0, true, u"loadAutomatically"_s},
        {u"loadAutomatically"_s, false, std::nullopt, 0, false, u"loadAutomatically"_s},
        {u"doNothing"_s, true, std::nullopt, 0, false, u"doNothing"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or(u"(absent)"_s).toStdString() + (c.clipboardHasImage ? " with image" : " empty"));
        defaults.remove(QString::fromLatin1(AnnotateClipboardImages::behaviorKey));
        if (c.stored)
            defaults.set(QString::fromLatin1(AnnotateClipboardImages::behaviorKey), *c.stored);
        dialogs.alerts.clear();
        dialogs.alertAnswers.clear();
        if (c.answer)
            dialogs.alertAnswers.push_back(*c.answer);
        beeps = 0;
        clipboard = c.clipboardHasImage ? mime({{u"image/png"_s, png}}) : mime({});
        state = std::make_unique<AnnotateState>(stateFixture.dependencies(), false);
        outputs = std::make_unique<AnnotateEditorOutputs>(context());

        outputs->clipboardImages().handleManualOpenClipboardImageBehavior();
        runPendingReads();

        EXPECT_EQ(dialogs.alerts.size(), c.prompts);
        if (c.prompts) {
            EXPECT_EQ(dialogs.alerts[0].message, L10n::AnnotateUI::clipboardImagePromptTitle());
            EXPECT_EQ(dialogs.alerts[0].suppressionText, L10n::AnnotateUI::dontAskAgain());
        }
        EXPECT_EQ(state->hasImage(), c.loaded);
        EXPECT_EQ(defaults.string(QString::fromLatin1(AnnotateClipboardImages::behaviorKey)), c.storedAfter);
        EXPECT_EQ(beeps, 0);
    }
}

// Chosen files are imported in order (the first becomes the base image); unreadable ones are skipped.
TEST_F(AnnotateClipboardImagesTest, AddImagesImportsTheChosenFilesInOrder)
{
    const QString first = writeImageFile(u"one.png"_s);
    const QString broken = path(u"broken.png"_s);
    QFile(broken).open(QIODevice::WriteOnly);
    const QString second = writeImageFile(u"two.jpg"_s, "jpeg");
    dialogs.openPanelAnswer = {first, broken, second};
    state = std::make_unique<AnnotateState>(stateFixture.dependencies(), false);
    outputs = std::make_unique<AnnotateEditorOutputs>(context());

    outputs->clipboardImages().performAddImages();

    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_EQ(dialogs.openPanels[0].title, L10n::Combine::pickerTitle());
    EXPECT_EQ(dialogs.openPanels[0].prompt, L10n::Combine::pickerConfirm());
    EXPECT_TRUE(dialogs.openPanels[0].allowsMultipleSelection);
    EXPECT_EQ(state->sourcePath(), first);
    EXPECT_EQ(state->annotations().size(), 1);
    EXPECT_TRUE(QFile::exists(broken));
}
