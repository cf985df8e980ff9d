#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Utils {

// List helpers drawing from the engine's generator, integers from [a, b).
class ListExtension {
 public:
  static std::vector<int> GetRandomListInt(int amount, int rangeMin, int rangeMax) {
    std::vector<int> values;
    for (int i = 0; i < amount; ++i) values.push_back(engine::Random::Range(rangeMin, rangeMax));
    return values;
  }

  // `amount` elements of seedData, each at a drawn index, with repetition.
  template <class T>
  static std::vector<T> GetListRandom(const std::vector<T>& seedData, int amount) {
    std::vector<T> values;
    for (int i = 0; i < amount; ++i) values.push_back(RandomElement(seedData));
    return values;
  }

  // An empty list throws std::out_of_range.
  template <class T>
  static const T& RandomElement(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("RandomElement of an empty list");
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }

  template <class T>
  static T PickRandom(const std::vector<T>& source) {
    if (source.empty()) throw std::out_of_range("PickRandom of an empty list");
    return PickRandom(source, 1).front();
  }

  template <class T>
  static std::vector<T> PickRandom(const std::vector<T>& source, int count) {
    std::vector<T> shuffled = ShuffleSource(source);
    shuffled.resize(std::min(shuffled.size(), static_cast<std::size_t>(std::max(count, 0))));
    return shuffled;
  }

  // The elements ordered by a fresh random 128-bit key each (drawn from the engine generator, so
  // a seed fixes the order).
  template <class T>
  static std::vector<T> ShuffleSource(const std::vector<T>& source) {
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    std::vector<std::pair<Key, std::size_t>> keyed;
    for (std::size_t i = 0; i < source.size(); ++i) {
      auto& generator = engine::Random::Current();
      Key key{generator.NextSeed(), generator.NextSeed()};
      keyed.emplace_back(key, i);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> ordered;
    for (const auto& [key, index] : keyed) ordered.push_back(source[index]);
    return ordered;
  }

  // An index below 0 or not below the count appends.
  template <class T>
  static void TryInsert(std::vector<T>& list, T item, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
      list.push_back(std::move(item));
    } else {
      list.insert(list.begin() + index, std::move(item));
    }
  }
};

}  // namespace Utils
