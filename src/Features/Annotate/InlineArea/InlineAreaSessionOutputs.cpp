#include "Features/Annotate/InlineArea/InlineAreaSessionOutputs.h"

#include "Shared/Extensions/ProcessWiring.h"

InlineAreaSessionOutputs InlineAreaSessionOutputs::live(std::function<InlineAreaCaptureCommands*()> captureCommands)
{
    return ProcessWiring<&InlineAreaSessionOutputs::live>::make(std::move(captureCommands));
}
