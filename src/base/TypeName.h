/// The names of classes, for logs and for finding nodes by their class.
#pragma once

#include <string>
#include <typeinfo>

namespace ironshoal {

/// Without its namespace and its template arguments.
std::string typeName(const std::type_info& type);

} // namespace ironshoal
