#include "Platform/Audio/SoundServerErrors.h"

#include <pulse/def.h>

bool isSoundServerUnreachable(int code)
{
    return code == PA_ERR_CONNECTIONREFUSED || code == PA_ERR_CONNECTIONTERMINATED;
}

bool isSoundServerAccessDenied(int code)
{
    return code == PA_ERR_ACCESS;
}
