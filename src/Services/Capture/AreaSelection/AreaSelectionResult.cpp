#include "Services/Capture/AreaSelection/AreaSelectionResult.h"

AreaSelectionResult::AreaSelectionResult(AreaSelectionTarget target, uint32_t displayID, SelectionMode mode,
                                         std::optional<std::set<uint32_t>> displayIDs)
    : target(std::move(target)), displayID(displayID), mode(mode)
{
    if (displayIDs && !displayIDs->empty())
        this->displayIDs = std::move(*displayIDs);
    else
        this->displayIDs = {displayID};
}
