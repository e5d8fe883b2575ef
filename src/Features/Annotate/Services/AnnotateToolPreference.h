#pragma once

#include "Features/Annotate/Models/AnnotationToolType.h"

class UserDefaults;

// The tool an in-place session starts with, and remembering the last one the user took.
namespace AnnotateToolPreference {

// "annotate.lastUsedTool" when "annotate.rememberLastTool" is true and it names an in-place tool;
// else "annotate.defaultTool" when that names one; else the selection tool.
AnnotationToolType initialTool(const UserDefaults& defaults);
// Stores the tool under "annotate.lastUsedTool" when remembering is on and it is an in-place tool.
void remember(AnnotationToolType tool, UserDefaults& defaults);

}  // namespace AnnotateToolPreference
