#pragma once

#include "Services/Translation/TranslationBackend.h"

#include <QStringList>

#include <optional>

class ApertiumProcess;
class DominantLanguageDetector;

// Translation by the Apertium pairs installed on this computer. The source language is the
// detector's answer for the whole batch; the batch goes to one translator run, one line a request.
class ApertiumTranslationBackend final : public TranslationBackend {
public:
    ApertiumTranslationBackend(const ApertiumProcess& process, const DominantLanguageDetector& detector)
        : m_process(process), m_detector(detector)
    {
    }

    // Installed when a mode translates the pair, supported when Debian packages the pair
    // (packagedPairs()), else unsupported. Never fails.
    QFuture<AvailabilityOutcome> availability(const QString& source, const QString& target) override;
    QFuture<Outcome> translate(const QList<TranslationRequest>& requests, const QString& target) override;

    AvailabilityOutcome availabilityBlocking(const QString& source, const QString& target) const;
    Outcome translateBlocking(const QList<TranslationRequest>& requests, const QString& target) const;

    // The pairs, as ISO 639-3 codes "source-target", that Debian packages as apertium-<pair>
    // among the target languages (apertium-eng-spa, apertium-es-pt, apertium-fr-es,
    // apertium-spa-ita; each translates both ways).
    static const QStringList& packagedPairs();
    // The installed mode that translates `source` into `target`, if any.
    static std::optional<QString> modeFor(const QStringList& installedModes, const QString& source, const QString& target);

private:
    const ApertiumProcess& m_process;
    const DominantLanguageDetector& m_detector;
};
