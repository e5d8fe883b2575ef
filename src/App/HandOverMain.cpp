// The program the launcher becomes when an instance owns the name ("dezavovuru-handover"): it
// hands the start's request to the running instance and ends, having loaded Qt Core and Qt DBus
// only. When the name is free again by then (the instance ended, or made way for this production
// start), it becomes the full program in the same process, with the same arguments.

#include "App/LaunchCheckedMark.h"
#include "App/LaunchExec.h"
#include "App/LaunchHandOver.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> status = LaunchHandOver::handOverToRunningInstance(argc, argv))
        return *status;
    LaunchCheckedMark::set();
    return LaunchExec::become(LaunchExec::fullProgram, argv);
}
