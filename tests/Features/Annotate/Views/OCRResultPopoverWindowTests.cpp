#include "Features/Annotate/Views/OCRResultPopoverWindow.h"

#include "Features/Annotate/InlineOutput/CaptureOutputButton.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanel.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"

#include "Services/TextRecognition/OCRLinkDetector.h"
#include "Shared/Localization/Texts/CaptureOutput.h"
#include "Shared/Localization/Texts/OCR.h"
#include "support/TestLogger.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QtConcurrent>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Model = ImageToTextPanelModel;
using Answer = std::variant<QString, ImageToTextError>;

struct ImageToTextPanelTest : testing::Test {
    TestLogger logger;
    QStringList copied;
    QList<QUrl> opened;
    std::optional<Answer> answer;  // what the recognition answers; none: it never answers
    QString progress;  // the progress text; empty: the panel's own

    ImageToTextPanelDependencies dependencies()
    {
        return {.logger = logger,
                .recognize = [this](const QImage&, std::function<void(Answer)> done) {
                    if (answer)
                        done(*answer);
                },
                .copyText = [this](const QString& text) { copied.append(text); },
                .openURL = [this](const QUrl& url) { opened.append(url); },
                .recognitionProgressMessage = [this] { return progress; }};
    }
    CaptureOutputPanelPresenter presenter{CaptureOutputPanelPresenter::Dependencies{}};
    OCRResultPopoverWindow popover{[this] { return dependencies(); }, presenter};

    void TearDown() override
    {
        if (QWidget* panel = popover.currentPanel())
            panel->close();
        QApplication::processEvents();
    }

    ImageToTextPanelModel& model() { return *popover.currentPanel()->findChild<ImageToTextPanelModel*>(); }
    template <class T>
    T* child(const QString& name) const
    {
        return popover.currentPanel()->findChild<T*>(name);
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

}  // namespace

// The links of a recognised text are the recognised-text link finder's: web links only, one per
// page whatever the letter case of scheme and host or a trailing slash, at most three.
TEST_F(ImageToTextPanelTest, RecognisedLinksAreTheLinkFindersWebLinks)
{
    const struct { QString text; QStringList links; } cases[] = {
        {u"see HTTPS://A.example/x and https://a.example/x/ then http://b.example/"_s, {u"https://a.example/x"_s, u"http://b.example/"_s}},
        {u"ftp://x.example file:///etc/passwd mailto:a@b.example https://c.example"_s, {u"https://c.example"_s}},
        {u"https://1.example https://2.example https://3.example https://4.example"_s,
         {u"https://1.example"_s, u"https://2.example"_s, u"https://3.example"_s}},
    };
    for (const auto& c : cases) {
        answer = c.text;
        popover.recognize(QImage(10, 10, QImage::Format_RGB32), QRectF(100, 100, 50, 50));
        settle();
        const auto* recognized = std::get_if<Model::Recognized>(&model().phase());
        ASSERT_TRUE(recognized) << c.text.toStdString();
        QStringList found;
        for (const OCRWebLink& link : recognized->links)
            found.append(link.url.toString());
        EXPECT_EQ(found, c.links) << c.text.toStdString();
        EXPECT_EQ(recognized->links, OCRLinkDetector::detectWebLinks(c.text, 3));
    }
}

// The recognition over the service: text, the service's "no text", or any other failure's text.
TEST_F(ImageToTextPanelTest, RecognitionThroughTheService)
{
    using Outcome = std::expected<QString, OCRProviderError>;
    const struct { Outcome outcome; std::optional<QString> text; QString shown; bool logged; } cases[] = {
        {Outcome(u" Hello "_s), u"Hello"_s, {}, false},
        {std::unexpected(OCRProviderError{OCRError::noTextFound()}), std::nullopt, L10n::CaptureOutput::noTextFound(), false},
        {std::unexpected(OCRProviderError{OCREngineError{u"RemoteOCRError"_s, 4, u"The custom OCR endpoint rejected the request"_s}}),
         std::nullopt, u"The custom OCR endpoint rejected the request"_s, true},
    };
    for (const auto& c : cases) {
        std::optional<QImage> asked;
        OCRResultPopoverWindow service([&] {
            ImageToTextPanelDependencies deps = dependencies();
            deps.recognize = imageToTextRecognition([&](const QImage& image) {
                asked = image;
                return QtConcurrent::run([outcome = c.outcome] { return outcome; });
            });
            return deps;
        }, presenter);
        const QImage image(12, 8, QImage::Format_RGB32);
        service.recognize(image, QRectF(100, 100, 50, 50));
        auto& shown = *service.currentPanel()->findChild<ImageToTextPanelModel*>();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !std::holds_alternative<Model::Recognizing>(shown.phase()); }, 5000));
        EXPECT_EQ(asked->size(), image.size());
        if (c.text) {
            ASSERT_TRUE(std::holds_alternative<Model::Recognized>(shown.phase()));
            EXPECT_EQ(std::get<Model::Recognized>(shown.phase()).text, *c.text);
        } else {
            EXPECT_EQ(service.currentPanel()->findChild<QLabel*>(u"statusMessage"_s)->text(), c.shown);
        }
        EXPECT_EQ(logger.lines().filter(u"Image to Text failed"_s).isEmpty(), !c.logged);
        service.currentPanel()->close();
        QApplication::processEvents();
    }
}

