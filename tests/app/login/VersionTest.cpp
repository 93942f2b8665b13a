/*
 * Runs compareVersions over a table of local and server versions and expects a verdict, or nullopt
 * where the server's text is no full version.
 */
#include "app/login/UpdataManager.h"

#include <gtest/gtest.h>

namespace ironshoal {
namespace {

TEST(Versions, AreComparedMajorMinorPatch) {
    using enum VersionVerdict;
    // Parts compare as numbers, so 1.1.10 is later than 1.1.3. A different major version means
    // VERSION_DOWNLOAD in either direction, while an older minor or patch means VERSION_TEST.
    const std::vector<std::tuple<const char*, const char*, std::optional<VersionVerdict>>> cases{
        {"1.1.3", "1.1.3", VERSION_EQUAL},    {"1.1.3", "1.1.03\n", VERSION_EQUAL},
        {"1.1.3", "1.1.4", VERSION_UPDATE},   {"1.1.3", "1.1.10", VERSION_UPDATE},
        {"1.1.3", "1.2.0", VERSION_DOWNLOAD}, {"1.1.3", "2.0.0", VERSION_DOWNLOAD},
        {"2.0.0", "1.5.0", VERSION_DOWNLOAD}, {"1.1.3", "1.1.2", VERSION_TEST},
        {"1.1.3", "1.0.9", VERSION_TEST},     {"1.1.3", "", std::nullopt},
        {"1.1.3", "1.1", std::nullopt},       {"1.1.3", "[]", std::nullopt},
    };
    for (const auto& [local, server, verdict] : cases) {
        EXPECT_EQ(compareVersions(local, server), verdict) << local << " against " << server;
    }
}

} // namespace
} // namespace ironshoal
