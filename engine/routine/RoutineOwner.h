#pragma once

// Who a routine belongs to: a key for RoutineRunner::StopAll, a name for the log, and what ends
// the routine on its own: the death of a life (a std::weak_ptr or an engine object) and a query
// that turns false (the owner was disabled). Both are checked before every resume.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class RoutineOwner {
public:
    explicit RoutineOwner(std::string name, const void* key = nullptr) : name(std::move(name)), key(key) {}

    RoutineOwner& WatchLife(std::weak_ptr<const void> life);
    RoutineOwner& WatchLife(const Object& object);
    RoutineOwner& RunWhile(std::function<bool()> mayRun);
    // The object each step runs for (the current callback owner while it runs), when it is an engine
    // object's routine.
    RoutineOwner& RunFor(Object& object);

    const std::string& Name() const { return name; }
    const void* Key() const { return key; }
    bool MayRun() const;
    // Null when it runs for no object, or that object is gone.
    Object* CallbackOwner() const { return runsFor.Get(); }

private:
    std::string name;
    const void* key;
    std::weak_ptr<const void> life;
    Ref<const Object> object;
    Ref<Object> runsFor;
    std::function<bool()> mayRun;
    bool watchesWeakLife = false;
    bool watchesObject = false;
};

}  // namespace engine
