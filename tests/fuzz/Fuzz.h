/// What each file in "targets" defines. It becomes a libFuzzer program, and a short seeded run among the tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ironshoal::fuzz {

/// Feeds one input to the code under test. A crash, a hang or an exception that gets out is a finding.
void run(std::string_view input);

/// Pieces of well-formed input, which the seeded run mixes with random bytes to get past the first checks.
std::vector<std::string> words();

} // namespace ironshoal::fuzz
