#pragma once

#include "Features/Capture/CaptureFlowDependencies.h"
#include "Services/Capture/ShareableContent.h"

#include <QString>

#include <memory>
#include <optional>

struct WindowCaptureTarget;

// One capture of the focused window: the window resolved, saved alone with its application's
// context, and the result published. The export folder is granted already. GUI thread only.
class ActiveWindowCaptureFlow : public std::enable_shared_from_this<ActiveWindowCaptureFlow> {
public:
    ActiveWindowCaptureFlow(CaptureFlowDependencies dependencies, QString exportDirectory);

    void start();

private:
    void capture(const std::optional<WindowCaptureTarget>& target);
    void end();
    bool ownerAlive() const { return !m_deps.owner.isNull(); }

    CaptureFlowDependencies m_deps;
    QString m_exportDirectory;
    ShareableContentTask m_prefetched;
};
