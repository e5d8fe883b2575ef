#include "Features/Annotate/InlineOutput/CaptureOutputButton.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"
#include "Features/Annotate/InlineOutput/CaptureOutputStatusView.h"
#include "Features/Annotate/InlineOutput/QRCodeResultPanel.h"

#include "Platform/Text/ZXingBarcodeDetector.h"
#include "Services/MediaAnalysis/QRPayloadClassifier.h"
#include "Shared/Localization/Texts/CaptureOutput.h"
#include "Shared/Localization/Texts/OCR.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "support/TestLogger.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPromise>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using QRCodeModel = QRCodeResultPanelModel;

// White canvas with one code per payload, side by side in reading order.
QImage codesImage(const QStringList& payloads)
{
    ZXingBarcodeDetector writer;
    QList<QImage> codes;
    int width = 20;
    int height = 0;
    for (const QString& payload : payloads) {
        const std::optional<QImage> code = writer.makeQRCode(payload, 6);
        EXPECT_TRUE(code.has_value()) << payload.toStdString();
        codes.append(code.value_or(QImage()));
        width += codes.last().width() + 20;
        height = std::max(height, codes.last().height());
    }
    QImage image(width, height + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int x = 20;
    for (const QImage& code : codes) {
        painter.drawImage(x, 20, code);
        x += code.width() + 20;
    }
    return image;
}

QRCodeDetection detectionOf(const QString& payload)
{
    return {.payload = payload, .boundingBox = QRectF(0, 0, 1, 1), .classification = QRPayloadClassifier::classify(payload)};
}

struct QRCodeResultPanelTest : testing::Test {
    TestLogger log;
    ZXingBarcodeDetector detector;
    QRCodeService service{detector, log};
    QStringList copied;
    QList<QUrl> opened;
    CaptureOutputPanelPresenter presenter{{}};
    QWidget* panel = nullptr;

    void open(const QImage& image, QRCodeResultPanelDependencies deps)
    {
        QRCodeResultPanel::detect(image, QRectF(100, 500, 200, 100), presenter, std::move(deps));
        panel = presenter.panel();
        ASSERT_NE(panel, nullptr);
    }

    QRCodeResultPanelDependencies dependencies(std::function<QFuture<QRCodeService::DetectOutcome>(const QImage&)> detect = {})
    {
        if (!detect)
            detect = [this](const QImage& image) { return service.detect(image); };
        return {.logger = log,
                .detect = std::move(detect),
                .copyText = [this](const QString& text) { copied.append(text); },
                .openURL = [this](const QUrl& url) { opened.append(url); }};
    }

    void TearDown() override
    {
        presenter.dismiss();
        QApplication::processEvents();
    }

    QRCodeModel& model() const { return *panel->findChild<QRCodeModel*>(); }
    bool waitForAnswer() const
    {
        return QTest::qWaitFor([this] { return !std::holds_alternative<QRCodeModel::Reading>(model().phase()); }, 30000);
    }
    QString statusText() const
    {
        auto* status = panel->findChild<CaptureOutputStatusView*>();
        return status ? status->message() : QString();
    }
    bool showsSpinner() const
    {
        auto* status = panel->findChild<CaptureOutputStatusView*>();
        return status && status->showsSpinner();
    }
    QList<QWidget*> rows() const { return panel->findChildren<QWidget*>(u"payloadRow"_s); }
};

TEST_F(QRCodeResultPanelTest, TwoCodesAreRowsInOrderAndReturnCopiesTheFirstPayloadUntrimmed)
{
    const QString link = u"https://example.com/menu?table=4\n"_s;
    const QString text = u"Wi-Fi password: hunter2"_s;
    open(codesImage({link, text}), dependencies());
    EXPECT_EQ(statusText(), L10n::CaptureOutput::readingQRCode());
    EXPECT_TRUE(showsSpinner());
    ASSERT_TRUE(waitForAnswer());
    QApplication::processEvents();

    const auto* decoded = std::get_if<QRCodeModel::Decoded>(&model().phase());
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->detections.size(), 2u);
    EXPECT_EQ(decoded->detections[0].payload, link);
    EXPECT_EQ(decoded->detections[1].payload, text);

    const QList<QWidget*> shown = rows();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->findChild<QLabel*>(u"payload"_s)->text(), link);
    EXPECT_EQ(shown[1]->findChild<QLabel*>(u"payload"_s)->text(), text);
    EXPECT_EQ(shown[0]->findChild<CaptureOutputButton*>(u"copyPayload"_s)->text(), L10n::OCR::copyLink());
    EXPECT_EQ(shown[1]->findChild<CaptureOutputButton*>(u"copyPayload"_s)->text(), L10n::CaptureOutput::copyTextLowercase());
    EXPECT_NE(shown[0]->findChild<CaptureOutputButton*>(u"openPayload"_s), nullptr);
    EXPECT_EQ(shown[1]->findChild<CaptureOutputButton*>(u"openPayload"_s), nullptr);

    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    auto* first = shown[0]->findChild<CaptureOutputButton*>(u"copyPayload"_s);
    QTest::keyClick(panel, Qt::Key_Return);
    // A button's shortcut clicks it once its pressed look has shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first->isDown() && !copied.isEmpty(); }, 30000));
    EXPECT_EQ(copied, QStringList{link});

    shown[0]->findChild<CaptureOutputButton*>(u"openPayload"_s)->click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(u"https://example.com/menu?table=4"_s)});
    shown[1]->findChild<CaptureOutputButton*>(u"copyPayload"_s)->click();
    EXPECT_EQ(copied, (QStringList{link, text}));
}