// Recognised text is shown without the white space around it; only the first three links are
// kept when the panel recognised the image itself, all of them when the text was handed in.
TEST_F(ImageToTextPanelTest, RecognitionSetsThePhase)
{
    answer = u"  \n hello https://1.example https://2.example https://3.example https://4.example \n"_s;
    popover.recognize(QImage(10, 10, QImage::Format_RGB32), QRectF(100, 100, 50, 50));
    EXPECT_TRUE(std::holds_alternative<Model::Recognizing>(model().phase()));
    settle();
    const auto* recognized = std::get_if<Model::Recognized>(&model().phase());
    ASSERT_TRUE(recognized);
    EXPECT_EQ(recognized->text, u"hello https://1.example https://2.example https://3.example https://4.example"_s);
    EXPECT_EQ(recognized->links.size(), 3);
    ASSERT_TRUE(child<QPlainTextEdit>(u"recognizedText"_s));
    EXPECT_EQ(child<QPlainTextEdit>(u"recognizedText"_s)->toPlainText(), recognized->text);
    ASSERT_TRUE(child<CaptureOutputButton>(u"copyText"_s));
    EXPECT_TRUE(child<CaptureOutputButton>(u"copyText"_s)->isPrimary());
    EXPECT_FALSE(child<CaptureOutputButton>(u"selectAllText"_s)->isPrimary());

    const QList<QUrl> links{QUrl(u"https://1.example"_s), QUrl(u"https://2.example"_s), QUrl(u"https://3.example"_s),
                            QUrl(u"https://4.example"_s)};
    popover.present(u"text"_s, links, QRectF(0, 0, 10, 10), nullptr);
    EXPECT_EQ(std::get<Model::Recognized>(model().phase()).links, QList<OCRWebLink>(links.begin(), links.end()));
}

TEST_F(ImageToTextPanelTest, NoTextAndFailures)
{
    const struct { Answer answer; QString shown; bool logged; } cases[] = {
        {u" \n\t"_s, L10n::CaptureOutput::noTextFound(), false},
        {ImageToTextError{ImageToTextError::Code::noTextFound, u"none"_s}, L10n::CaptureOutput::noTextFound(), false},
        {ImageToTextError{ImageToTextError::Code::recognitionFailed, u"The engine stopped."_s}, u"The engine stopped."_s, true},
    };
    for (const auto& c : cases) {
        answer = c.answer;
        popover.recognize(QImage(10, 10, QImage::Format_RGB32), QRectF(100, 100, 50, 50));
        settle();
        ASSERT_TRUE(child<QLabel>(u"statusMessage"_s));
        EXPECT_EQ(child<QLabel>(u"statusMessage"_s)->text(), c.shown);
        EXPECT_FALSE(child<CaptureOutputButton>(u"copyText"_s));
        EXPECT_EQ(logger.lines().join(u'\n').contains(u"Image to Text failed"_s), c.logged) << c.shown.toStdString();
    }
}

TEST_F(ImageToTextPanelTest, ProgressMessageWhilePreparing)
{
    for (const bool firstUse : {true, false}) {
        progress = firstUse ? L10n::OCR::preparingFirstUse() : QString();
        popover.recognize(QImage(10, 10, QImage::Format_RGB32), QRectF(100, 100, 50, 50));
        settle();
        EXPECT_EQ(child<QLabel>(u"statusMessage"_s)->text(),
                  firstUse ? L10n::OCR::preparingFirstUse() : L10n::OCR::extractingContent());
    }
}

// "Copy Text" copies the selection, else (caret only, or no view) the whole text.
TEST_F(ImageToTextPanelTest, CopyTextCopiesTheSelectionOrEverything)
{
    popover.present(u"  first line\nsecond  "_s, {}, QRectF(0, 0, 10, 10), nullptr);
    QPlainTextEdit* view = child<QPlainTextEdit>(u"recognizedText"_s);
    QTextCursor cursor = view->textCursor();
    cursor.setPosition(6);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
    child<CaptureOutputButton>(u"copyText"_s)->click();

    cursor.clearSelection();
    view->setTextCursor(cursor);
    child<CaptureOutputButton>(u"copyText"_s)->click();

    child<CaptureOutputButton>(u"selectAllText"_s)->click();
    model().copyText();
    EXPECT_EQ(copied, (QStringList{u"line"_s, u"first line\nsecond"_s, u"first line\nsecond"_s}));
}

