#pragma once

#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Platform/InlineSessionPlatform.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// A platform that records what the session asks of it; the pointer is wherever the test puts it
// (bottom-left global points).
class RecordingInlinePlatform : public InlineSessionPlatform {
public:
    QPointF pointer{-10000, -10000};
    std::map<uint32_t, int> hidden;  // display id -> hides minus shows
    int hideCalls = 0;
    int showCalls = 0;
    bool grabbed = false;
    int grabCalls = 0;
    std::optional<uint32_t> active = 42;
    std::vector<uint32_t> activated;
    int heartbeats = 0;

    QPointF pointerLocation() const override { return pointer; }
    void hideCursor(uint32_t id) override { ++hidden[id]; ++hideCalls; }
    void showCursor(uint32_t id) override { --hidden[id]; ++showCalls; }
    bool grabKeyboard(QWindow&) override { ++grabCalls; grabbed = true; return true; }
    void releaseKeyboard() override { grabbed = false; }
    bool isKeyboardGrabbed() const override { return grabbed; }
    std::optional<uint32_t> activeWindow() const override { return active; }
    void activateWindow(uint32_t window) override { activated.push_back(window); }
    void heartbeat() override { ++heartbeats; }

    bool cursorHidden() const
    {
        for (const auto& [id, count] : hidden)
            if (count > 0)
                return true;
        return false;
    }
};

// One display of a test session: its frame in bottom-left global points and a filled image of
// it at `density` pixels per point.
struct InlineTestDisplay {
    uint32_t id = 1;
    QRectF frame;
    double density = 1.0;
    QColor fill = Qt::white;
};

// Sessions over in-memory settings, a recording platform and frozen images made by the test.
struct InlineSessionFixture : AnnotateStateFixture {
    std::shared_ptr<RecordingInlinePlatform> platform = std::make_shared<RecordingInlinePlatform>();
    std::vector<CaptureResult> results;
    // The element finder of the sessions made below; none: element mode finds no element.
    class SmartElementQueryService* smartElements = nullptr;

    // A display image: the fill, with a 1-point dark frame, so crops can be told apart.
    static QImage displayImage(const InlineTestDisplay& d)
    {
        QImage image(int(d.frame.width() * d.density), int(d.frame.height() * d.density), QImage::Format_ARGB32_Premultiplied);
        image.fill(d.fill);
        return image;
    }

    // The colour of the letters a panel shows inside a text's selection (rectangles in the panel's
    // points): its pixel least like the highlight, the edges of the highlight left out.
    static QColor selectedLetters(QWidget& panel, const QList<QRectF>& selection, QColor highlight)
    {
        const QImage shown = panel.grab().toImage();
        const double dpr = shown.devicePixelRatio();
        const auto away = [&](QColor c) {
            return std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green())
                 + std::abs(c.blue() - highlight.blue());
        };
        QColor letters = highlight;
        for (const QRectF& line : selection) {
            const QRectF part = line.intersected(QRectF(panel.rect()));
            const QRect pixels = QRectF(part.topLeft() * dpr, part.size() * dpr).toAlignedRect().adjusted(1, 1, -1, -1);
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    if (away(shown.pixelColor(x, y)) > away(letters))
                        letters = shown.pixelColor(x, y);
        }
        return letters;
    }

    static FrozenSnapshots snapshots(const std::vector<InlineTestDisplay>& displays)
    {
        FrozenSnapshots all;
        for (const InlineTestDisplay& d : displays)
            all[d.id] = FrozenDisplaySnapshot{d.id, d.frame, d.density, std::nullopt, displayImage(d)};
        return all;
    }

    // A coordinator's request over the whole of `screen` as display 1, frozen as `fill`.
    static InlineAreaAnnotateRequest wholeScreenRequest(QScreen* screen, QColor fill = Qt::white)
    {
        const QRectF frame(QPointF(0, 0), screen->geometry().size());
        InlineAreaAnnotateRequest request;
        request.screens = {InlineAreaScreen{1, frame, frame, screen}};
        request.primaryDisplayID = 1;
        auto frozen = std::make_shared<FrozenAreaCaptureSession>(
            FrozenAreaCaptureSession::fromSnapshots(snapshots({{.id = 1, .frame = frame, .fill = fill}})));
        request.backdrops = frozen->backdrops();
        request.frozenSession = frozen;
        return request;
    }

    InlineAreaSessionEnvironment environment()
    {
        InlineAreaSessionEnvironment env{defaults, logger, platform};
        env.stateDependencies = [this] { return dependencies(); };
        env.smartElements = smartElements;
        return env;
    }

    // A session over the displays in the given order, the first one primary.
    std::unique_ptr<InlineAreaAnnotateSession> session(const std::vector<InlineTestDisplay>& displays,
                                                       std::optional<WindowSelectionSnapshot> windows = WindowSelectionSnapshot{})
    {
        QList<QRectF> frames;
        for (const InlineTestDisplay& d : displays)
            frames.append(d.frame);
        const QRectF desktop = InlineAreaAnnotateSession::desktopFrameFor(frames);
        QList<InlineAreaAnnotateDisplay> records;
        for (const InlineTestDisplay& d : displays) {
            InlineAreaAnnotateDisplay r;
            r.displayID = d.id;
            r.screenFrame = d.frame;
            r.localFrame = InlineAreaAnnotateSession::localFrame(d.frame, desktop);
            r.backdropImage = displayImage(d);
            records.append(r);
        }
        auto frozen = std::make_shared<FrozenAreaCaptureSession>(FrozenAreaCaptureSession::fromSnapshots(snapshots(displays)));
        return std::make_unique<InlineAreaAnnotateSession>(environment(), displays.front().id, desktop, records, frozen,
                                                           ImageFormat::png(), CaptureContext{}, std::move(windows), true,
                                                           [this](CaptureResult r) { results.push_back(std::move(r)); });
    }
};
