#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionBackdrop.h"
#include "Services/Capture/AreaSelection/AreaSelectionResult.h"
#include "Services/Capture/AreaSelection/AreaSelectionSessionOptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class AreaSelectionController;

// What the area capture needs of the selection overlay: one session at a time, its backdrops and
// the overlay windows that must stay out of the program's own grabs.
class AreaSelectionPresenter {
public:
    virtual ~AreaSelectionPresenter() = default;
    // The outcome arrives once: a result, or an error (cancelled when the user cancelled).
    virtual void startSelection(AreaSelectionSessionOptions options, std::function<void(const AreaSelectionOutcome&)> completion) = 0;
    virtual void cancelSelection() = 0;
    virtual void applyBackdrop(const AreaSelectionBackdrop& backdrop, uint32_t displayID, bool animated) = 0;
    virtual void enableLiveFallbackSelection(uint32_t displayID) = 0;
    virtual void withDisplayOverlayHidden(uint32_t displayID, const std::function<void()>& perform) = 0;
    // The same for work that finishes later: `perform` calls the function it gets when done, and
    // the overlay comes back then.
    virtual void withDisplayOverlayHiddenAsync(uint32_t displayID, std::function<void(std::function<void()> finished)> perform)
    {
        (void)displayID;
        perform([] {});
    }
    // Overlay windows the presenter knows of on the displays, besides this program's stay-on-top
    // windows there, which the grabs of the view model always leave out.
    virtual std::vector<uint32_t> overlayWindowNumbers(const std::set<uint32_t>& displayIDs) const
    {
        (void)displayIDs;
        return {};
    }

    // Over a controller.
    static std::shared_ptr<AreaSelectionPresenter> forController(AreaSelectionController& controller);
};
