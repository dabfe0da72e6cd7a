#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Each benchmark is measured against a baseline in the same run; this names
// the pairs, so that the report ends with their ratios.
struct BenchmarkPair {
    std::string name;
    std::string baseline;
    std::string goal; // what the ratio should be, in words
};

// Registered by each benchmark file at start-up.
std::vector<BenchmarkPair>& BenchmarkPairs();

struct RegisterPair {
    RegisterPair(std::string name, std::string baseline, std::string goal)
    {
        BenchmarkPairs().push_back({std::move(name), std::move(baseline), std::move(goal)});
    }
};
