/*
 * Passes each libFuzzer input to run() as a view, without copying.
 */
#include "fuzz/Fuzz.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ironshoal::fuzz::run({reinterpret_cast<const char*>(data), size});
    return 0;
}
