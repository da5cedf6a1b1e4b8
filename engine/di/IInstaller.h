#pragma once

// Declares the bindings of one scope. Installers are usually components named by a scene's or an
// object's context; "from the children" bindings then search below the installer's own object.

namespace engine::di {

class ScopeBuilder;

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(ScopeBuilder& builder) = 0;
};

}  // namespace engine::di
