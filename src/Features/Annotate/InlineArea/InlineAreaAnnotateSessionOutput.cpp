#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"

// The session's outputs. (Being written.)

void InlineAreaAnnotateSession::saveToClipboardAndClose() {}
void InlineAreaAnnotateSession::copyCurrentImage() {}
void InlineAreaAnnotateSession::download() {}
void InlineAreaAnnotateSession::uploadToCloudAndClose() {}
void InlineAreaAnnotateSession::pinToScreen() {}
void InlineAreaAnnotateSession::showImageToText() {}
void InlineAreaAnnotateSession::readQRCode() {}
void InlineAreaAnnotateSession::showTranslate() {}
void InlineAreaAnnotateSession::switchToScrollshot() {}
void InlineAreaAnnotateSession::switchToRecord() {}
