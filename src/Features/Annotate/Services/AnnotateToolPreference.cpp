#include "Features/Annotate/Services/AnnotateToolPreference.h"

#include "Platform/UserDefaults.h"

#include <algorithm>

using namespace Qt::StringLiterals;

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
    return defaults.boolValue(u"annotate.rememberLastTool"_s).value_or(false);
}

}  // namespace

AnnotationToolType AnnotateToolPreference::initialTool(const UserDefaults& defaults)
{
    if (remembersLastTool(defaults))
        if (const auto last = inlineTool(defaults.string(u"annotate.lastUsedTool"_s)))
            return *last;
    if (const auto configured = inlineTool(defaults.string(u"annotate.defaultTool"_s)))
        return *configured;
    return AnnotationToolType::selection;
}

void AnnotateToolPreference::remember(AnnotationToolType tool, UserDefaults& defaults)
{
    if (!remembersLastTool(defaults) || std::ranges::find(kInlineAnnotateTools, tool) == kInlineAnnotateTools.end())
        return;
    defaults.set(u"annotate.lastUsedTool"_s, toRaw(tool).toString());
}
