#pragma once

// Type names as content messages show them: "BoxCollider", not "engine::BoxCollider".

#include <string>
#include <typeinfo>

namespace engine {

std::string ShortTypeName(const std::type_info& type);

// "a BoxCollider", "an IInstaller".
std::string WithArticle(const std::string& noun);

}  // namespace engine
