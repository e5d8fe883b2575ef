#pragma once

#include "Services/Capture/ImmediateQuickLookCapture.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"

#include <QImage>
#include <QRectF>

#include <vector>

// The preview windows painted over an image of one whole display whose frame is `screenFrame`
// (bottom-left global points), later ones on top; `baseImage` itself when there is nothing to
// paint.
QImage imageByCompositingQuickLookWindows(const QImage& baseImage, const QRectF& screenFrame,
                                          const std::vector<ImmediateQuickLookCapture>& captures);
// Paints each display's grabs (in grab order) into its images; empty when there are none.
ImmediateWindowPainter quickLookPainter(std::vector<ImmediateQuickLookCapture> captures);
