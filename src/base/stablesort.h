#pragma once
// Sorting where equal keys keep their order, so generated content and listings repeat exactly.

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace kalidora {

template <typename Range, typename Less>
void stableSort(Range& range, Less less) {
    std::stable_sort(std::begin(range), std::end(range), less);
}

// Sorts by a key computed once per element (not once per comparison).
template <typename Range, typename KeyFn>
void stableSortByKey(Range& range, KeyFn key) {
    using Elem = typename std::iterator_traits<decltype(std::begin(range))>::value_type;
    using Key = std::decay_t<std::invoke_result_t<KeyFn, const Elem&>>;
    std::vector<std::pair<Key, std::size_t>> keys;
    keys.reserve(std::size(range));
    std::size_t i = 0;
    for (const auto& e : range) keys.emplace_back(key(e), i++);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Elem> sorted;
    sorted.reserve(keys.size());
    auto first = std::begin(range);
    for (const auto& k : keys) sorted.push_back(std::move(*(first + static_cast<std::ptrdiff_t>(k.second))));
    std::move(sorted.begin(), sorted.end(), std::begin(range));
}

} // namespace kalidora
