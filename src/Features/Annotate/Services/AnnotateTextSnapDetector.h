#pragma once

#include "Features/Annotate/Models/AnnotateTextLineProfile.h"

#include <QSizeF>

class AnnotateTextRecognizer;
class QImage;

// The lines of text of an image, for highlighter snapping. Stateless; blocks while `recognizer`
// works, so callers run it off the GUI thread. Any thread, several at once.
namespace AnnotateTextSnapDetector {

// Every usable line that `recognizer` reads in `image`, in image points of `imagePointSize` (the
// logical size, whatever the pixel size of `image`), origin bottom-left, y up; top line first.
// Lines below 0.3 confidence, narrower than 6, lower than 4 or taller than a quarter of the image
// are left out. Never fails: a non-positive size or a failed recognition gives the empty profile.
AnnotateTextLineProfile detectLines(const QImage& image, QSizeF imagePointSize, const AnnotateTextRecognizer& recognizer);

}  // namespace AnnotateTextSnapDetector
