#include "Services/FeatureHooks/FeatureHooks.h"

#include "Services/Preferences/PreferencesProviding.h"
#include "Services/QuickAccess/QuickAccessManaging.h"

namespace {

class NoPreferences final : public PreferencesProviding {
public:
    bool isActionEnabled(AfterCaptureAction, CaptureType) const override { return false; }
};

class NoQuickAccess final : public QuickAccessManaging {
public:
    static void finish(const ItemCompletion& done)
    {
        if (done)
            done(std::nullopt);
    }

    void addDadevoviza(const QString&, ItemCompletion done) override { finish(done); }
    void addVideo(const QString&, ItemCompletion done) override { finish(done); }
    void pinDadevoviza(const QUuid&) override {}
    void pinDadevoviza(const QString&, ItemCompletion done) override { finish(done); }
};

} // namespace

FeatureHooks& FeatureHooks::process()
{
    static FeatureHooks hooks;
    return hooks;
}

PreferencesProviding& FeatureHooks::processPreferences()
{
    if (const FeatureHooks& hooks = process(); hooks.preferences)
        return hooks.preferences();
    static NoPreferences none;
    return none;
}

QuickAccessManaging& FeatureHooks::processQuickAccess()
{
    if (const FeatureHooks& hooks = process(); hooks.quickAccess)
        return hooks.quickAccess();
    static NoQuickAccess none;
    return none;
}
