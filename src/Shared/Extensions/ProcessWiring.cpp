#include "Shared/Extensions/ProcessWiring.h"

#include <cstdio>
#include <cstdlib>

void ProcessWiringDetail::notWired(std::string_view function)
{
    std::fprintf(stderr, "%.*s is not wired: App's wiring installs it at start-up (installProcessWiring)\n",
                 int(function.size()), function.data());
    std::abort();
}
