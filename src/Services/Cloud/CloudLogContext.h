#pragma once

#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Diagnostics/DiagnosticContext.h"

// The details every log entry about a custom configuration carries in place of its bucket, region,
// endpoint and domain: "provider" and "expireTime" (raw values), "hasEndpoint" and
// "hasCustomDomain" ("true" when present and not empty; spaces count as text). They are set over
// the caller's `extra` details.
DiagnosticContext cloudContext(const CloudConfiguration& config, DiagnosticContext extra = {});
