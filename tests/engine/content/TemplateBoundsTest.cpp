#include <gtest/gtest.h>

#include <string>

#include "tests/engine/content/ContentFixture.h"

namespace engine::testing {
namespace {

// A template named name whose root holds count instances of inner (or count plain children).
std::string Fanout(const std::string& name, int count, const std::string& inner) {
    std::string children;
    for (int i = 0; i < count; ++i) {
        children +=
            (i == 0 ? "" : ", ") +
            (inner.empty() ? "{\"name\": \"C" + std::to_string(i) + "\"}"
                           : "{\"template\": \"" + inner + "\", \"name\": \"I" + std::to_string(i) + "\"}");
    }
    return "{\"name\": \"" + name + "\", \"children\": [" + children + "]}";
}

class TemplateBoundsTest : public ContentFixture {};

TEST_F(TemplateBoundsTest, templates_that_multiply_past_the_bound_are_refused_before_building_them_all) {
    // 10 x 10 x 10 x 10 x 10 x 10 = a million objects from six small files.
    Write("templates/t0.json", Fanout("T0", 10, ""));
    for (int level = 1; level <= 5; ++level) {
        Write("templates/t" + std::to_string(level) + ".json",
              Fanout("T" + std::to_string(level), 10, "templates/t" + std::to_string(level - 1) + ".json"));
    }
    // Within the bound: 10^4 objects and the roots, built as usual.
    EXPECT_EQ(Build("templates/t3.json")->GetTransform().ChildCount(), 10u);

    const std::string message = ContentErrorOf([&] { Build("templates/t5.json"); });
    EXPECT_EQ(message, Display("templates/t5.json") + ": one instance would build more than " +
                           std::to_string(TemplateLibrary::maxObjectsPerInstance) +
                           " objects (counting the templates placed inside it)");
    // The library is still usable after the refusal.
    EXPECT_EQ(Build("templates/t2.json")->GetTransform().ChildCount(), 10u);
}

TEST_F(TemplateBoundsTest, templates_placed_inside_one_another_past_the_bound_are_refused) {
    const auto pathOf = [](std::size_t level) { return "templates/n" + std::to_string(level) + ".json"; };
    Write(pathOf(0), Fanout("N0", 1, ""));
    for (std::size_t level = 1; level <= TemplateLibrary::maxNesting; ++level) {
        Write(pathOf(level), Fanout("N" + std::to_string(level), 1, pathOf(level - 1)));
    }
    // maxNesting templates: the outermost one and those inside it.
    EXPECT_NE(Build(pathOf(TemplateLibrary::maxNesting - 1)), nullptr);

    // Loaded from the innermost out, each file alone looks shallow; the build still counts them all.
    const std::string message = ContentErrorOf([&] { Build(pathOf(TemplateLibrary::maxNesting)); });
    EXPECT_NE(message.find("templates are placed inside one another more than " +
                           std::to_string(TemplateLibrary::maxNesting) + " deep"),
              std::string::npos)
        << message;
}

TEST_F(TemplateBoundsTest, the_deepest_objects_allowed_in_the_deepest_templates_allowed_build) {
    // Each file nests its objects as deep as its JSON may (two levels per object), and the files nest
    // as deep as the library allows: the builders' recursion must fit the stack.
    const auto pathOf = [](std::size_t level) { return "templates/d" + std::to_string(level) + ".json"; };
    for (std::size_t level = 0; level < TemplateLibrary::maxNesting; ++level) {
        std::string text;
        const int objects = 63;
        for (int i = 0; i < objects; ++i)
            text += "{\"name\": \"O" + std::to_string(i) + "\", \"children\": [";
        text += level == 0 ? "{\"name\": \"Leaf\"}" : "{\"template\": \"" + pathOf(level - 1) + "\"}";
        for (int i = 0; i < objects; ++i) text += "]}";
        Write(pathOf(level), text);
    }
    EXPECT_NE(Build(pathOf(TemplateLibrary::maxNesting - 1)), nullptr);
}

}  // namespace
}  // namespace engine::testing
