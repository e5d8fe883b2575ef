#include "App/Wiring/ProcessWiring.h"

#include "App/Wiring/HistoryWiring.h"
#include "App/Wiring/MediaAnalysisWiring.h"
#include "App/Wiring/NotificationsWiring.h"
#include "App/Wiring/RecordingWiring.h"
#include "App/Wiring/TextRecognitionWiring.h"
#include "App/Wiring/TranslationWiring.h"
#include "App/Wiring/VideoEditorWiring.h"

void installProcessWiring()
{
    // One line an area; each installs only bodies, so the order does not matter.
    installHistoryWiring();
    installMediaAnalysisWiring();
    installNotificationsWiring();
    installRecordingWiring();
    installTextRecognitionWiring();
    installTranslationWiring();
    installVideoEditorWiring();
}
