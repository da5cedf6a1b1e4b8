#pragma once

// A failure of composition: a binding whose component is missing or doubled, a type bound twice, a
// type nothing binds, a dependency cycle. The message names the scope and the type.

#include <stdexcept>
#include <string>

namespace engine::di {

class ContainerError : public std::runtime_error {
public:
    explicit ContainerError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::di
