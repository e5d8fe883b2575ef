#include "App/Wiring/TextRecognitionWiring.h"

#include "Services/TextRecognition/OCRService.h"
#include "support/Session.h"

#include <QFont>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The process's recognition service as App wires it, over the stored (built-in) model choice:
// it reads the text of a small drawn screenshot.
TEST(TextRecognitionWiring, TheServiceReadsTheTextOfADrawnScreenshot)
{
    DZ_REQUIRE_X11();
    installTextRecognitionWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    QImage image(640, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf2, 0xf2, 0xf2));
    {
        QPainter painter(&image);
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(34);
        painter.setFont(font);
        painter.setPen(QColor(0x20, 0x20, 0x20));
        painter.drawText(40, 40 + painter.fontMetrics().ascent(), u"Copy text to the clipboard"_s);
    }

    QFuture<OCRService::TextOutcome> read = OCRService::shared().recognizeText(image, u"en"_s, OCRContentType::interfaceText);
    ASSERT_TRUE(QTest::qWaitFor([&] { return read.isFinished(); }, 60000));
    const OCRService::TextOutcome text = read.result();
    ASSERT_TRUE(text.has_value()) << text.error().description().toStdString();
    EXPECT_EQ(text->simplified(), u"Copy text to the clipboard"_s);
}
