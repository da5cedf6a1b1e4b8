#include "engine/ui/Text.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine {

void Text::SetFontSize(int size) {
    if (size <= 0) {
        throw std::invalid_argument("Text::SetFontSize on '" + GetGameObject().Path() +
                                    "': the size must be positive, not " + std::to_string(size));
    }
    fontSize = size;
}

}  // namespace engine
