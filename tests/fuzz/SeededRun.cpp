/*
 * Feeds run() 500 inputs of 0 to 39 pieces, about a quarter of them random bytes if words exist;
 * the default seed repeats the same inputs each time.
 */
#include "fuzz/Fuzz.h"

#include <random>

int main() {
    constexpr int INPUTS = 500;
    constexpr int MOST_PIECES = 40;
    const auto words = ironshoal::fuzz::words();
    std::mt19937 random;
    for (int count = 0; count < INPUTS; ++count) {
        std::string input;
        for (auto pieces = random() % MOST_PIECES; pieces > 0; --pieces) {
            if (words.empty() || random() % 4 == 0) {
                input += static_cast<char>(random());
            } else {
                input += words[random() % words.size()];
            }
        }
        ironshoal::fuzz::run(input);
    }
}
