#include "App/Wiring/ProcessWiringInstall.h"

#include "App/Wiring/AnnotateWiring.h"
#include "App/Wiring/CaptureWiring.h"
#include "App/Wiring/ClipboardWiring.h"
#include "App/Wiring/CloudWiring.h"
#include "App/Wiring/FeatureIntroWiring.h"
#include "App/Wiring/HistoryWiring.h"
#include "App/Wiring/MediaAnalysisWiring.h"
#include "App/Wiring/NotificationsWiring.h"
#include "App/Wiring/OnboardingWiring.h"
#include "App/Wiring/PostCaptureWiring.h"
#include "App/Wiring/PreferencesWiring.h"
#include "App/Wiring/QuickAccessWiring.h"
#include "App/Wiring/RecordingWiring.h"
#include "App/Wiring/ScrollingCaptureWiring.h"
#include "App/Wiring/ShortcutsWiring.h"
#include "App/Wiring/TextRecognitionWiring.h"
#include "App/Wiring/TranslationWiring.h"
#include "App/Wiring/VideoEditorWiring.h"

void installProcessWiring()
{
    // One line an area; each installs only bodies, so the order does not matter.
    installAnnotateWiring();
    installCaptureWiring();
    installClipboardWiring();
    installCloudWiring();
    installFeatureIntroWiring();
    installHistoryWiring();
    installMediaAnalysisWiring();
    installNotificationsWiring();
    installOnboardingWiring();
    installPostCaptureWiring();
    installPreferencesWiring();
    installQuickAccessWiring();
    installRecordingWiring();
    installScrollingCaptureWiring();
    installShortcutsWiring();
    installTextRecognitionWiring();
    installTranslationWiring();
    installVideoEditorWiring();
}
