#pragma once

// The engine services one running world shares with its objects (time, random, layers, scheduler,
// object registry, and the systems later floors provide by type); reached through GetServices().

#include <cstdint>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

namespace engine {

class Services {
public:
    explicit Services(std::uint32_t seed = 0) : random(seed) {}
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    Time& GetTime() { return time; }
    const Time& GetTime() const { return time; }
    Random& GetRandom() { return random; }
    Layers& GetLayers() { return layers; }
    const Layers& GetLayers() const { return layers; }
    Scheduler& GetScheduler() { return scheduler; }
    ObjectRegistry& GetRegistry() { return registry; }
    const ObjectRegistry& GetRegistry() const { return registry; }

    // Makes a system findable by its type; the caller keeps it alive as long as the world runs.
    template <class T>
    void Provide(T& service) {
        const auto [entry, inserted] = provided.try_emplace(std::type_index(typeid(T)), &service);
        if (!inserted)
            throw std::logic_error("Services::Provide: a " + TypeName<T>() + " is already provided");
    }
    template <class T>
    T* Find() const {
        const auto found = provided.find(std::type_index(typeid(T)));
        return found == provided.end() ? nullptr : static_cast<T*>(found->second);
    }
    template <class T>
    T& Require() const {
        if (T* found = Find<T>()) return *found;
        throw std::logic_error("Services::Require: no " + TypeName<T>() + " was provided to this world");
    }

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return registry.FindObjectsOfType<T>(includeInactive);
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return registry.FindObjectOfType<T>(includeInactive);
    }

private:
    Time time;
    Random random;
    Layers layers;
    Scheduler scheduler;
    ObjectRegistry registry;
    std::unordered_map<std::type_index, void*> provided;
};

}  // namespace engine
