#include "Features/Capture/AreaSelectionPresenter.h"

#include "Services/Capture/AreaSelection/AreaSelectionController.h"

namespace {

class ControllerPresenter final : public AreaSelectionPresenter {
public:
    explicit ControllerPresenter(AreaSelectionController& controller) : m_controller(controller) {}

    void startSelection(AreaSelectionSessionOptions options, std::function<void(const AreaSelectionOutcome&)> completion) override
    {
        controller().startSelection(std::move(options), std::move(completion));
    }
    void cancelSelection() override { controller().cancelSelection(); }
    void applyBackdrop(const AreaSelectionBackdrop& backdrop, uint32_t displayID, bool animated) override
    {
        controller().applyBackdrop(backdrop, displayID, animated);
    }
    void enableLiveFallbackSelection(uint32_t displayID) override { controller().enableLiveFallbackSelection(displayID); }
    void withDisplayOverlayHidden(uint32_t displayID, const std::function<void()>& perform) override
    {
        controller().withDisplayOverlayHidden(displayID, perform);
    }
    void withDisplayOverlayHiddenAsync(uint32_t displayID, std::function<void(std::function<void()> finished)> perform) override
    {
        controller().withDisplayOverlayHiddenAsync(displayID, std::move(perform));
    }
    std::vector<uint32_t> overlayWindowNumbers(const std::set<uint32_t>& displayIDs) const override
    {
        return controller().overlayWindowNumbers(displayIDs);
    }
private:
    AreaSelectionController& controller() const { return m_controller; }

    AreaSelectionController& m_controller;
};

}  // namespace

std::shared_ptr<AreaSelectionPresenter> AreaSelectionPresenter::forController(AreaSelectionController& controller)
{
    return std::make_shared<ControllerPresenter>(controller);
}
