#pragma once

#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Features/Recording/RecordingSessionUI.h"
#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Stand-ins for the windows of a recording session: each notes what the coordinator asked of it in
// one journal of the test's, and counts itself while it exists. Window numbers are unique.
namespace SessionFakes {

struct Windows;

class Toolbar final : public RecordingSessionUI::ToolbarWindow {
public:
    Toolbar(Windows& windows, const QRectF& anchor);
    ~Toolbar() override;

    RecordingToolbarState& state() override { return m_state; }
    RecordingAnnotationState& annotationState() override { return m_annotations; }
    void setOnRecord(std::function<void()> handler) override { onRecord = std::move(handler); }
    void setOnStop(std::function<void()> handler) override { onStop = std::move(handler); }
    void setOnAnnotateButtonOffsetChanged(std::function<void(double)> handler) override { onOffset = std::move(handler); }
    double annotateButtonCenterXOffset() const override { return 42; }
    void showRecordPanel() override;
    void showRecordingBar(bool visible) override;
    void updateAnchorRect(const QRectF& rect) override { anchor = rect; }
    void orderFront() override;
    void orderOut() override;
    void close() override;
    uint32_t windowNumber() const override { return number; }

    // The record and stop buttons.
    void pressRecord() { onRecord(); }
    void pressStop() { onStop(); }

    Windows& windows;
    QRectF anchor;
    uint32_t number;
    enum class Mode { panel, bar } mode = Mode::panel;
    bool visible = true;
    bool closed = false;
    std::function<void()> onRecord, onStop;
    std::function<void(double)> onOffset;

private:
    RecordingToolbarState m_state;
    RecordingAnnotationState m_annotations;
};

class RegionOverlay final : public RecordingSessionUI::RegionOverlayWindow {
public:
    RegionOverlay(Windows& windows, const QRectF& screen, const QRectF& highlight, RecordingSessionUI::RegionOverlayDelegate& delegate);
    ~RegionOverlay() override;

    void setAccentColor(const QColor& color) override { accent = color; }
    void setInteractionEnabled(bool enabled) override { interaction = enabled; }
    void setInteractionEnabledIfNeeded(bool enabled) override { interaction = enabled; }
    void updateHighlightRect(const QRectF& rect) override { highlight = rect; }
    void setDimEnabled(bool enabled) override { dim = enabled; }
    void showBorder() override { border = true; }
    void orderFrontRegardless() override { shown = true; }
    void close() override { closed = true; }
    uint32_t windowNumber() const override { return number; }

    Windows& windows;
    QRectF screen, highlight;
    RecordingSessionUI::RegionOverlayDelegate& delegate;
    uint32_t number;
    QColor accent;
    bool interaction = false, dim = true, border = true, shown = false, closed = false;
};

// Runs its count out on the next turn when told to, else when finish() is called; a cancel
// answers on the next turn.
class Countdown final : public QObject, public RecordingSessionUI::CountdownWindow {
public:
    Countdown(Windows& windows, const QRectF& rect);
    ~Countdown() override;

    void run(int from, std::function<void(bool)> done) override;
    void setOnNumberShown(std::function<void(int)> handler) override { shown = std::move(handler); }
    void cancel() override;
    void close() override { closed = true; }
    uint32_t windowNumber() const override { return 0; }
    void finish();
    // The countdown shows `number`, as the window's own count does each second.
    void show(int number)
    {
        if (shown)
            shown(number);
    }

    Windows& windows;
    QRectF centeredIn;
    int from = 0;
    bool cancelled = false, closed = false;
    std::function<void(bool)> done;
    std::function<void(int)> shown;
};

// A window that only shows and closes, with the window number the engine excepts.
class Overlay final : public RecordingSessionUI::CameraOverlayWindow,
                      public RecordingSessionUI::AnnotationOverlayWindow,
                      public RecordingSessionUI::KeystrokeOverlayWindow,
                      public RecordingSessionUI::MouseClickHighlightWindow {
public:
    Overlay(Windows& windows, QString kind, const QRectF& rect);
    ~Overlay() override;

    void startPreview() override { note(u"preview"); }
    void orderFrontRegardless() override { note(u"front"); }
    void showKeystroke(const QString& text) override { note(QStringLiteral("key ") + text); }
    void showClickEffect(const QPointF&) override { note(u"click"); }
    void dismissClickEffect() override { note(u"release"); }
    void moveClickEffect(const QPointF&) override { note(u"drag"); }
    void setCursorHighlightEnabled(bool enabled) override { note(enabled ? u"halo on" : u"halo off"); }
    void moveCursorHighlight(const QPointF&) override { note(u"halo"); }
    uint32_t overlayWindowID() const override { return number; }
    void close() override { note(u"close"); }

    void note(QStringView what);

    Windows& windows;
    QString kind;
    QRectF rect;
    uint32_t number;
};

class Palette final : public RecordingSessionUI::AnnotationToolbarWindow {
public:
    explicit Palette(Windows& windows);
    ~Palette() override;
    void setAnchorButtonCenterXOffset(double value) override { offset = value; }
    void positionRelativeToAnchor() override { ++placed; }
    void close() override { closed = true; }

