/*
 * Demangles a type's name and shortens it, so that `a::Box<b::Item>` becomes `Box`.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ironshoal {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = demangled.get();
    // Arguments go first, or rfind would stop at a colon inside them.
    name = name.substr(0, name.find('<'));
    // With no colon, npos + 1 wraps to 0 and keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace ironshoal
