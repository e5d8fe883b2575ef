#include "Features/Annotate/Managers/AnnotateQuickAccessLink.h"

#include "Shared/Extensions/ProcessWiring.h"

AnnotateQuickAccessLink AnnotateQuickAccessLink::live()
{
    return ProcessWiring<&AnnotateQuickAccessLink::live>::make();
}
