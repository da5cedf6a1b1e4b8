/*
 * Tests how a scope binds, makes and looks up services, without a world or scenes. The fixture
 * makes a root scope and children below it, each filled by one function that is installed and then
 * built, and the tests resolve types from them. Lookups start at the scope asked and climb to its
 * parents, while a service's own dependencies start at the scope that binds it. The failure cases
 * run through one parameterised test that compares the message of the error thrown by the build or
 * by the resolution.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "engine/di/DiTypes.h"
#include "engine/di/Scope.h"
#include "engine/di/ScopeBuilder.h"
#include "tests/engine/di/Installers.h"
#include "tests/engine/di/Probes.h"

namespace engine::di::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Scopes without a world: a root and its children, each filled by one function.
class ScopeResolutionTest : public ::testing::Test {
protected:
    // Meant to be called once in a test and before Child: a second call would free the first root
    // while children still refer to it.
    Scope& Root(const Install& install) {
        root = std::make_unique<Scope>("project", services, nullptr);
        Fill(*root, install);
        return *root;
    }
    Scope& Child(Scope& parent, const std::string& name, const Install& install,
                 ScopeObjects objects = ScopeObjects::None()) {
        // Scopes are held by pointer so that the references handed out stay valid when the vector
        // grows. The scope is stored before it is filled, so one whose build fails is still owned
        // by the fixture.
        children.push_back(std::make_unique<Scope>(name, parent, objects));
        Fill(*children.back(), install);
        return *children.back();
    }
    static void Fill(Scope& scope, const Install& install) {
        // The installer lives just for this call, so install functions have done their work once
        // Build returns.
        FunctionInstaller installer(install);
        scope.Install(installer);
        scope.Build();
    }

    // The order of the members matters, as they are destroyed in reverse: the children before the
    // root they refer to, and both before the journal and the services.
    Services services;
    Journal journal;
    std::unique_ptr<Scope> root;
    std::vector<std::unique_ptr<Scope>> children;
};

// An instance that would fail if it were injected: the container must leave given objects alone.
class GivenMotor : public Motor {
public:
    // Throwing makes an unwanted injection visible at once, where a flag would have to be checked.
    void Construct(Resolver&) { throw std::logic_error("a given instance is not injected"); }
};

TEST_F(ScopeResolutionTest, AGivenInstanceIsBoundUnderItsTypeAndTheListedInterfacesWithoutInjection) {
    GivenMotor motor;
    // The instance's own type is deduced from the argument and bound along with the two listed
    // interfaces.
    Scope& scope = Root([&](ScopeBuilder& builder) { builder.BindInstance<IEngine, IFuel>(motor); });

    EXPECT_EQ(&scope.Resolve<GivenMotor>(), &motor);
    // Motor has two base classes, so the same object has a different address as IEngine and as
    // IFuel. The casts give the address each binding must return.
    EXPECT_EQ(&scope.Resolve<IEngine>(), static_cast<IEngine*>(&motor));
    EXPECT_EQ(&scope.Resolve<IFuel>(), static_cast<IFuel*>(&motor));
    // Motor lies between the given type and the interfaces but was not listed, so it stays
    // unbound: base classes are not added by themselves.
    EXPECT_EQ(scope.TryResolve<Motor>(), nullptr);
}

// Made by an installer and handed over: injected at the build, freed with the scope.
class OwnedRadio {
public:
    explicit OwnedRadio(std::function<void()> onFreed) : onFreed(std::move(onFreed)) {}
    // Tells the test when the object is freed, as it can't look at the radio afterwards.
    ~OwnedRadio() { onFreed(); }
    // Copies the text and keeps no reference to the engine.
    void Construct(IEngine& engine) { model = engine.Model(); }
    std::string model;

private:
    std::function<void()> onFreed;
};

TEST_F(ScopeResolutionTest, AnOwnedInstanceIsInjectedAtTheBuildAndFreedWithTheScope) {
    bool freed = false;
    Scope& scope = Root([&](ScopeBuilder& builder) {
        builder.BindInterfaces<Motor, IEngine>();
        // Passing a unique_ptr hands over ownership, unlike the plain reference in the test above.
        builder.BindInstance(std::make_unique<OwnedRadio>([&] { freed = true; }));
    });

    EXPECT_EQ(scope.Resolve<OwnedRadio>().model, "V8");
    // Destroying the scope frees the radio. The reference named scope dangles from here on and
    // must not be used.
    root.reset();
    EXPECT_TRUE(freed);
}

TEST_F(ScopeResolutionTest, AServiceBoundAsItsInterfacesIsOneObjectKnownOnlyByThem) {
    Scope& scope = Root([](ScopeBuilder& builder) { builder.BindInterfaces<Motor, IEngine, IFuel>(); });

    IEngine& engine = scope.Resolve<IEngine>();
    // The two interface pointers differ in address, so both are cast back to Motor to show that
    // they belong to one object.
    EXPECT_EQ(dynamic_cast<Motor*>(&engine), dynamic_cast<Motor*>(&scope.Resolve<IFuel>()));
    EXPECT_EQ(&scope.Resolve<IEngine>(), &engine);
    // The class that was made is no key of its own: it can be resolved only if it is listed among
    // the interfaces.
    EXPECT_THAT([&] { scope.Resolve<Motor>(); }, ::testing::ThrowsMessage<ContainerError>(
                                                     HasSubstr("nothing binds engine::di::testing::Motor")));
}

TEST_F(ScopeResolutionTest, ResolutionWalksUpToTheParentsAndTheNearestBindingWins) {
    Scope& project = Root([](ScopeBuilder& builder) { builder.BindInterfaces<Motor, IEngine, IFuel>(); });
    // Hides the project's IEngine but not its IFuel. From the unit the engine is therefore
    // electric while the fuel is still the Motor's 40 litres.
    Scope& gameplay = Child(project, "scene 'Gameplay'",
                            [](ScopeBuilder& builder) { builder.BindInterfaces<ElectricMotor, IEngine>(); });
    Scope& unit = Child(gameplay, "object 'Unit'", [](ScopeBuilder&) {});

    EXPECT_EQ(unit.Resolve<IEngine>().Model(), "electric");
    EXPECT_EQ(unit.Resolve<IFuel>().Litres(), 40);
    // A child's binding leaves the parent's own lookups unchanged.
    EXPECT_EQ(project.Resolve<IEngine>().Model(), "V8");
    EXPECT_EQ(unit.Chain(), "object 'Unit' -> scene 'Gameplay' -> project");
}

// Resolves IEngine in its Construct, so it shows which scope its dependencies come from.
class EngineGauge {
public:
    void Construct(const IEngine& engine) { model = engine.Model(); }
    std::string model;
};

TEST_F(ScopeResolutionTest, AServiceResolvesItsDependenciesFromTheScopeThatBindsIt) {
    Scope& project = Root([](ScopeBuilder& builder) {
        builder.BindInterfaces<Motor, IEngine>();
        // Listing a class as its own interface makes it resolvable by its type.
        builder.BindInterfaces<EngineGauge, EngineGauge>();
    });
    Scope& gameplay = Child(project, "scene 'Gameplay'",
                            [](ScopeBuilder& builder) { builder.BindInterfaces<ElectricMotor, IEngine>(); });

    // The request comes from Gameplay, where IEngine is electric, yet the gauge reads V8. The
    // project scope owns the gauge, so a shared service doesn't depend on which child asks first.
    EXPECT_EQ(gameplay.Resolve<EngineGauge>().model, "V8");
}

TEST_F(ScopeResolutionTest, ALazyServiceIsMadeOnceAtFirstResolutionAndAStartUpOneAtTheBuild) {
    using Lazy = Probe<"Lazy">;
    using StartUp = Probe<"StartUp">;
    Scope& scope = Root([&](ScopeBuilder& builder) {
        builder.BindInstance(journal);
        builder.BindInterfaces<Lazy, Lazy>();
        // Without this call the probe would be lazy like the one above, since it has no roles.
        builder.BindInterfaces<StartUp, StartUp>().ResolvedAtStartUp();
    });
    EXPECT_THAT(journal, ElementsAre("StartUp.Construct"));

    Lazy& first = scope.Resolve<Lazy>();
    // The second lookup returns the same object, and the journal below shows a single
    // Lazy.Construct.
    EXPECT_EQ(&scope.Resolve<Lazy>(), &first);
    EXPECT_THAT(journal, ElementsAre("StartUp.Construct", "Lazy.Construct"));
}

// Takes each kind of Construct parameter.
class Dashboard {
public:
    // Lists are accepted by const reference and by value alike. Taking the Resolver leaves the
    // service free to ask for something optional.
    void Construct(const IEngine& engine, const std::vector<Wheel*>& wheels, std::vector<Lamp*> lamps,
                   Resolver& resolver) {
        model = engine.Model();
        wheelCount = wheels.size();
        lampCount = lamps.size();
        // Gives null when nothing binds the type, where Resolve would throw.
        fuel = resolver.TryResolve<IFuel>();
    }
    std::string model;
    std::size_t wheelCount = 0;
    std::size_t lampCount = 0;
    IFuel* fuel = nullptr;
};

TEST_F(ScopeResolutionTest, ConstructParametersAreResolvedAsReferencesListsAndTheResolver) {
    auto truck = GameObject::CreateDetached(services, "Truck");
    truck->AddComponent<Wheel>();
    // One wheel is on the root and one on a child, so the count of 2 shows that the search covers
    // the root as well as what lies below it.
    truck->CreateChild("Axle").AddComponent<Wheel>();
    // ElectricMotor has no IFuel, which is why the dashboard's fuel stays null.
    Scope& project = Root([](ScopeBuilder& builder) { builder.BindInterfaces<ElectricMotor, IEngine>(); });
    Scope& unit = Child(
        project, "object 'Truck'",
        [](ScopeBuilder& builder) {
            builder.BindListFromHierarchy<Wheel>();
            // The truck has no lamps. A bound list may be empty, unlike a type that nothing binds.
            builder.BindListFromHierarchy<Lamp>();
            // The dashboard is bound in the truck's scope, so it sees that scope's lists and
            // climbs to the project for the engine.
            builder.BindInterfaces<Dashboard, Dashboard>();
        },
        ScopeObjects::Subtree(*truck));

    const Dashboard& dashboard = unit.Resolve<Dashboard>();
    EXPECT_EQ(dashboard.model, "electric");
    EXPECT_EQ(dashboard.wheelCount, 2u);
    EXPECT_EQ(dashboard.lampCount, 0u);
    EXPECT_EQ(dashboard.fuel, nullptr);
    EXPECT_THAT(unit.ResolveAll<Lamp>(), IsEmpty());
    // A type bound once can also be asked for as a list and then gives one element.
    EXPECT_THAT(unit.ResolveAll<IEngine>(), ElementsAre(&unit.Resolve<IEngine>()));
}

// Two services that need each other.
class Chicken;
class Egg {
public:
    // A reference parameter needs just the forward declaration of Chicken, which lets the two
    // classes name each other.
    void Construct(Chicken&) {}
};
class Chicken {
public:
    void Construct(Egg&) {}
};

// Needs the engine, to show whom a failed resolution was for.
class Starter {
public:
    void Construct(IEngine&) {}
};

// How the error messages name the classes of this file.
std::string Local(const std::string& name) {
    // Classes declared in this file carry the unnamed namespace in their printed name, while those
    // from the shared headers don't.
    return "engine::di::testing::(anonymous namespace)::" + name;
}

struct ResolutionFailure {
    std::string name;
    Install install;
    // Left empty in the cases where building the scope already fails.
    std::function<void(Scope&)> resolve;
    std::string message;
    // The scene scope searches an empty object, unless it is to have no objects at all.
    bool hasObjects = true;
};

// Lets GoogleTest print the case by name instead of as raw bytes.
void PrintTo(const ResolutionFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class ResolutionFailureTest : public ScopeResolutionTest,
                              public ::testing::WithParamInterface<ResolutionFailure> {};

TEST_P(ResolutionFailureTest, NamesTheTypeTheScopeAndTheRequester) {
    const ResolutionFailure& failure = GetParam();
    // Gives hierarchy searches something to look through that holds no components of the types
    // asked for.
    const auto empty = GameObject::CreateDetached(services, "Empty");
    Scope& project = Root([](ScopeBuilder&) {});
    EXPECT_THAT(
        [&] {
            // The child is built inside the lambda so that errors from the build are caught in the
            // same way as errors from resolving.
            Scope& scene = Child(project, "scene 'Lobby'", failure.install,
                                 failure.hasObjects ? ScopeObjects::Subtree(*empty) : ScopeObjects::None());
            failure.resolve(scene);
        },
        ::testing::ThrowsMessage<ContainerError>(HasSubstr(failure.message)));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ResolutionFailureTest,
    ::testing::Values(
        ResolutionFailure{"UnknownType",
                          [](ScopeBuilder& builder) { builder.BindInterfaces<Starter, Starter>(); },
                          [](Scope& scope) { scope.Resolve<Starter>(); },
                          "nothing binds engine::di::testing::IEngine in scene 'Lobby' -> project, for " +
                              Local("Starter") + " as its interfaces"},
        ResolutionFailure{"UnknownTypeInAList", [](ScopeBuilder&) {},
                          [](Scope& scope) { scope.ResolveAll<Gun>(); },
                          "nothing binds engine::di::testing::Gun in scene 'Lobby' -> project"},
        ResolutionFailure{
            "BoundTwiceInOneScope",
            [](ScopeBuilder& builder) {
                builder.BindInterfaces<Motor, IEngine>();
                // Two bindings of one type clash within a scope, whereas across scopes the nearer
                // one hides the other.
                builder.BindInterfaces<ElectricMotor, IEngine>();
            },
            [](Scope&) {},
            "scene 'Lobby': engine::di::testing::IEngine is bound twice, by engine::di::testing::Motor "
            "as its interfaces and by engine::di::testing::ElectricMotor as its interfaces"},
        ResolutionFailure{"AListResolvedAsOne",
                          [](ScopeBuilder& builder) { builder.BindListFromHierarchy<Gun>(); },
                          [](Scope& scope) { scope.Resolve<Gun>(); },
                          "scene 'Lobby': engine::di::testing::Gun is bound as a list"},
        ResolutionFailure{
            "HierarchyOfAScopeWithoutObjects",
            [](ScopeBuilder& builder) { builder.BindFromHierarchy<Gun>(); }, [](Scope&) {},
            "scene 'Lobby': engine::di::testing::Gun from the hierarchy: this scope has no objects", false},
        ResolutionFailure{"DependencyCycle",
                          [](ScopeBuilder& builder) {
                              // Binding both is harmless, as they are lazy. Resolving Egg makes
                              // it, its Construct asks for Chicken, and Chicken's asks for the Egg
                              // still being made, which closes the cycle.
                              builder.BindInterfaces<Egg, Egg>();
                              builder.BindInterfaces<Chicken, Chicken>();
                          },
                          [](Scope& scope) { scope.Resolve<Egg>(); },
                          "scene 'Lobby': dependency cycle: " + Local("Egg") +
                              " as its interfaces is needed while it is made (" + Local("Chicken") +
                              " as its interfaces, for " + Local("Egg") + " as its interfaces)"}),
    [](const ::testing::TestParamInfo<ResolutionFailure>& info) { return info.param.name; });

TEST_F(ScopeResolutionTest, ATornDownScopeNoLongerResolves) {
    Scope& scope = Root([](ScopeBuilder& builder) { builder.BindInterfaces<Motor, IEngine>(); });
    // IEngine was bound and would resolve before this call, so the error comes from the teardown
    // and not from a missing binding.
    scope.Dispose();
    EXPECT_THROW(scope.Resolve<IEngine>(), std::logic_error);
}

}  // namespace
}  // namespace engine::di::testing
