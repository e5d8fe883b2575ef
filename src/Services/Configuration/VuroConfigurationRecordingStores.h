#pragma once

#include <QString>

#include <functional>

// The process-wide stores behind [recording] and its sub-tables, as the configuration file reads and writes them.
// A member left empty is a service this process does not have; the plain settings keys are
// written all the same.
struct VuroConfigurationRecordingStores {
    // The live annotation shortcut: the held modifier ("shift", "control", "option") and how long
    // it is held, in seconds; setting either saves the configuration.
    std::function<void(const QString& modifier)> setAnnotationShortcutModifier;
    std::function<void(double seconds)> setAnnotationShortcutHoldDuration;
};
