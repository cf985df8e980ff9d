#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "game/data/blueprint_helper.h"

namespace {

// A table of N columns and two rows, as wide tables once took time quadratic in N to read.
std::string WideTable(std::int64_t columns) {
  std::string header, first, second;
  for (std::int64_t i = 0; i < columns; ++i) {
    const std::string separator = i == 0 ? "" : ",";
    header += separator + "Column" + std::to_string(i);
    first += separator + std::to_string(i);
    second += separator + "x";
  }
  return header + "\r\n" + first + "\r\n" + second;
}

void BM_ReadWideTable(benchmark::State& state) {
  const std::string text = WideTable(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ProjectUtils::BlueprintHelper::ReadTable(text, "wide"));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadWideTable)->RangeMultiplier(4)->Range(625, 40000)->Complexity(benchmark::oN);

// The same table as the JSON text of its rows.
void BM_WideTableToJson(benchmark::State& state) {
  const std::string text = WideTable(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ProjectUtils::BlueprintHelper::RowsToJson(ProjectUtils::BlueprintHelper::SplitTable(text, "wide")));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WideTableToJson)->RangeMultiplier(4)->Range(625, 40000)->Complexity(benchmark::oN);

}  // namespace