TEST_F(QRCodeResultPanelTest, OnlyWebLinksWithAHostOpenAndEveryPayloadCopiesAsDecoded)
{
    struct Case {
        QString payload;
        bool opens;
        QString copyTitle;
    };
    const Case cases[] = {
        {u"https://example.com/a"_s, true, L10n::OCR::copyLink()},
        {u"HTTP://Example.com\n"_s, true, L10n::OCR::copyLink()},
        {u"https:///no-host"_s, false, L10n::OCR::copyLink()},
        {u"mailto:someone@example.com"_s, false, L10n::OCR::copyLink()},
        {u"tel:+441234567890"_s, false, L10n::OCR::copyLink()},
        {u"javascript:alert(1)"_s, false, L10n::OCR::copyLink()},
        {u"file:///etc/passwd"_s, false, L10n::OCR::copyLink()},
        {u"one\ntwo\nthree\nfour\nfive\nsix"_s, false, L10n::CaptureOutput::copyTextLowercase()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload.toStdString());
        copied.clear();
        opened.clear();
        const QRCodeDetection detection = detectionOf(c.payload);
        open(QImage(), dependencies([detection](const QImage&) {
            return QtFuture::makeReadyFuture(QRCodeService::DetectOutcome(QRCodeDetectionResult{{detection}, 0}));
        }));
        ASSERT_TRUE(waitForAnswer());
        QApplication::processEvents();
        ASSERT_EQ(rows().size(), 1);
        QWidget* row = rows().front();
        auto* open = row->findChild<CaptureOutputButton*>(u"openPayload"_s);
        EXPECT_EQ(open != nullptr, c.opens);
        EXPECT_EQ(model().openPayload(detection), c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
        auto* copy = row->findChild<CaptureOutputButton*>(u"copyPayload"_s);
        EXPECT_EQ(copy->text(), c.copyTitle);
        copy->click();
        EXPECT_EQ(copied, QStringList{c.payload});
    }
}

// A long payload shows its first four lines whole, descenders and all, and nothing of the fifth.
TEST_F(QRCodeResultPanelTest, ALongPayloadShowsFourWholeLines)
{
    const QRCodeDetection detection = detectionOf(u"gpqy\ngpqy\ngpqy\ngpqy\ngpqy\ngpqy"_s);
    open(QImage(), dependencies([detection](const QImage&) {
        return QtFuture::makeReadyFuture(QRCodeService::DetectOutcome(QRCodeDetectionResult{{detection}, 0}));
    }));
    ASSERT_TRUE(waitForAnswer());
    QApplication::processEvents();
    ASSERT_EQ(rows().size(), 1);
    auto* payload = rows().front()->findChild<QLabel*>(u"payload"_s);
    ASSERT_NE(payload, nullptr);
    QImage image(payload->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    payload->render(&image, {}, {}, QWidget::DrawChildren);
    // Bands of rows with ink, top to bottom.
    QList<std::pair<int, int>> bands;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qAlpha(image.pixel(x, y)) > 96;
        if (ink && (bands.isEmpty() || bands.last().second != y - 1))
            bands.append({y, y});
        else if (ink)
            bands.last().second = y;
    }
    ASSERT_EQ(bands.size(), 4) << "label " << payload->height() << " px high";
    EXPECT_LT(bands.last().second, image.height() - 1) << "the fourth line's descenders are cut";
    EXPECT_NEAR(bands[3].second - bands[3].first, bands[0].second - bands[0].first, 1) << "the fourth line is as tall as the first";
    // In the light scheme its letters are dark: the row's see-through background is no dark scheme.
    ASSERT_EQ(OvetDadevovizaTheme::colorScheme(QApplication::palette()), ColorScheme::light);
    int darkest = 255;
    for (int y = bands[0].first; y <= bands[0].second; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.alpha() > 200)
                darkest = std::min(darkest, qGray(c.rgb()));
    EXPECT_LT(darkest, 100) << "light letters on the light panel";
}

TEST_F(QRCodeResultPanelTest, NoCodeOrAFailedReadShowsNoQRCodeDetected)
{
    struct Case {
        const char* name;
        QImage image;
        bool logged;
    };
    QImage blank(200, 120, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const Case cases[] = {{"blank area", blank, false}, {"unreadable image", QImage(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.image, dependencies());
        ASSERT_TRUE(waitForAnswer());
        QApplication::processEvents();
        EXPECT_EQ(model().phase(), QRCodeModel::Phase(QRCodeModel::NotFound{}));
        EXPECT_EQ(statusText(), L10n::CaptureOutput::noQRCodeDetected());
        EXPECT_FALSE(showsSpinner());
        EXPECT_TRUE(rows().isEmpty());
        EXPECT_EQ(log.lines().filter(u"Read QR code failed"_s).size(), c.logged ? 1 : 0);
    }
}

TEST_F(QRCodeResultPanelTest, AReadEndingAfterThePanelClosedLeavesNoPanelAndNoError)
{
    QPromise<QRCodeService::DetectOutcome> pending;
    open(QImage(), dependencies([&pending](const QImage&) { return pending.future(); }));
    QApplication::processEvents();
    panel->close();
    QApplication::processEvents();
    ASSERT_EQ(presenter.panel(), nullptr);
    pending.start();
    pending.addResult(QRCodeService::DetectOutcome(std::unexpected(BarcodeDetectorError{})));
    pending.finish();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(presenter.panel(), nullptr);
    EXPECT_TRUE(log.lines().filter(u"Read QR code failed"_s).isEmpty());
}

}  // namespace
