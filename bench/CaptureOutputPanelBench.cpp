#include "Features/Annotate/InlineOutput/CaptureOutputButton.h"
#include "Features/Annotate/InlineOutput/CaptureOutputLinksSection.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelChrome.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"
#include "Features/Annotate/InlineOutput/CaptureOutputStatusView.h"

#include <QApplication>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

// From present() to the first paint of the panel's chrome: a new output panel replacing the one
// before, with a status line, or with three links and two buttons. The goal is under two frames
// at 60 Hz (33 ms).
namespace {

struct FirstPaint : QObject {
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

QWidget* linksContent()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(new CaptureOutputStatusView(QStringLiteral("Hello"), false));
    column->addWidget(new CaptureOutputLinksSection({QUrl(QStringLiteral("https://a.example/x")), QUrl(QStringLiteral("https://b.example/")),
                                                     QUrl(QStringLiteral("http://c.example/long/path?q=1"))},
                                                    {.copy = [](const QString&) {}, .open = [](const QUrl&) { return true; }}));
    column->addWidget(new CaptureOutputButton(QStringLiteral("Copy Text"), true, [] {}));
    return content;
}

void BM_PresentToFirstPaint(benchmark::State& bench)
{
    const bool withLinks = bench.range(0) != 0;
    CaptureOutputPanelPresenter presenter(CaptureOutputPanelPresenter::Dependencies{});
    for (auto _ : bench) {
        FirstPaint watch;
        QWidget* content = withLinks ? linksContent() : new CaptureOutputStatusView(QStringLiteral("Reading QR code…"), true);
        auto* chrome = new CaptureOutputPanelChrome(QStringLiteral("Read QR code"), content);
        chrome->installEventFilter(&watch);
        presenter.present(chrome, QSizeF(380, 380), QRectF(200, 300, 400, 200));
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        chrome->removeEventFilter(&watch);
    }
    presenter.dismiss();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_PresentToFirstPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

#include "OffscreenWidgetsBenchMain.h"
