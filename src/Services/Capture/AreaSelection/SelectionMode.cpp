#include "Services/Capture/AreaSelection/SelectionMode.h"

#include "Shared/Extensions/RawValueTable.h"

QStringView toRaw(SelectionMode mode)
{
    return RawValueTable::rawOf(kSelectionModes, &SelectionModeInfo::mode, mode);
}

std::optional<SelectionMode> selectionModeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kSelectionModes, &SelectionModeInfo::mode, raw);
}