    Windows& windows;
    double offset = 0;
    int placed = 0;
    bool closed = false;
};

// The mouse and key sources: the handlers the coordinator set, for the test to call.
class Sources final : public RecordingSessionUI::MouseClickHighlightService, public RecordingSessionUI::KeystrokeMonitorService {
public:
    explicit Sources(Windows& windows);
    ~Sources() override;
    void setOnMouseDown(std::function<void(QPointF)> h) override { down = std::move(h); }
    void setOnMouseUp(std::function<void()> h) override { up = std::move(h); }
    void setOnMouseDragged(std::function<void(QPointF)> h) override { dragged = std::move(h); }
    void setOnMouseMoved(std::function<void(QPointF)> h) override { moved = std::move(h); }
    void start(const QRectF&) override { running = true; }
    void setOnKeystroke(std::function<void(const QString&)> h) override { keystroke = std::move(h); }
    void start() override { running = true; }
    void stop() override
    {
        running = false;
        down = nullptr;
        up = nullptr;
        dragged = nullptr;
        moved = nullptr;
        keystroke = nullptr;
    }

    Windows& windows;
    bool running = false;
    std::function<void(QPointF)> down, dragged, moved;
    std::function<void()> up;
    std::function<void(const QString&)> keystroke;
};

class Result final : public RecordingSessionUI::ResultController {
public:
    Result(Windows& windows, QString path, RecordingOutputMode mode, QRectF anchor, std::function<void()> onFinished);
    ~Result() override;
    void show() override { shown = true; }
    void close() override
    {
        closed = true;
        if (auto finished = std::exchange(onFinished, nullptr))
            finished();
    }

    Windows& windows;
    QString path;
    RecordingOutputMode mode;
    QRectF anchor;
    std::function<void()> onFinished;
    bool shown = false, closed = false;
};

// Every window of the fakes, the journal, and the answers the test chose.
struct Windows {
    UserDefaults& defaults;
    QStringList journal;
    uint32_t nextNumber = 100;

    std::vector<Toolbar*> toolbars;
    std::vector<RegionOverlay*> overlays;
    std::vector<Countdown*> countdowns;
    std::vector<Overlay*> overlayWindows;
    std::vector<Palette*> palettes;
    std::vector<Sources*> sources;
    std::vector<Result*> results;

    int toolbarsMade = 0, countdownsMade = 0, resultsMade = 0;
    // The countdown runs out by itself on the next turn.
    bool countdownRunsOut = true;
    bool cameraAccess = true;
    std::optional<QString> cameraFailure;
    // The camera opens when openCamera() is called, else at once; the bubble exists while it opens.
    bool holdCamera = false;
    std::function<void()> pendingCamera;
    void openCamera() { std::exchange(pendingCamera, nullptr)(); }

    ManualClock clock{QDateTime(QDate(2026, 3, 7), QTime(9, 0))};
    AnnotateShortcutManager shortcuts{defaults};

    explicit Windows(UserDefaults& d) : defaults(d) {}

    // Windows of any kind that still exist.
    int live() const
    {
        return int(toolbars.size() + overlays.size() + countdowns.size() + overlayWindows.size() + palettes.size() + sources.size());
    }
    Toolbar* toolbar() const { return toolbars.empty() ? nullptr : toolbars.back(); }
    Countdown* countdown() const { return countdowns.empty() ? nullptr : countdowns.back(); }
    Overlay* overlay(QStringView kind) const
    {
        for (Overlay* o : overlayWindows)
            if (o->kind == kind)
                return o;
        return nullptr;
    }

    RecordingSessionUI::Factories factories();
};

}  // namespace SessionFakes
