#pragma once

#include <QString>

// The history panel's own localisable texts, whose keys are their English texts. "Open in
// Finder" keeps its key and reads "Open in File Manager" by default.
namespace HistoryPanelTexts {
QString openInFinder();
QString copy();
QString edit();
QString deleteAction();
QString fileMissing();
}  // namespace HistoryPanelTexts
