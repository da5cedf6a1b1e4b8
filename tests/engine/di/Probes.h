#pragma once

// Services and components that write what the container does to them into a journal, and the plain
// classes the binding tests look up.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/IDisposableService.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Resolver.h"

namespace engine::di::testing {

using Journal = std::vector<std::string>;

template <std::size_t N>
struct Label {
    constexpr Label(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};

// What every probe shares: the journal it writes into and its label.
class ProbeBase {
protected:
    void Write(const char* hook) { journal->push_back(label + "." + hook); }

    Journal* journal = nullptr;
    std::string label;
};

// One role's hook, written into the journal.
template <class Role>
class Writes;

template <>
class Writes<IInitializable> : public IInitializable, public virtual ProbeBase {
public:
    void Initialize() override { Write("Initialize"); }
};

template <>
class Writes<ITickable> : public ITickable, public virtual ProbeBase {
public:
    void Tick() override { Write("Tick"); }
};

template <>
class Writes<IDisposableService> : public IDisposableService, public virtual ProbeBase {
public:
    void Dispose() override { Write("Dispose"); }
};

// A service the container makes: its Construct takes the journal as a parameter, and it writes the hooks
// of the roles it takes (IInitializable, ITickable, IDisposableService).
template <Label name, class... Roles>
class Probe : public virtual ProbeBase, public Writes<Roles>... {
public:
    Probe() { label = name.text; }

    void Construct(Journal& target) {
        journal = &target;
        Write("Construct");
    }
};

template <Label name>
using FullProbe = Probe<name, IInitializable, ITickable, IDisposableService>;

// A component injected by the container: it writes its Construct and its life-cycle callbacks, and runs
// `onConstruct` inside its Construct.
class InjectedRecorder : public Component {
public:
    InjectedRecorder(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}

    std::function<void(Resolver&)> onConstruct;

    void Construct(Resolver& resolver) {
        Write("Construct");
        if (onConstruct) onConstruct(resolver);
    }

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* callback) { journal.push_back(label + "." + callback); }

    Journal& journal;
    std::string label;
};

class IEngine {
public:
    virtual ~IEngine() = default;
    virtual std::string Model() const = 0;
};

class IFuel {
public:
    virtual ~IFuel() = default;
    virtual int Litres() const = 0;
};

class Motor : public IEngine, public IFuel {
public:
    std::string Model() const override { return "V8"; }
    int Litres() const override { return 40; }
};

class ElectricMotor : public IEngine {
public:
    std::string Model() const override { return "electric"; }
};

class Gun : public Component {};
class Wheel : public Component {};
class Detector : public Component {};
class Lamp : public Component {};

}  // namespace engine::di::testing
