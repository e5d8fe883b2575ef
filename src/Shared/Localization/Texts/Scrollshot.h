#pragma once

#include "Shared/Localization/L10nCore.h"

// The chrome of scrolling capture: start button, help card, autoscroll pill, result bar and message bubble,
// and the notice after its export.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::Scrollshot {
QString startScrollshot();
QString needHelp();
QString helpTitle();
QString helpSelectArea();
QString helpScrollSteadily();
QString helpAfterDone();
QString autoscroll();
QString stopScrolling();
QString edit();
QString download();
QString close();
QString copyToClipboard();
QString scrollOrAutoscrollHint();
QString reachedBottom();
QString scrollingTooFast();
QString maximumSizeReached();
QString scrollVertically();
QString unableToRecognize();
QString unableToScrollshot();
// After an export: `count` frames were refused during the session and are missing from the image.
QString framesLeftOut(int count);
// The annotation editor's AnnotateUI::uploadToCloud(), under the same key.
QString uploadToCloud();
} // namespace L10n::Scrollshot
