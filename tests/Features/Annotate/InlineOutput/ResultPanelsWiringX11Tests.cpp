#include "Features/Annotate/InlineArea/InlineAreaSessionOutputs.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"
#include "Features/Annotate/InlineOutput/QRCodeResultPanel.h"
#include "Features/Annotate/InlineOutput/TranslatePanel.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage blankArea()
{
    QImage image(240, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The in-place capture's "Read QR code" and "Translate" open their panels over the real services.
TEST(ResultPanelsWiring, TheSessionsQRCodeAndTranslateActionsOpenTheirPanels)
{
    InlineAreaSessionOutputs outputs = InlineAreaSessionOutputs::live([] { return nullptr; });
    CaptureOutputPanelPresenter& presenter = CaptureOutputPanelPresenter::shared();
    const InlineAreaScreenPlace place{.screenRect = QRectF(100, 600, 240, 120), .widgetRect = QRect(100, 360, 240, 120)};

    outputs.panels.readQRCode(blankArea(), place);
    ASSERT_NE(presenter.panel(), nullptr);
    auto* qr = presenter.panel()->findChild<QRCodeResultPanelModel*>();
    ASSERT_NE(qr, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [qr] { return qr->phase() == QRCodeResultPanelModel::Phase(QRCodeResultPanelModel::NotFound{}); }, 30000));

    outputs.panels.translate(blankArea(), place);
    ASSERT_NE(presenter.panel(), nullptr);
    EXPECT_EQ(presenter.panel()->findChild<QRCodeResultPanelModel*>(), nullptr);
    auto* translate = presenter.panel()->findChild<TranslatePanelModel*>();
    ASSERT_NE(translate, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [translate] {
            return translate->phase() == TranslatePanelModel::Phase(TranslatePanelModel::NoTranslatableContent{});
        },
        60000));
    presenter.dismiss();
    QApplication::processEvents();
}

}  // namespace
