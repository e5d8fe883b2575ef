#include "Features/Recording/Models/AnnotationClearMode.h"

#include "Shared/Localization/Texts/RecordingAnnotation.h"

#include <QHashFunctions>

#include <cmath>

QString AnnotationClearMode::displayName() const
{
    if (const std::optional<double> seconds = timeBasedSeconds()) {
        // The fraction is dropped, as an integer conversion does; out-of-range values show 0.
        const double whole = std::trunc(*seconds);
        const qint64 shown = std::isfinite(whole) && std::abs(whole) < 9.0e18 ? static_cast<qint64>(whole) : 0;
        return QString::number(shown) + u's';
    }
    if (const std::optional<int> count = countBasedCount())
        return L10n::RecordingAnnotation::lastCount(*count);
    return L10n::RecordingAnnotation::persist();
}

std::size_t qHash(const AnnotationClearMode& mode, std::size_t seed)
{
    seed = qHashMulti(seed, mode.m_value.index());
    if (const std::optional<double> seconds = mode.timeBasedSeconds())
        return qHash(*seconds, seed);
    if (const std::optional<int> count = mode.countBasedCount())
        return qHash(*count, seed);
    return seed;
}
