#pragma once

// The ordered, owned children of an object or the roots of a scene; keeps each member's sibling index
// current so hierarchy-order queries need no search.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

class ObjectList {
public:
    ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;
    ~ObjectList();

    GameObject& Add(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Take(GameObject& member);
    // Frees the members, last first.
    void Clear();

    std::size_t Size() const { return objects.size(); }
    bool Empty() const { return objects.empty(); }
    GameObject& At(std::size_t index) const;
    // A copy of the members, for walks whose callbacks may change the list.
    std::vector<GameObject*> Snapshot() const;

private:
    std::vector<std::unique_ptr<GameObject>> objects;
};

}  // namespace engine
