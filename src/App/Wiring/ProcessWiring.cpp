#include "App/Wiring/ProcessWiring.h"

#include "App/Wiring/FeatureIntroWiring.h"
#include "App/Wiring/AnnotateWiring.h"
#include "App/Wiring/HistoryWiring.h"
#include "App/Wiring/ShortcutsWiring.h"
#include "App/Wiring/OnboardingWiring.h"
#include "App/Wiring/PreferencesWiring.h"

void installProcessWiring()
{
    // One line an area; each installs only bodies, so the order does not matter.
    installAnnotateWiring();
    installHistoryWiring();
    installShortcutsWiring();
    installFeatureIntroWiring();
    installOnboardingWiring();
    installPreferencesWiring();
}
