#include "Features/Annotate/Services/DefaultPresets.h"

const QList<MockupPreset>& DefaultPresets::all()
{
    static const QList<MockupPreset> presets {
        MockupPreset::flat(),          MockupPreset::leftTilt(),      MockupPreset::rightTilt(),
        MockupPreset::topView(),       MockupPreset::isometricLeft(), MockupPreset::isometricRight(),
        MockupPreset::heroShot(),      MockupPreset::dramatic(),
    };
    return presets;
}
