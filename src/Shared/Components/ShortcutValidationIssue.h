#pragma once

#include <QString>

enum class ShortcutValidationSeverity { warning, error };

// The owner's verdict on a recorded shortcut, shown beside the recorder; absent = valid.
struct ShortcutValidationIssue {
    ShortcutValidationSeverity severity = ShortcutValidationSeverity::warning;
    QString message;  // shown to the user unchanged
    friend bool operator==(const ShortcutValidationIssue&, const ShortcutValidationIssue&) = default;
};
