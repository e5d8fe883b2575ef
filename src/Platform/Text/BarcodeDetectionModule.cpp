// The barcode module (dezavovuru-barcodes.so): ZXing-C++, opened by the platform the first time a
// QR code is read or made (ModuleBarcodeDetector).
#include "Platform/Text/ZXingBarcodeDetector.h"

// The process's detector; never destroyed, as reads on pool threads may outlive any static.
extern "C" __attribute__((visibility("default"))) const BarcodeDetector* dz_barcode_detector()
{
    static const auto* detector = new ZXingBarcodeDetector();
    return detector;
}
