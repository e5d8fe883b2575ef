#include "Features/Annotate/Components/CanvasInteractionBridge.h"
