#include "Services/MediaAnalysis/ForegroundCutoutResult.h"

#include "Shared/Localization/Texts/ForegroundCutout.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array kDecisionNames{
    std::pair{ForegroundAutoCropDecision::suggested, "suggested"},
    std::pair{ForegroundAutoCropDecision::skippedNoOpaquePixels, "skippedNoOpaquePixels"},
    std::pair{ForegroundAutoCropDecision::skippedTouchesEdge, "skippedTouchesEdge"},
    std::pair{ForegroundAutoCropDecision::skippedSubjectTooSmall, "skippedSubjectTooSmall"},
    std::pair{ForegroundAutoCropDecision::skippedNotMeaningful, "skippedNotMeaningful"},
};

} // namespace

QString rawValue(ForegroundAutoCropDecision decision)
{
    for (const auto& [value, name] : kDecisionNames) {
        if (value == decision)
            return QString::fromLatin1(name);
    }
    return {};
}

std::optional<ForegroundAutoCropDecision> foregroundAutoCropDecision(const QString& rawValue)
{
    for (const auto& [value, name] : kDecisionNames) {
        if (rawValue == QLatin1StringView(name))
            return value;
    }
    return std::nullopt;
}

QString ForegroundCutoutError::description() const
{
    switch (kind) {
    case Kind::unsupportedOS: return L10n::ForegroundCutout::unsupportedOS();
    case Kind::noSubjectDetected: return L10n::ForegroundCutout::noSubjectDetected();
    case Kind::imageConversionFailed: return L10n::ForegroundCutout::imageConversionFailed();
    case Kind::cutoutFailed: return L10n::ForegroundCutout::cutoutFailed(underlyingDescription);
    }
    return L10n::ForegroundCutout::genericFailure();
}
