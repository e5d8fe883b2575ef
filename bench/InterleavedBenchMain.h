#pragma once

#include "Platform/Core/ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <vector>

// Statistics a comparing bench prints beside the median: ->ComputeStatistics("min", benchFewest)
// and ("max", benchMost).
inline double benchFewest(const std::vector<double>& values) { return *std::ranges::min_element(values); }
inline double benchMost(const std::vector<double>& values) { return *std::ranges::max_element(values); }

// The main of a bench that compares sides: the program's allocator settings, Qt's offscreen
// platform, then every registered benchmark with the repetitions of all of them interleaved in a
// random order, unless the command line says otherwise. Included once, by the bench's file.
int main(int argc, char** argv)
{
    configureProcessAllocator();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
