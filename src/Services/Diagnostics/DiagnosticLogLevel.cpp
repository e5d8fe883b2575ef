#include "Services/Diagnostics/DiagnosticLogLevel.h"

#include "Shared/Extensions/RawValueTable.h"

namespace {

constexpr bool levelTableFollowsDeclarationOrder()
{
    for (std::size_t i = 0; i < kDiagnosticLogLevels.size(); ++i)
        if (static_cast<std::size_t>(kDiagnosticLogLevels[i].level) != i)
            return false;
    return true;
}
static_assert(levelTableFollowsDeclarationOrder(), "toRaw indexes the table by the level's value");

} // namespace

std::optional<DiagnosticLogLevel> diagnosticLogLevelFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kDiagnosticLogLevels, &DiagnosticLogLevelInfo::level, raw);
}
