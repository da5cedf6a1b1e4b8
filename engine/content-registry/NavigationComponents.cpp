/*
 * Registers NavMeshAgent together with its content fields. Speed, stopping distance, angular speed
 * and base offset have their own accessors, while radius, height and acceleration go through
 * DescribeParameter, which edits the agent's NavAgentParams. The area mask is converted between
 * its unsigned bits and a plain int.
 */
#include "engine/content-registry/NavigationComponents.h"

#include <cstdint>

#include "engine/content/ComponentRegistry.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine {
namespace {

// The agent's size and acceleration live in its parameter block.
template <float NavAgentParams::*Member>
void DescribeParameter(FieldTable<NavMeshAgent>& table, std::string_view name) {
    // Member is a template argument, so the lambdas need no captures to know which parameter they
    // serve.
    table.Property(
        name, [](const NavMeshAgent& agent) { return agent.Params().*Member; },
        [](NavMeshAgent& agent, float value) {
            // Changes one member of the current block and sets the block again, so loading
            // "radius" keeps the height and acceleration already there.
            NavAgentParams params = agent.Params();
            params.*Member = value;
            agent.SetParams(params);
        });
}

}  // namespace

void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Register<NavMeshAgent>("NavMeshAgent", [](FieldTable<NavMeshAgent>& table) {
        table.Property("speed", &NavMeshAgent::Speed, &NavMeshAgent::SetSpeed)
            .Property("stoppingDistance", &NavMeshAgent::StoppingDistance, &NavMeshAgent::SetStoppingDistance)
            .Property("angularSpeed", &NavMeshAgent::AngularSpeed, &NavMeshAgent::SetAngularSpeed)
            .Property("baseOffset", &NavMeshAgent::BaseOffset, &NavMeshAgent::SetBaseOffset);
        DescribeParameter<&NavAgentParams::radius>(table, "radius");
        DescribeParameter<&NavAgentParams::height>(table, "height");
        DescribeParameter<&NavAgentParams::acceleration>(table, "acceleration");
        // Navigation areas have no names, so the mask is its bits (-1: every area).
        table.Property(
            "areaMask", [](const NavMeshAgent& agent) { return static_cast<int>(agent.AreaMask().bits); },
            [](NavMeshAgent& agent, int bits) {
                // The cast wraps modulo 2^32: -1 becomes 0xFFFFFFFF with all 32 bits set, and 5
                // selects bits 0 and 2. The getter's cast turns 0xFFFFFFFF back into -1.
                agent.SetAreaMask(NavAreaMask{static_cast<std::uint32_t>(bits)});
            });
    });
}

}  // namespace engine
