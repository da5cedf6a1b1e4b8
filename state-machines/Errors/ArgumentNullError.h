#pragma once

#include <stdexcept>
#include <string>

namespace Brisko {

// A required argument was absent; carries the parameter's name so callers and tests can tell which.
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(std::string paramName);

    const std::string& ParamName() const noexcept { return _paramName; }

private:
    std::string _paramName;
};

}  // namespace Brisko
