#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

// The main of a bench that shows widgets: Qt's offscreen platform, then every registered
// benchmark. Included once, at the end of the bench's file.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
