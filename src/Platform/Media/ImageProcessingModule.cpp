// The image processing module (dezavovuru-imageprocessing.so): OpenCV and its libraries, opened by
// the platform the first time an image is processed (ModuleImageProcessor).
#include "Platform/Media/OpenCvImageProcessor.h"

// The process's processor; never destroyed, as pool threads of OpenCV may outlive any static.
extern "C" __attribute__((visibility("default"))) const ImageProcessor* dz_image_processor()
{
    static const auto* processor = new OpenCvImageProcessor();
    return processor;
}
