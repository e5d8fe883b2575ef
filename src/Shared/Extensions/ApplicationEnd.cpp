#include "Shared/Extensions/ApplicationEnd.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& applicationEndWork()
{
    static std::vector<std::function<void()>> work;
    return work;
}

}  // namespace

void ApplicationEnd::add(std::function<void()> work)
{
    if (work)
        applicationEndWork().push_back(std::move(work));
}

void ApplicationEnd::finish()
{
    std::vector<std::function<void()>>& queued = applicationEndWork();
    while (!queued.empty()) {
        std::function<void()> work = std::move(queued.back());
        queued.pop_back();
        work();
    }
}
