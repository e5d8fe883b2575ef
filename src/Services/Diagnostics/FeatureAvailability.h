#pragma once

#include "Services/Diagnostics/DiagnosticLogCategory.h"

#include <QSet>
#include <QString>

#include <functional>
#include <source_location>

// Says that a command reached a feature this version does not have yet: a warning entry
// "Feature not available yet" (detail "feature") in the caller's category, and a warning toast
// "<feature> is not available yet". Never answers a result in the feature's place. GUI thread.
class DiagnosticLogger;

class FeatureAvailability {
public:
    // Shows the toast text; the shared instance uses AppToastManager::shared().
    using ToastPresenter = std::function<void(const QString& message)>;

    // Entries go to `logger`.
    FeatureAvailability(DiagnosticLogger& logger, ToastPresenter toast);

    static FeatureAvailability& shared();

    // `feature` is the user-facing name of the missing feature.
    void reportUnavailable(const QString& feature, DiagnosticLogCategory category,
                           std::source_location where = std::source_location::current()) const;

    // For work the program starts on its own: the same warning entry, once per feature and run,
    // and no toast.
    void logUnavailableOnce(const QString& feature, DiagnosticLogCategory category,
                            std::source_location where = std::source_location::current()) const;

    // The toast text for `feature`.
    static QString message(const QString& feature);

private:
    DiagnosticLogger& m_logger;
    ToastPresenter m_toast;
    mutable QSet<QString> m_logged;
};
