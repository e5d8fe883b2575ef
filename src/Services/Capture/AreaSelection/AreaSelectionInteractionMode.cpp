#include "Services/Capture/AreaSelection/AreaSelectionInteractionMode.h"

#include "Shared/Extensions/RawValueTable.h"

QStringView toRaw(AreaSelectionInteractionMode mode)
{
    return RawValueTable::rawOf(kAreaSelectionInteractionModes, &AreaSelectionInteractionModeInfo::mode, mode);
}

std::optional<AreaSelectionInteractionMode> areaSelectionInteractionModeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kAreaSelectionInteractionModes, &AreaSelectionInteractionModeInfo::mode, raw);
}
