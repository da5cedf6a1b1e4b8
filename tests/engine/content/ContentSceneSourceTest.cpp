/*
 * Runs scenes written as JSON through the world's scene manager and checks the order in which
 * their components are injected, woken and started. An installer in the project scope binds a
 * shared journal, an installer inside the Arena scene binds a word, and a listener component
 * receives both and writes each lifecycle call to the journal. The fixture sets up the registry,
 * the project scope and the scene files, but a test must call Start before it loads a scene. Other
 * tests build the source or the scene list directly to check names, build indexes and error
 * messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContainerComponents.h"
#include "engine/content/ContentSceneSource.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/Resolver.h"
#include "engine/di/ScopeBuilder.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

struct Word {
    std::string text;
};

// Binds the word its content gives it.
class WordInstaller : public Component, public di::IInstaller {
public:
    // Runs while the scene's scope is being built, so the field value must already have been read
    // into word by then.
    void InstallBindings(di::ScopeBuilder& builder) override { builder.BindInstance(word); }

    static void DescribeFields(FieldTable<WordInstaller>& t) {
        // A property with a getter and a setter is used because the text sits one level down,
        // inside Word, and not directly in a member of the component.
        t.Property(
            "word", [](const WordInstaller& installer) { return installer.word.text; },
            [](WordInstaller& installer, std::string text) { installer.word.text = std::move(text); });
    }

private:
    Word word;
};

// Its typed Construct alone is enough: registering the class captures the injection.
class Listener : public Component {
public:
    // Takes the journal from the project scope and the word from the scene's installer, so the
    // call works only if the scene scope can also see its parent's bindings.
    void Construct(Journal& target, const Word& word) {
        journal = &target;
        journal->push_back("Construct " + word.text);
    }

protected:
    // Uses the pointer without a check: injection has to come before Awake, or this would
    // dereference null.
    void Awake() override { journal->push_back("Awake " + GetGameObject().Name()); }
    void Start() override { journal->push_back("Start " + GetGameObject().Name()); }

private:
    Journal* journal = nullptr;
};

class JournalInstaller : public di::IInstaller {
public:
    explicit JournalInstaller(Journal& journal) : journal(journal) {}
    void InstallBindings(di::ScopeBuilder& builder) override { builder.BindInstance(journal); }

private:
    // Held by reference, so the journal must outlive the installer and everything that was
    // injected with it.
    Journal& journal;
};

const char* const contextOnly =
    R"({"objects": [{"name": "Context", "components": [{"type": "SceneContext"}]}]})";

class ContentSceneSourceTest : public ContentFixture {
protected:
    // The component types are registered before any scene is loaded, and the registry's injectors
    // are provided to the world so that Construct can be called on components built from content.
    ContentSceneSourceTest() {
        RegisterContainerComponents(registry);
        registry.Register<WordInstaller>("WordInstaller");
        registry.Register<Listener>("Listener");
        world.GetServices().Provide(registry.Injectors());
        // The installer is a member with a default initializer, so it and the journal already
        // exist when this body runs.
        container.BuildProjectScope({&projectInstaller});
        Write("scenes/scenes.json", R"({"scenes": ["Start", "Arena", "Broken"]})");
        Write("scenes/Start.json", contextOnly);
        // The scene has two roots, Context and Hud. SceneContext finds its installer through the
        // id "words" on the same object, and the Listener sits on a child, so injection must reach
        // below the roots.
        Write("scenes/Arena.json", R"({"objects": [
          {"name": "Context", "components": [
              {"type": "WordInstaller", "id": "words", "fields": {"word": "hello"}},
              {"type": "SceneContext", "fields": {"installers": [{"ref": "words"}]}}]},
          {"name": "Hud", "children": [{"name": "Radar", "components": [{"type": "Listener"}]}]}]})");
        // The JSON is well formed, but no layer is called "Lava": the fixture defines only "Unit"
        // beside the built-in ones. The fault therefore shows when the scene is loaded, not when
        // the list is read.
        Write("scenes/Broken.json", R"({"objects": [{"name": "Hud", "layer": "Lava"}]})");
    }

    // Kept out of the constructor so that tests can rewrite the scene list or make their own
    // source first.
    void Start() {
        world.GetSceneManager().SetSource(std::make_shared<ContentSceneSource>(library));
        world.GetSceneManager().PopulateStartScene();
    }

    // Declared before the installer that refers to it, since members are initialized in the order
    // of declaration.
    Journal journal;
    JournalInstaller projectInstaller{journal};
    di::ContainerSystem& container = world.AddSystem<di::ContainerSystem>(world);
};

TEST_F(ContentSceneSourceTest, ASceneFromItsFileIsInjectedBeforeItAwakesAndCompletesBeforeStart) {
    Start();
    world.GetSceneManager().LoadSceneAsync("Arena")->AddCompletedCallback([&](AsyncOperation&) {
        const Scene* arena = world.GetSceneManager().FindScene("Arena");
        journal.push_back("completed with " + std::to_string(arena->RootCount()) + " roots");
    });
    // Two steps bring the load to completion but not yet to Start. The callback counts Context and
    // Hud, hence "2 roots", and Start follows in the third step.
    world.Step(2);
    EXPECT_THAT(journal, ElementsAre("Construct hello", "Awake Radar", "completed with 2 roots"));

    world.Step();
    EXPECT_EQ(journal.back(), "Start Radar");
    const Scene& arena = *world.GetSceneManager().FindScene("Arena");
    EXPECT_EQ(arena.BuildIndex(), 1);
    // Root 1 is Hud, because roots keep the order of the file, and Radar is its child.
    EXPECT_TRUE(arena.GetRoot(1).GetTransform().Find("Radar")->GetGameObject().ActiveInHierarchy());
}

TEST_F(ContentSceneSourceTest, TheListDecidesWhichScenesExistAndTheirBuildIndexes) {
    const ContentSceneSource source(library);
    EXPECT_TRUE(source.Has("Arena"));
    // Names are compared with case, so "arena" does not match "Arena".
    EXPECT_FALSE(source.Has("arena"));
    EXPECT_EQ(source.BuildIndexOf("Start"), 0);
    // The index is the position in the list, counted from 0. Broken gets its 2 although its scene
    // can't be built, so making the source does not build the listed scenes.
    EXPECT_EQ(source.BuildIndexOf("Broken"), 2);
    EXPECT_EQ(source.BuildIndexOf("Lobby"), -1);
}

TEST(GameSceneListTest, TheGamesSceneListReadsWithTheStartSceneFirst) {
    // Reads the real content of the source tree and not the fixture's folder, so reordering the
    // game's list can break this test.
    const SceneList list = SceneList::Load(ContentRoot::SourceTree(), ContentSceneSource::defaultListPath);
    EXPECT_EQ(list.BuildIndexOf("Start"), 0);
    EXPECT_EQ(list.FileOf("Start"), "scenes/Start.json");
}

TEST_F(ContentSceneSourceTest, AFaultySceneFailsItsLoadAndLeavesNoScene) {
    Start();
    world.GetSceneManager().LoadSceneAsync("Broken");
    // The first step must pass without an exception; the load fails in the second, where the error
    // comes out of Step itself.
    world.Step();
    EXPECT_THROW(world.Step(), ContentError);
    EXPECT_EQ(world.GetSceneManager().FindScene("Broken"), nullptr);
}

TEST_F(ContentSceneSourceTest, ABadSceneListIsReportedWhenTheSourceIsMade) {
    struct Case {
        std::string list;
        std::string message;
    };
    const std::vector<Case> cases = {
        {R"({"scenes": ["Start", "Start"]})", "scenes[1]: \"Start\" is listed twice"},
        {R"({"scenes": ["levels/One"]})", "scenes[0]: \"levels/One\" is a path, not a scene name"},
        {R"({"scenes": [""]})", "scenes[0]: a scene name must not be empty"},
        {R"({"scene": []})", "scene: unknown field (did you mean \"scenes\"?)"},
    };
    // The source is made inside the lambda because its constructor is what throws. Start is not
    // called here, so no other source has read the list.
    for (const Case& c : cases) {
        Write("scenes/scenes.json", c.list);
        EXPECT_EQ(ContentErrorOf([&] { ContentSceneSource source(library); }),
                  Display("scenes/scenes.json") + ": " + c.message);
    }
}

}  // namespace
}  // namespace engine::testing
