/*
 * Checks the listing a built scope gives of its bindings, and the wording of a build failure in an
 * object scope. The tests add a start scene to the source, build the project scope, then populate
 * the scene, which builds its scopes. Summaries are reduced to rows that can be compared and
 * printed, so one matcher covers both content and order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/di/DiTypes.h"
#include "tests/engine/di/ContainerFixture.h"

namespace engine::di::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The part of a BindingSummary that the first test compares. Installer and description are left
// out and have a test of their own.
struct Row {
    std::string boundClass;
    BindingKind kind;
    std::vector<std::string> types;
    bool list;
    bool startUp;
    // "I", "T", "D" for the roles it takes, in that order.
    std::string roles;
};

// Folds the three role flags into one string, so a service that initialises and disposes but does
// not tick would read "ID".
Row RowOf(const BindingSummary& summary) {
    std::string roles;
    if (summary.initializes) roles += "I";
    if (summary.ticks) roles += "T";
    if (summary.disposes) roles += "D";
    return {summary.boundClass,        summary.kind, summary.boundTypes, summary.list,
            summary.resolvedAtStartUp, roles};
}

// ElementsAre compares rows with this, so a field added to Row must be added here too or a
// difference in it goes unnoticed.
bool operator==(const Row& a, const Row& b) {
    return a.boundClass == b.boundClass && a.kind == b.kind && a.types == b.types && a.list == b.list &&
           a.startUp == b.startUp && a.roles == b.roles;
}

// GoogleTest finds this by argument lookup, which is why it stands in the namespace of Row; a
// mismatch then prints readable fields.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.boundClass << " kind " << static_cast<int>(row.kind) << " list " << row.list << " start-up "
         << row.startUp << " roles '" << row.roles << "' types " << ::testing::PrintToString(row.types);
}

// Keeps the order of Bindings(), on which the order check below relies.
std::vector<Row> Rows(const Scope& scope) {
    std::vector<Row> rows;
    for (const BindingSummary& summary : scope.Bindings()) rows.push_back(RowOf(summary));
    return rows;
}

const std::string ns = "engine::di::testing::";

// Takes all three roles and has no other interface, so its row has "ITD" and an empty type list.
// Its place in the unnamed namespace shows in the expected class name.
class Brain : public IInitializable, public ITickable, public IDisposableService {
public:
    void Initialize() override {}
    void Tick() override {}
    void Dispose() override {}
};

// One binding of every kind, by two installers on two objects of the start scene; the listing keeps the
// binding order, names the installer, what is bound and as what, and the roles the built scope calls.
TEST_F(ContainerFixture, ABuiltScopeListsEachBindingInOrderWithItsKindTypesAndRoles) {
    // Lives outside the scene callback because the installer, which holds a reference to it, runs
    // later, during PopulateStartScene.
    Random random;
    source->Add("Start", [&random](Scene& scene, World&) {
        GameObject& truck = scene.CreateRoot("Truck");
        truck.AddComponent<Gun>();
        GameObject& axle = truck.CreateChild("Axle");
        axle.AddComponent<Wheel>();
        axle.AddComponent<Lamp>();
        truck.CreateChild("Rear").AddComponent<Wheel>();
        scene.CreateRoot("Post").AddComponent<Detector>();
        auto& first = AddSceneContext(scene.CreateRoot("Context"), [&random](ScopeBuilder& builder) {
            builder.BindInstance(random);
            // Bound through an interface, yet listed under the concrete Motor first and IFuel
            // second.
            builder.BindInstance<IFuel>(std::make_unique<Motor>());
            builder.BindInterfaces<Brain>();
            // IEngine is no role, so it is listed as a type and the roles stay empty. This is the
            // one row with the start-up flag set.
            builder.BindInterfaces<ElectricMotor, IEngine>().ResolvedAtStartUp();
            builder.BindFromHierarchy<Detector>();
        });
        auto& second = truck.AddComponent<InstallerComponent>([&truck](ScopeBuilder& builder) {
            builder.BindListFromChildren<Wheel>();
            builder.BindListFromDescendants<Lamp>();
            builder.BindOnObject<Gun>(truck);
        });
        // Installers run in the order they were added: the first five rows come from the one on
        // Context, the last three from the one on Truck.
        first.AddInstaller(second);
    });
    BuildProject();
    PopulateStartScene();
    const Scope& scope = ScopeOf("Start");

    EXPECT_THAT(
        Rows(scope),
        ElementsAre(
            Row{"engine::Random", BindingKind::Instance, {"engine::Random"}, false, false, ""},
            Row{ns + "Motor", BindingKind::Instance, {ns + "Motor", ns + "IFuel"}, false, false, ""},
            Row{ns + "(anonymous namespace)::Brain", BindingKind::Interfaces, {}, false, false, "ITD"},
            Row{ns + "ElectricMotor", BindingKind::Interfaces, {ns + "IEngine"}, false, true, ""},
            Row{ns + "Detector", BindingKind::FromHierarchy, {ns + "Detector"}, false, false, ""},
            Row{ns + "Wheel", BindingKind::FromChildren, {ns + "Wheel"}, true, false, ""},
            Row{ns + "Lamp", BindingKind::BelowInstaller, {ns + "Lamp"}, true, false, ""},
            Row{ns + "Gun", BindingKind::OnObject, {ns + "Gun"}, false, false, ""}));
}

TEST_F(ContainerFixture, ScopeListingNamesTheInstallerOfEachBindingAndDescribesIt) {
    source->Add("Start", [](Scene& scene, World&) {
        scene.CreateRoot("Post").AddComponent<Detector>();
        AddSceneContext(scene.CreateRoot("Context"),
                        [](ScopeBuilder& builder) { builder.BindFromHierarchy<Detector>(); });
    });
    BuildProject();
    PopulateStartScene();

    // One entry, although the project scope has a binding as well: a scope lists its own bindings
    // and not its parent's.
    const std::vector<BindingSummary> start = ScopeOf("Start").Bindings();
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].installer, ns + "InstallerComponent");
    EXPECT_EQ(start[0].description, ns + "Detector from the hierarchy");
    // The project's single binding is the journal, which BuildProject binds as an instance.
    const std::vector<BindingSummary> project = container.ProjectScope().Bindings();
    ASSERT_EQ(project.size(), 1u);
    EXPECT_EQ(project[0].installer, ns + "FunctionInstaller");
    EXPECT_EQ(project[0].kind, BindingKind::Instance);
}

// An object scope built with its scene reports a missing component in its own name, so the message
// leads to the object, not only to the scene.
TEST_F(ContainerFixture, AMissingComponentOfAnObjectScopeNamesTheObjectAndTheType) {
    source->Add("Start", [](Scene& scene, World&) {
        GameObject& level = scene.CreateRoot("Level");
        AddObjectContext(level.CreateChild("Unit"),
                         [](ScopeBuilder& builder) { builder.BindFromChildren<Gun>(); });
        // The scene's own installer binds nothing, so the failure can only come from the object
        // scope on Level/Unit.
        AddSceneContext(scene.CreateRoot("Context"), [](ScopeBuilder&) {});
    });
    BuildProject();

    EXPECT_THAT([&] { PopulateStartScene(); },
                ::testing::ThrowsMessage<ContainerError>(HasSubstr(
                    "object 'Level/Unit': " + ns + "Gun from the children of 'Level/Unit': none found")));
}

}  // namespace
}  // namespace engine::di::testing
