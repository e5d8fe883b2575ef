#pragma once

#include <QString>

#include <functional>

// The process-wide stores behind [capture] and [capture.after.*], custom recognition models, as the configuration file reads and writes them.
// A member left empty is a store this process does not have: its cells export their built-in
// values and importing them changes nothing.
struct VuroConfigurationCaptureStores {
    // The after-capture matrix, one cell per capture type by its raw value ("dadevoviza", "recording") and action
    // ("save", "showQuickAccess", "copyFile", "openAnnotate"); setting a cell stores the matrix.
    std::function<bool(const QString& type, const QString& action)> isAfterCaptureActionEnabled;
    std::function<void(const QString& type, const QString& action, bool enabled)> setAfterCaptureAction;
};
