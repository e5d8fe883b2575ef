#include "Features/Capture/ScreenCaptureViewModel.h"

#include "support/CaptureManagerFixture.h"
#include "support/SyntheticTopologies.h"
#include "ViewModelFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The element capture commit over fake screens showing position patterns, with one window of the
// program's own; what the commit did goes to one journal in order.
struct CommitFixture {
    CaptureManagerFixture engine;
    std::unique_ptr<ViewModelParts> parts;
    QWidget window;
    QStringList journal;
    std::unique_ptr<ScreenCaptureViewModel> model;
    int done = 0;

    explicit CommitFixture(ScreenTopology topology, bool sandboxed = false) : engine(topology)
    {
        for (const DisplayInfo& d : topology.displays())
            engine.grabber->displayImages[d.id] = positionPattern(d.pixelGeometry.size());
        engine.make();
        parts = std::make_unique<ViewModelParts>(engine.defaults, sandboxed);
        OwnWindowOperations ops;
        ops.windows = [this] { return QList<QWidget*>{&window}; };
        ops.keyWindow = [] { return nullptr; };
        ops.mainWindow = [] { return nullptr; };
        ops.isApplicationActive = [] { return false; };
        ops.isHideable = [](QWidget*) { return true; };
        ops.canBecomeKey = [](QWidget*) { return false; };
        ops.orderOut = [this](QWidget*) { journal << u"windows out"_s; };
        ops.orderFront = [this](QWidget*) { journal << u"windows back"_s; };
        ops.orderFrontWithoutActivating = ops.orderFront;
        ops.makeKeyAndOrderFront = [](QWidget*) {};
        ops.activateApplication = [] {};
        ops.postMouseMoved = [] {};
        ScreenCaptureViewModel::Dependencies d = parts->dependencies(*engine.manager, topology.displays().front().id);
        d.ownWindows = ops;
        d.smartElementFeedback = {
            .setProcessing = [this](bool on) { journal << (on ? u"processing on"_s : u"processing off"_s); },
            .showErrorToast = [this](const QString& message) { journal << u"toast "_s + message; },
            .playFailureSound = [this] { journal << u"failure sound"_s; },
        };
        d.playCaptureSound = [this] { journal << u"capture sound"_s; };
        model = std::make_unique<ScreenCaptureViewModel>(std::move(d));
        model->setWindowHideSettleDelays(std::chrono::nanoseconds(0));
    }

    // Commits `rect` and waits until the attempt has ended.
    void commit(const QRectF& rect)
    {
        const int before = done;
        model->captureSmartElement(rect, [this] { ++done; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done == before + 1; }, 10000));
        EXPECT_FALSE(model->isCapturing());
    }

    // The displays' patterns cut at a rectangle of bottom-left points on a 1080-pixel-high main display.
    QImage expectedCut(const QRect& bottomLeft) const
    {
        QImage out(bottomLeft.size(), QImage::Format_RGB32);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                const QPoint root(bottomLeft.x() + x, 1080 - (bottomLeft.y() + bottomLeft.height()) + y);
                for (const DisplayInfo& d : engine.grabber->topology.displays())
                    if (d.pixelGeometry.contains(root))
                        out.setPixel(x, y, engine.grabber->displayImages.value(d.id).pixel(root - d.pixelGeometry.topLeft()));
            }
        return out;
    }
};

TEST(SmartElementCaptureCommit, SavesExactlyTheElementAndHandsItToTheAfterCaptureActions)
{
    const struct {
        const char* name;
        ScreenTopology topology;
        QRect rect;  // bottom-left points
        std::optional<QString> format;
        QString suffix;
        bool savesToExport;
        bool includeOwnApp = false;
    } cases[] = {
        {"on one display", SyntheticTopologies::single(), QRect(300, 200, 120, 40), std::nullopt, u".png"_s, true},
        {"across two displays, composed from both", SyntheticTopologies::sideBySide(), QRect(1860, 500, 120, 40), std::nullopt,
         u".png"_s, true},
        {"as JPEG, into the temporary captures when saving is off", SyntheticTopologies::single(), QRect(10, 10, 64, 32), u"jpeg"_s,
         u".jpg"_s, false},
        {"with the program in the picture: nothing hidden", SyntheticTopologies::single(), QRect(10, 10, 64, 32), std::nullopt,
         u".png"_s, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommitFixture f(c.topology);
        if (c.format)
            f.engine.defaults.set(u"dadevoviza.format"_s, *c.format);
        f.parts->preferences.saves = c.savesToExport;
        f.engine.defaults.set(u"dadevoviza.includeOwnApp"_s, c.includeOwnApp);
        f.commit(QRectF(c.rect));

        const std::optional<CaptureResult>& result = f.model->lastCaptureResult();
        ASSERT_TRUE(result && result->isSuccess()) << (result && result->error() ? result->error()->description().toStdString() : "");
        const QString file = *result->filePath();
        EXPECT_TRUE(file.endsWith(c.suffix)) << file.toStdString();
        EXPECT_EQ(file.startsWith(f.parts->exportFolder()), c.savesToExport) << file.toStdString();
        const QImage saved(file);
        EXPECT_EQ(saved.size(), c.rect.size());
        if (!c.format)
            EXPECT_TRUE(samePixels(saved, f.expectedCut(c.rect)));
        const QStringList journal = c.includeOwnApp
            ? QStringList{u"processing on"_s, u"capture sound"_s, u"processing off"_s}
            : QStringList{u"processing on"_s, u"windows out"_s, u"capture sound"_s, u"windows back"_s, u"processing off"_s};
        EXPECT_EQ(f.journal, journal);
        EXPECT_EQ(f.model->saveDirectory(), f.parts->exportFolder());
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.parts->handledFiles.size() == 1; }));
        EXPECT_EQ(f.parts->handledFiles.front(), file);
        EXPECT_EQ(f.parts->logCount({u"Smart element capture committed"_s}), 1);
        EXPECT_EQ(f.engine.grabber->calls.front().options.showCursor, false);
    }
}