// Links come from image content: each is shown as its whole address, and only http and https
// ones are ever opened, and only on a click.
TEST_F(ImageToTextPanelTest, LinksShowTheWholeAddressAndOpenOnlyWebLinks)
{
    const QList<QUrl> links{QUrl(u"https://example.com/very/long/path?q=1#frag"_s), QUrl(u"file:///etc/passwd"_s),
                            QUrl(u"javascript:alert(1)"_s)};
    popover.present(u"text"_s, links, QRectF(0, 0, 10, 10), nullptr);
    const QList<QLabel*> addresses = popover.currentPanel()->findChildren<QLabel*>(u"linkAddress"_s);
    ASSERT_EQ(addresses.size(), 3);
    EXPECT_EQ(addresses[0]->text().remove(QChar(0x200B)), u"https://example.com/very/long/path?q=1#frag"_s);
    EXPECT_EQ(addresses[0]->toolTip(), u"https://example.com/very/long/path?q=1#frag"_s);
    EXPECT_EQ(addresses[0]->textFormat(), Qt::PlainText);
    EXPECT_TRUE(opened.isEmpty());

    for (CaptureOutputButton* open : popover.currentPanel()->findChildren<CaptureOutputButton*>(u"openLink"_s))
        open->click();
    EXPECT_EQ(opened, QList<QUrl>{links[0]});
    popover.currentPanel()->findChildren<CaptureOutputButton*>(u"copyLink"_s)[1]->click();
    EXPECT_EQ(copied, QStringList{u"file:///etc/passwd"_s});
}

TEST_F(ImageToTextPanelTest, ASecondPanelReplacesTheFirst)
{
    popover.present(u"one"_s, {}, QRectF(0, 0, 10, 10), nullptr);
    QPointer<QWidget> first = popover.currentPanel();
    popover.present(u"two"_s, {}, QRectF(0, 0, 10, 10), nullptr);
    settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(std::get<Model::Recognized>(model().phase()).text, u"two"_s);
}

// The panel is the kit's: one capture output panel of 380 x 380 under the chrome titled "Image to
// Text", and Return copies the text.
TEST_F(ImageToTextPanelTest, ThePanelIsAnOutputPanelOfTheKit)
{
    popover.present(u" some text "_s, {}, QRectF(100, 100, 50, 50), nullptr);
    auto* panel = qobject_cast<CaptureOutputPanel*>(popover.currentPanel());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel, presenter.panel());
    EXPECT_EQ(panel->size(), QSize(380, 380));
    EXPECT_EQ(panel->findChild<QLabel*>(u"panelTitle"_s)->text(), u"Image to Text"_s);
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::FramelessWindowHint));

    QTest::keyClick(child<QPlainTextEdit>(u"recognizedText"_s), Qt::Key_Return);
    EXPECT_EQ(copied, QStringList{u"some text"_s});

    // Any other output panel replaces it.
    presenter.present(new QWidget, QSizeF(360, 260), QRectF(100, 100, 50, 50));
    settle();
    EXPECT_EQ(popover.currentPanel(), nullptr);
}

// Placed lower than 380 points to keep clear of the capture's toolbar (a short screen), the panel
// still shows its buttons and links without scrolling: the text box gives way and scrolls a long
// text; the layout follows the answer that arrives once the panel is shown.
TEST_F(ImageToTextPanelTest, ALowPanelKeepsItsButtonsInSight)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << u"line %1"_s.arg(i);
    const struct { const char* name; QString text; } cases[] = {
        {"long text", lines.join(u'\n')},
        {"a link", u"see https://example.com/a/page for more"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer = c.text;
        // The capture and its toolbar across the whole screen, the toolbar halfway up it: the panel
        // goes in the band above or below the toolbar, lower than it asked for.
        const QRectF capture(screen.x() + 8, 8, screen.width() - 16, screen.height() - 16);
        const QRectF toolbar(capture.x(), screen.height() / 2.0 - 20, capture.width(), 40);
        popover.recognize(QImage(10, 10, QImage::Format_RGB32), capture, toolbar);
        auto* panel = qobject_cast<CaptureOutputPanel*>(popover.currentPanel());
        ASSERT_TRUE(panel);
        panel->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return child<CaptureOutputButton>(u"copyText"_s) != nullptr; }, 5000));
        settle();
        ASSERT_LT(panel->height(), OCRResultPopoverWindow::panelSize.height());
        auto* scroll = panel->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(scroll);
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
        QList<QWidget*> controls{child<CaptureOutputButton>(u"copyText"_s), child<CaptureOutputButton>(u"selectAllText"_s)};
        for (CaptureOutputButton* button : panel->findChildren<CaptureOutputButton*>())
            if (!controls.contains(button))
                controls << button;
        for (QWidget* control : controls) {
            const QRect inPanel(control->mapTo(panel, QPoint(0, 0)), control->size());
            EXPECT_TRUE(panel->rect().contains(inPanel)) << control->objectName().toStdString() << " " << inPanel.y() << "+"
                                                         << inPanel.height() << " in " << panel->height();
        }
        if (c.text == cases[0].text)
            EXPECT_GT(child<QPlainTextEdit>(u"recognizedText"_s)->verticalScrollBar()->maximum(), 0);
        panel->close();
        settle();
    }
}
