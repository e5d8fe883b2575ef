#include "App/Wiring/VideoEditorWiring.h"

#include "Features/VideoEditor/VideoEditorManager.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Extensions/ProcessWiring.h"

namespace {

VideoEditorManager& videoEditorManagerInstance()
{
    static VideoEditorManager manager(FeatureAvailability::shared());
    return manager;
}

}  // namespace

void installVideoEditorWiring()
{
    ProcessWiring<&VideoEditorManager::shared>::install(&videoEditorManagerInstance);
}
