// The session's side of the magnifier and pointer chrome: the registry of the displays' host
// views, which display shows the chrome, and the magnifier's copy and format keys.

#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"

#include "Features/Annotate/InlineArea/InlineAreaMagnifierHostView.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void InlineAreaAnnotateSession::initializeMagnifierSettings()
{
    // Anything but "hex" is RGB.
    const std::optional<QString> raw = m_env.defaults.string(CaptureSettingKeys::magnifierColorFormat.name());
    m_magnifierColorFormat = raw && AreaSelectionMagnifier::colorFormatFromRaw(*raw) == AreaSelectionMagnifier::ColorFormat::hex
        ? AreaSelectionMagnifier::ColorFormat::hex
        : AreaSelectionMagnifier::ColorFormat::rgb;
}

void InlineAreaAnnotateSession::registerMagnifierHostView(InlineAreaMagnifierHostView& view, const InlineAreaAnnotateDisplay& display)
{
    // The same view again (the session back to selecting) keeps the zoom the user scrolled to.
    QPointer<InlineAreaMagnifierHostView>& entry = m_magnifierHostViews[display.displayID];
    const bool again = entry == &view;
    entry = &view;
    view.setBackdrop(display.backdropImage, QRectF(QPointF(0, 0), display.localFrame.size()));

    AreaSelectionMagnifier& magnifier = view.magnifier();
    magnifier.setShowsColorPanel(showsMagnifierColorPanel());
    magnifier.setShowsCoordinates(true);
    magnifier.setCopyShortcutDisplay(u"Ctrl+C"_s);
    magnifier.setFormatToggleShortcutDisplay(u"Shift"_s);
    magnifier.setColorFormat(m_magnifierColorFormat);
    if (!again)
        magnifier.resetZoom(showsMagnifierByDefault());

    renderMagnifierHostView(view, display);
}

InlineAreaMagnifierHostView* InlineAreaAnnotateSession::magnifierHostView(uint32_t displayID) const
{
    const auto it = m_magnifierHostViews.find(displayID);
    return it == m_magnifierHostViews.end() ? nullptr : it->second.data();
}

void InlineAreaAnnotateSession::forEachMagnifierHostView(
    const std::function<void(InlineAreaMagnifierHostView&, const InlineAreaAnnotateDisplay&)>& body) const
{
    for (const InlineAreaAnnotateDisplay& display : m_displays)
        if (InlineAreaMagnifierHostView* view = magnifierHostView(display.displayID))
            body(*view, display);
}

void InlineAreaAnnotateSession::renderPointerChrome()
{
    forEachMagnifierHostView([this](InlineAreaMagnifierHostView& view, const InlineAreaAnnotateDisplay& display) {
        renderMagnifierHostView(view, display);
    });
}

void InlineAreaAnnotateSession::renderMagnifierHostView(InlineAreaMagnifierHostView& view, const InlineAreaAnnotateDisplay& display)
{
    // The hint follows the detection mode; the same text again changes nothing.
    view.magnifier().setDetectionHint(detectionHintText());
    const std::optional<QPointF>& location = m_selectionPointerLocation;
    const bool shown = m_phase == InlineAreaAnnotatePhase::selecting && !m_isPointerOverChrome && location
        && displayIDContainingDesktopPoint(*location) == display.displayID;
    if (!shown) {
        view.hideChrome();
        return;
    }
    // Desktop space (y down) into the view's y-up points, clamped into the display.
    const QRectF& frame = display.localFrame;
    const double x = std::min(std::max(location->x() - frame.left(), 0.0), frame.width());
    const double y = std::min(std::max(frame.bottom() - location->y(), 0.0), frame.height());
    view.update(QPointF(x, y));
}

bool InlineAreaAnnotateSession::copyMagnifierColor(const QWidget* eventWindow)
{
    std::vector<uint32_t> candidates;
    if (eventWindow)
        for (const auto& [displayID, view] : m_magnifierHostViews)
            if (view && view->window() == eventWindow) {
                candidates.push_back(displayID);
                break;
            }
    if (m_pointerDisplayID)
        candidates.push_back(*m_pointerDisplayID);
    for (const uint32_t displayID : candidates)
        if (InlineAreaMagnifierHostView* view = magnifierHostView(displayID))
            if (view->magnifier().copyColorToClipboard())
                return true;
    return false;
}

void InlineAreaAnnotateSession::toggleMagnifierColorFormat()
{
    m_magnifierColorFormat = AreaSelectionMagnifier::toggled(m_magnifierColorFormat);
    m_env.defaults.set(CaptureSettingKeys::magnifierColorFormat, AreaSelectionMagnifier::toRaw(m_magnifierColorFormat));
    // A changed format rewrites each magnifier's colour line at once.
    forEachMagnifierHostView([this](InlineAreaMagnifierHostView& view, const InlineAreaAnnotateDisplay&) {
        view.magnifier().setColorFormat(m_magnifierColorFormat);
    });
}
