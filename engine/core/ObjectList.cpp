/*
 * Owns game objects in order and keeps each siblingIndex equal to the member's position. Add and
 * Take are where that index is written, so Take can find a member without a search.
 */
#include "engine/core/ObjectList.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

ObjectList::ObjectList() = default;

ObjectList::~ObjectList() = default;

GameObject& ObjectList::Add(std::unique_ptr<GameObject> object) {
    // The size before the push is the position the new member will get.
    object->siblingIndex = objects.size();
    objects.push_back(std::move(object));
    return *objects.back();
}

std::unique_ptr<GameObject> ObjectList::Take(GameObject& member) {
    const std::size_t index = member.siblingIndex;
    // An index can be in range yet belong to another list, so the pointer must match too before
    // anything is moved.
    if (index >= objects.size() || objects[index].get() != &member) {
        throw std::logic_error("ObjectList::Take: '" + member.Name() + "' is not a member");
    }
    std::unique_ptr<GameObject> taken = std::move(objects[index]);
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
    // Members behind the gap moved down by one: taking index 1 of four renumbers the old 2 and 3
    // as 1 and 2.
    for (std::size_t i = index; i < objects.size(); ++i) objects[i]->siblingIndex = i;
    return taken;
}

void ObjectList::Clear() {
    while (!objects.empty()) objects.pop_back();
}

GameObject& ObjectList::At(std::size_t index) const {
    if (index >= objects.size()) {
        throw std::out_of_range("ObjectList::At: index " + std::to_string(index) + " of " +
                                std::to_string(objects.size()));
    }
    return *objects[index];
}

std::vector<GameObject*> ObjectList::Snapshot() const {
    std::vector<GameObject*> members;
    members.reserve(objects.size());
    for (const auto& object : objects) members.push_back(object.get());
    return members;
}

}  // namespace engine
