#pragma once

// Installers whose bindings are a function: a plain one (the project scope's) and a component one (the
// contexts').

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/di/IInstaller.h"
#include "engine/di/ScopeBuilder.h"

namespace engine::di::testing {

using Install = std::function<void(ScopeBuilder&)>;

class FunctionInstaller : public IInstaller {
public:
    explicit FunctionInstaller(Install install) : install(std::move(install)) {}
    void InstallBindings(ScopeBuilder& builder) override { install(builder); }

private:
    Install install;
};

class InstallerComponent : public Component, public IInstaller {
public:
    explicit InstallerComponent(Install install) : install(std::move(install)) {}
    void InstallBindings(ScopeBuilder& builder) override { install(builder); }

private:
    Install install;
};

}  // namespace engine::di::testing
