#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class AreaSelectionOverlayView;
class KeyboardLayout;
class QPainter;
class UserDefaults;
enum class SelectionMode;

// What the overlay view asks of the selection magnifier. The view works without one: the zoom is
// then 1 and there is nothing to draw, copy or scroll.
class AreaSelectionOverlayMagnifier {
public:
    virtual ~AreaSelectionOverlayMagnifier() = default;
    virtual double zoom() const = 0;
    virtual void setZoom(double zoom) = 0;
    virtual void resetZoom(bool showByDefault) = 0;
    virtual void setShowsColorPanel(bool shows) = 0;
    virtual void setShowsCoordinates(bool shows) = 0;
    virtual void setReverseZoomDirection(bool reverse) = 0;
    // Places the magnifier at the view point over the backdrop image and has the view repaint
    // where it was and where it is now.
    virtual void update(const QPointF& viewPoint, const QRectF& bounds, const QImage& backdropImage,
                        double contentsScale, AreaSelectionOverlayView& view) = 0;
    // Paints it, last, from the view's paint event (the painter in widget coordinates).
    virtual void paint(QPainter& painter) const = 0;
    virtual void removeLayers() = 0;
    // Copies the sampled colour; true when it did.
    virtual bool copyColorToClipboard() = 0;
    // A zoom step; true when the zoom changed.
    virtual bool handleScroll(double delta, bool hasPreciseScrollingDeltas) = 0;
};

// The in-overlay shortcut that switches between region and window picking, as the mode hint shows it.
struct AreaSelectionOverlayShortcutHint {
    // The key as the user's keyboard layout names it ("A", "Q" on a French keyboard, "Space").
    QString displayString;
    // True when the shortcut holds modifiers; the hint names single keys only.
    bool isIndependent = false;
};

namespace AreaSelectionOverlayHooks {
// The overlay shortcut of a session of this mode (the recording variant for recording sessions);
// none when the user removed it or its key has no name. The stored overlay shortcut
// (AreaSelectionOverlayShortcut), its key named as `layout` prints it (ShortcutConfig's key names;
// the US names without a layout). The two-argument form asks the provider when one is set (for the
// in-overlay shortcut settings), else names the key in the display's current layout.
using ShortcutHintProvider = std::function<std::optional<AreaSelectionOverlayShortcutHint>(SelectionMode)>;
void setShortcutHintProvider(ShortcutHintProvider provider);
std::optional<AreaSelectionOverlayShortcutHint> shortcutHint(SelectionMode mode, UserDefaults& defaults);
std::optional<AreaSelectionOverlayShortcutHint> shortcutHint(SelectionMode mode, UserDefaults& defaults,
                                                             const KeyboardLayout* layout);
}  // namespace AreaSelectionOverlayHooks
