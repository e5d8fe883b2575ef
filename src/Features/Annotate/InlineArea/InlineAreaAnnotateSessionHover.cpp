#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"

// Hover detection: window and UI-element highlight under the pointer. (Being written.)

void InlineAreaAnnotateSession::subscribeToSmartElementHighlights() {}
void InlineAreaAnnotateSession::cancelSmartElementQueries() {}
void InlineAreaAnnotateSession::updatePointer(QPointF) {}
void InlineAreaAnnotateSession::pointerExited(const QRectF&) {}
void InlineAreaAnnotateSession::setPointerOverChrome(bool over) { setPointerOverChromeValue(over); }
void InlineAreaAnnotateSession::toggleDetectionMode() {}
void InlineAreaAnnotateSession::selectHoveredTarget() {}
void InlineAreaAnnotateSession::clearHover() { setHoverHighlightRect(std::nullopt); }
