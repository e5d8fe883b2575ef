#include "Features/Annotate/Services/AnnotateToolPreference.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <algorithm>

namespace {

std::optional<AnnotationToolType> inlineTool(const std::optional<QString>& raw)
{
    if (!raw)
        return std::nullopt;
    const auto tool = annotationToolTypeFromRaw(*raw);
    if (!tool || std::ranges::find(kInlineAnnotateTools, *tool) == kInlineAnnotateTools.end())
        return std::nullopt;
    return tool;
}

bool remembersLastTool(const UserDefaults& defaults)
{
    return defaults.get(AnnotateSettingKeys::rememberLastTool);
}

}  // namespace

AnnotationToolType AnnotateToolPreference::initialTool(const UserDefaults& defaults)
{
    if (remembersLastTool(defaults))
        if (const auto last = inlineTool(defaults.stored(AnnotateSettingKeys::lastUsedTool)))
            return *last;
    if (const auto configured = inlineTool(defaults.get(AnnotateSettingKeys::defaultTool)))
        return *configured;
    return AnnotationToolType::selection;
}

void AnnotateToolPreference::remember(AnnotationToolType tool, UserDefaults& defaults)
{
    if (!remembersLastTool(defaults) || std::ranges::find(kInlineAnnotateTools, tool) == kInlineAnnotateTools.end())
        return;
    defaults.set(AnnotateSettingKeys::lastUsedTool, toRaw(tool));
}
