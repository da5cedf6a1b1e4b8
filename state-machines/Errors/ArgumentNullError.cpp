/*
 * Formats the message before storing the name, since the base is initialised before the move.
 */
#include "state-machines/Errors/ArgumentNullError.h"

#include <utility>

namespace Brisko {

ArgumentNullError::ArgumentNullError(std::string paramName)
    : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
      _paramName(std::move(paramName)) {}

}  // namespace Brisko
