#pragma once

#include "Features/Annotate/Models/MockupPreset.h"

#include <QList>

// The built-in mockup presets in display order, "Flat" first, "Dramatic" last.
struct DefaultPresets {
    static const QList<MockupPreset>& all();
};
