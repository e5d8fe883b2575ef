#pragma once

#include <memory>

class QWindow;

// Whether the program shows in the task bar like an ordinary application (regular) or lives
// in the tray only (accessory).
enum class ActivationPolicy { regular, accessory };

// The application's activation policy. Under accessory, ordinary windows (normal windows and
// dialogs) are kept out of the task bar; under regular they show there. Panels and tool
// windows never show in the task bar either way.
class ApplicationActivation {
public:
    virtual ~ApplicationActivation() = default;
    virtual ActivationPolicy policy() const = 0;
    virtual void setPolicy(ActivationPolicy policy) = 0;

    // The process instance for the display the application runs on, from the platform loader
    // (PlatformServices). It starts as accessory: the start-up sequence raises it to regular when
    // the settings ask for that.
    static ApplicationActivation& shared();
    // The backend for the display the application runs on, made now.
    static std::unique_ptr<ApplicationActivation> makeForApplication();
};

// Remembers the policy and changes no window: for displays without a task-bar protocol.
class StoredActivation : public ApplicationActivation {
public:
    explicit StoredActivation(ActivationPolicy initial = ActivationPolicy::accessory) : m_policy(initial) {}
    ActivationPolicy policy() const override { return m_policy; }
    void setPolicy(ActivationPolicy policy) override { m_policy = policy; }

private:
    ActivationPolicy m_policy;
};