TEST(SmartElementCaptureCommit, EveryRefusalAndFailureLeavesItsStateBehind)
{
    const QString outside = CaptureError::captureFailed(u"The selected area is outside the display bounds"_s).description();
    const struct {
        const char* name;
        QRectF rect;
        std::function<void(CommitFixture&)> arrange;
        bool sandboxed;
        std::optional<CaptureResult> result;
        QString toast;  // with the failure sound, between the windows going and coming back
        QString log;
    } cases[] = {
        {"an empty rectangle", QRectF(10, 10, 0, 30), [](CommitFixture&) {}, false, std::nullopt, {},
         u"Smart element capture skipped: empty rect"_s},
        {"a selection is open", QRectF(10, 10, 30, 30), [](CommitFixture& f) { f.model->captureApplication(); }, false,
         std::nullopt, {}, u"captureSmartElement blocked: capture already active"_s},
        {"no export folder granted", QRectF(10, 10, 30, 30), [](CommitFixture&) {}, true,
         CaptureResult::failure(CaptureError::saveFailed(u"Save location permission is required."_s)), {}, {}},
        {"the element lies on no display", QRectF(-500, -500, 30, 30), [](CommitFixture&) {}, false,
         CaptureResult::failure(CaptureError::captureFailed(u"The selected area is outside the display bounds"_s)), outside,
         u"Smart element capture failed: "_s + outside},
        {"the save fails", QRectF(10, 10, 30, 30),
         [](CommitFixture& f) {
             // The temporary captures folder cannot be made: a file has its name.
             f.parts->preferences.saves = false;
             const QString folder = f.parts->temp->tempCaptureDirectory();
             QDir(folder).removeRecursively();
             QDir().mkpath(QFileInfo(folder).path());
             QFile file(folder);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         false, std::nullopt, u"*"_s, {}},
        {"the grab fails", QRectF(10, 10, 30, 30),
         [](CommitFixture& f) { f.engine.grabber->failure = ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"refused"_s}; }, false,
         std::nullopt, u"*"_s, u"Smart element capture failed: "_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommitFixture f(SyntheticTopologies::single(), c.sandboxed);
        c.arrange(f);
        f.journal.clear();
        f.commit(c.rect);
        const std::optional<CaptureResult>& result = f.model->lastCaptureResult();
        QString toast = c.toast;
        if (toast == u"*"_s) {
            // Whatever the engine made of the error: a capture or save failure, its text shown.
            ASSERT_TRUE(result && result->error());
            EXPECT_EQ(result->error()->code(), std::string_view(c.name) == "the save fails" ? CaptureError::Kind::saveFailed
                                                                                          : CaptureError::Kind::captureFailed);
            toast = result->error()->description();
        } else {
            EXPECT_EQ(result, c.result) << (result && result->error() ? result->error()->description().toStdString() : "");
        }
        const QStringList journal = toast.isEmpty() ? QStringList{}
            : QStringList{u"processing on"_s, u"windows out"_s, u"toast "_s + toast, u"failure sound"_s, u"windows back"_s,
                          u"processing off"_s};
        EXPECT_EQ(f.journal, journal);
        if (!c.log.isEmpty())
            EXPECT_EQ(f.parts->logCount({c.log}), 1) << f.parts->log.lines().join(u'\n').toStdString();
        if (c.log.startsWith(u"Smart element capture failed"_s))
            EXPECT_EQ(f.parts->logCount({c.log, u"domain="_s, u"code="_s}), 1) << f.parts->log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(f.parts->handledFiles.isEmpty());
        if (std::string_view(c.name) == "a selection is open")
            f.parts->presenter->cancelSelection();
    }
}

}  // namespace
