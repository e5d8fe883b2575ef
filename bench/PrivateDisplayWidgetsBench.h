#pragma once

#include "PrivateDisplayBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

// The main() of a bench that shows widgets of its own on a real X server (its own one without
// $DISPLAY). With `scratchHome`, every file the program reads or writes lives in a temporary home
// for the run.
inline int runWidgetsBenchOnDisplay(int argc, char** argv, const char* name, bool scratchHome)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return runOnPrivateDisplay(argc, argv, name);
    if (!privateDisplayReachable(name))
        return 0;
    QTemporaryDir scratch;
    if (scratchHome) {
        if (!scratch.isValid())
            return 1;
        for (const auto& [variable, folder] : scratchHomeFolders(scratch.path()))
            qputenv(variable, QFile::encodeName(folder));
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
