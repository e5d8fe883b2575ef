#pragma once

#include "Features/Annotate/Models/AnnotationToolType.h"

class UserDefaults;

// The tool an in-place session starts with, and remembering the last one the user took.
namespace AnnotateToolPreference {

// AnnotateSettingKeys::lastUsedTool when rememberLastTool is true and it names an in-place tool;
// else defaultTool when that names one; else the selection tool.
AnnotationToolType initialTool(const UserDefaults& defaults);
// Stores the tool under AnnotateSettingKeys::lastUsedTool when remembering is on and it is an in-place tool.
void remember(AnnotationToolType tool, UserDefaults& defaults);

}  // namespace AnnotateToolPreference
