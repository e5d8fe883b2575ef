#include "Services/Diagnostics/DiagnosticLogCategory.h"

#include "Shared/Extensions/RawValueTable.h"

namespace {

constexpr bool tableFollowsDeclarationOrder()
{
    for (std::size_t i = 0; i < kDiagnosticLogCategories.size(); ++i)
        if (static_cast<std::size_t>(kDiagnosticLogCategories[i].category) != i)
            return false;
    return true;
}
static_assert(tableFollowsDeclarationOrder(), "toRaw indexes the table by the category's value");

} // namespace

std::optional<DiagnosticLogCategory> diagnosticLogCategoryFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kDiagnosticLogCategories, &DiagnosticLogCategoryInfo::category, raw);
}
