#include "Services/Capture/SmartElement/SmartElementCaptureController.h"

#include "Services/Capture/SmartElement/SmartElementQueryService.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Localization/L10nCapture.h"
#include "Shared/Localization/L10nCommon.h"

#include "support/ScriptedAccessibilityFinder.h"
#include "support/SyntheticTopologies.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SmartElementCaptureController, StartingWithoutTheAccessibilityBusShowsWhyInAWarningToast)
{
    struct Case {
        bool busAvailable;
        QStringList warnings;
        QStringList availabilityToasts;
    };
    const Case cases[] = {
        {false, {L10n::SmartElementCapture::needsAccessibility()}, {}},
        {true, {}, {FeatureAvailability::message(L10n::Actions::captureSmartElement())}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.busAvailable);
        TestLogger log;
        auto finder = std::make_shared<ScriptedAccessibilityFinder>();
        finder->available = c.busAvailable;
        SmartElementQueryService queries({.finder = finder, .logger = log, .screens = [] { return SyntheticTopologies::single(); }});
        QStringList availabilityToasts;
        const FeatureAvailability availability(log, [&](const QString& message) { availabilityToasts.append(message); });
        QStringList warnings;
        SmartElementCaptureController controller({
            .queries = queries,
            .availability = availability,
            .logger = log,
            .warningToast = [&](const QString& message) { warnings.append(message); },
        });

        controller.startCapture();
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(availabilityToasts, c.availabilityToasts);
        EXPECT_FALSE(controller.isActive());
        EXPECT_EQ(log.lines().filter(u"accessibility bus unavailable"_s).size(), c.busAvailable ? 0 : 1);
        finder->stopHolding();
    }
}

} // namespace
