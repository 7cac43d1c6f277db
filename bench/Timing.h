#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace bench {

// Seconds that one call of the function takes, by the monotonic clock.
template <class F> double secondsTaken(F&& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median of the samples (the mean of the middle two for an even count); 0 for none.
inline double median(std::vector<double> samples) {
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

// Each contender prepares its run, untimed, and gives the seconds its timed part took. Every
// round runs each contender once, starting one further along each time so that none always
// goes first; the result is each contender's median over the rounds.
inline std::vector<double>
mediansTakenInTurn(int rounds, const std::vector<std::function<double()>>& contenders) {
    std::vector<std::vector<double>> samples(contenders.size());
    for (int round = 0; round < rounds; ++round)
        for (size_t turn = 0; turn < contenders.size(); ++turn) {
            size_t contender = (size_t(round) + turn) % contenders.size();
            samples[contender].push_back(contenders[contender]());
        }
    std::vector<double> medians;
    for (const std::vector<double>& taken : samples)
        medians.push_back(median(taken));
    return medians;
}

} // namespace bench
