#pragma once

#include <stdexcept>

namespace Brisko {

// An operation that the object's current contents do not allow, such as a lookup matching several states.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Brisko
