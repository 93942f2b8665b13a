/// The short names for shared and weak references, which nodes and records are held by.
#pragma once

#include <memory>

namespace ironshoal {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using Weak = std::weak_ptr<T>;

} // namespace ironshoal
