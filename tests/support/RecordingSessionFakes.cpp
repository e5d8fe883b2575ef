#include "support/RecordingSessionFakes.h"

using namespace Qt::StringLiterals;

namespace SessionFakes {

Toolbar::Toolbar(Windows& w, const QRectF& a)
    : windows(w), anchor(a), number(w.nextNumber++), m_state(w.defaults), m_annotations({.clock = w.clock, .shortcuts = w.shortcuts})
{
    windows.toolbars.push_back(this);
    ++windows.toolbarsMade;
    windows.journal << u"toolbar panel"_s;
}

Toolbar::~Toolbar()
{
    std::erase(windows.toolbars, this);
}

void Toolbar::showRecordPanel()
{
    mode = Mode::panel;
    visible = true;
    windows.journal << u"toolbar panel"_s;
}

void Toolbar::showRecordingBar(bool shown)
{
    mode = Mode::bar;
    visible = shown;
    windows.journal << (shown ? u"toolbar bar"_s : u"toolbar bar hidden"_s);
}

void Toolbar::orderFront()
{
    visible = true;
    windows.journal << u"toolbar front"_s;
}

void Toolbar::orderOut()
{
    visible = false;
    windows.journal << u"toolbar out"_s;
}

void Toolbar::close()
{
    closed = true;
    windows.journal << u"toolbar close"_s;
}

RegionOverlay::RegionOverlay(Windows& w, const QRectF& s, const QRectF& h, RecordingSessionUI::RegionOverlayDelegate& d)
    : windows(w), screen(s), highlight(h), delegate(d), number(w.nextNumber++)
{
    windows.overlays.push_back(this);
}

RegionOverlay::~RegionOverlay()
{
    std::erase(windows.overlays, this);
}

Countdown::Countdown(Windows& w, const QRectF& rect) : windows(w), centeredIn(rect)
{
    windows.countdowns.push_back(this);
    ++windows.countdownsMade;
}

Countdown::~Countdown()
{
    std::erase(windows.countdowns, this);
}

void Countdown::run(int start, std::function<void(bool)> answer)
{
    from = start;
    done = std::move(answer);
    windows.journal << u"countdown %1"_s.arg(start);
    if (cancelled)
        QTimer::singleShot(0, this, [this] { if (done) std::exchange(done, nullptr)(false); });
    else if (windows.countdownRunsOut)
        QTimer::singleShot(0, this, [this] { finish(); });
}

void Countdown::cancel()
{
    cancelled = true;
    windows.journal << u"countdown cancel"_s;
    QTimer::singleShot(0, this, [this] {
        if (done)
            std::exchange(done, nullptr)(false);
    });
}

void Countdown::finish()
{
    if (done)
        std::exchange(done, nullptr)(!cancelled);
}

Overlay::Overlay(Windows& w, QString k, const QRectF& r) : windows(w), kind(std::move(k)), rect(r), number(w.nextNumber++)
{
    windows.overlayWindows.push_back(this);
    note(u"made");
}

Overlay::~Overlay()
{
    std::erase(windows.overlayWindows, this);
}

void Overlay::note(QStringView what)
{
    windows.journal << kind + u' ' + what.toString();
}

Palette::Palette(Windows& w) : windows(w)
{
    windows.palettes.push_back(this);
}

Palette::~Palette()
{
    std::erase(windows.palettes, this);
}

Sources::Sources(Windows& w) : windows(w)
{
    windows.sources.push_back(this);
}

Sources::~Sources()
{
    std::erase(windows.sources, this);
}

Result::Result(Windows& w, QString p, RecordingOutputMode m, QRectF a, std::function<void()> finished)
    : windows(w), path(std::move(p)), mode(m), anchor(a), onFinished(std::move(finished))
{
    windows.results.push_back(this);
    ++windows.resultsMade;
    windows.journal << u"result"_s;
}

Result::~Result()
{
    std::erase(windows.results, this);
}

RecordingSessionUI::Factories Windows::factories()
{
    using namespace RecordingSessionUI;
    Factories f;
    f.toolbarWindow = [this](const QRectF& anchor) { return std::make_unique<Toolbar>(*this, anchor); };
    f.regionOverlayWindow = [this](const QRectF& screen, const QRectF& highlight, RegionOverlayDelegate& delegate) {
        return std::make_unique<RegionOverlay>(*this, screen, highlight, delegate);
    };
    f.countdownWindow = [this](const QRectF& rect) { return std::make_unique<Countdown>(*this, rect); };
    f.requestCameraAccess = [this](std::function<void(bool)> done) { done(cameraAccess); };
    f.cameraOverlayWindow = [this](const QRectF& rect, const QString&, CameraOverlayMade done) {
        auto window = std::make_shared<std::unique_ptr<CameraOverlayWindow>>(std::make_unique<Overlay>(*this, u"camera"_s, rect));
        auto open = [this, window, done = std::move(done)] {
            if (cameraFailure) {
                window->reset();
                done(std::unexpected(*cameraFailure));
            } else {
                done(std::move(*window));
            }
        };
        if (holdCamera)
            pendingCamera = std::move(open);
        else
            open();
    };
    f.annotationOverlayWindow = [this](const QRectF& rect, RecordingAnnotationState&) {
        return std::make_unique<Overlay>(*this, u"drawing"_s, rect);
    };
    f.annotationToolbarWindow = [this](RecordingAnnotationState&, ToolbarWindow&, AnnotationOverlayWindow&, const QRectF&) {
        return std::make_unique<Palette>(*this);
    };
    f.clickHighlightWindow = [this](const QRectF& rect) { return std::make_unique<Overlay>(*this, u"clicks"_s, rect); };
    f.clickHighlightService = [this] { return std::make_unique<Sources>(*this); };
    f.keystrokeOverlayWindow = [this](const QRectF& rect) { return std::make_unique<Overlay>(*this, u"keys"_s, rect); };
    f.keystrokeMonitorService = [this] { return std::make_unique<Sources>(*this); };
    f.resultController = [this](const QString& path, RecordingOutputMode mode, const QRectF& anchor, std::function<void()> finished) {
        return std::make_unique<Result>(*this, path, mode, anchor, std::move(finished));
    };
    return f;
}

}  // namespace SessionFakes
