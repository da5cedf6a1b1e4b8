#pragma once

#include <string>
#include <typeinfo>

namespace Brisko::Fsm {

// The class's own name without namespaces, enclosing classes or template arguments ("FollowPositionState").
std::string ShortClassName(const std::type_info& type);

}  // namespace Brisko::Fsm
