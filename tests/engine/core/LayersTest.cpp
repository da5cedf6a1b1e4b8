/*
 * Checks the table that maps layer numbers to names and back: the entries it starts with, the ones
 * added later, and the errors for bad input.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Layers.h"

namespace engine {
namespace {

TEST(Layers, StartWithTheEngineLayersAndLearnTheGames) {
    Layers layers;
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_EQ(layers.NameToLayer("IgnoreRaycast"), 2);
    EXPECT_EQ(layers.NameToLayer("UI"), 5);
    layers.Define(8, "Building");
    EXPECT_EQ(layers.NameToLayer("Building"), 8);
    EXPECT_EQ(layers.LayerToName(8), "Building");
    // A number without a name gives an empty string, whereas looking up an unknown name throws.
    EXPECT_EQ(layers.LayerToName(9), "");
    // Repeating the same pair is accepted; the line passes by not throwing.
    layers.Define(8, "Building");
}

TEST(Layers, UnknownNamesAndBadDefinitionsFailLoudly) {
    Layers layers;
    try {
        layers.NameToLayer("HelicopterParts");
        ADD_FAILURE() << "an unknown layer was found";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("HelicopterParts"), std::string::npos);
    }
    EXPECT_THROW(layers.NameToLayer(""), std::out_of_range);
    EXPECT_THROW(layers.Define(32, "TooFar"), std::out_of_range);
    EXPECT_THROW(layers.Define(-1, "TooNear"), std::out_of_range);
    // UI already belongs to layer 5, so it can't also name layer 9.
    EXPECT_THROW(layers.Define(9, "UI"), std::invalid_argument);
    EXPECT_THROW(layers.Define(9, ""), std::invalid_argument);
}

}  // namespace
}  // namespace engine
