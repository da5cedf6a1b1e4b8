#pragma once

// Shows one randomly chosen variant of its list at start (never the last) and hides the others.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace Game::Scripts::Units {

class Randomizer final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<Randomizer>& t);

    void Construct(engine::Random& random);

    std::vector<engine::Ref<engine::GameObject>> rndVariants;

protected:
    void Start() override;

private:
    engine::Random* _random = nullptr;
};

}  // namespace Game::Scripts::Units
