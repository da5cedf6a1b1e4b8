/*
 * Checks where layout groups put their children and that the placement is current whenever it is
 * needed. A table of cases builds a group, gives it children, lays it out directly and compares
 * screen rectangles. The row tests instead change a live hierarchy and tap it, so a stale layout
 * shows up as the wrong cell being hit. The last ones run the pass over all groups by hand to
 * check that it restores a moved child and handles nested groups in the right order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::testing {
namespace {

// A group whose rectangle spans (100, 100) to (100 + width, 300) on the screen (canvas scale 1), with
// children of the given sizes; each case sets the group up and says where the children land.
struct GroupCase {
    const char* name;
    // The height is fixed at 200 by the test, so this is what makes a row overflow or a grid wrap.
    float width;
    std::vector<Vector2> childSizes;
    // Adds the group component to the object it is given and returns it configured, before there
    // are children.
    std::function<LayoutGroup&(GameObject&)> make;
    // One rectangle per child in creation order, as x, y, width and height with y pointing up. The
    // test indexes it by child without a bounds check, so it must not be shorter than childSizes.
    std::vector<Rect> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const GroupCase& value, std::ostream* out) {
    *out << value.name;
}

class LaidOutChildren : public UIFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(LaidOutChildren, land_where_the_group_places_them) {
    const GroupCase& given = GetParam();
    GameObject& group = Element(canvasObject, "Group", {100, 100, given.width, 200}).GetGameObject();
    LayoutGroup& layout = given.make(group);
    std::vector<RectTransform*> children;
    for (std::size_t i = 0; i < given.childSizes.size(); ++i) {
        RectTransform& child = RectTransform::CreateChild(group, "Child" + std::to_string(i));
        child.SetSizeDelta(given.childSizes[i]);
        // Odd pivots and stretched anchors must not move the placed rectangles.
        if (i % 3 == 1) child.SetPivot({1.0f, 0.25f});
        if (i % 3 == 2) child.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        // These anchors already span the parent's height of 200, so that much is taken off to keep
        // the given size: for 30 x 30 the delta is -170, and 200 - 170 = 30. Only the cases with
        // five children get this far, as the others stop at index 1.
        if (i % 3 == 2) child.SetSizeDelta(given.childSizes[i] - Vector2{0.0f, 200.0f});
        children.push_back(&child);
    }
    // Runs after all children exist, since the placement depends on their number and sizes.
    layout.LayOut();
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->WorldRect(), given.expected[i])
            << "child " << i << ": " << children[i]->WorldRect();
    }
}

// Group has to be named by the caller, because it can't be deduced from a lambda. Naming it also
// lets the lambda take auto&, as the conversion to std::function fixes the parameter type.
template <class Group>
std::function<LayoutGroup&(GameObject&)> Make(std::function<void(Group&)> configure) {
    // Captured by value, because the returned function runs long after Make's parameter is gone.
    return [configure](GameObject& object) -> LayoutGroup& {
        Group& group = object.AddComponent<Group>();
        configure(group);
        return group;
    };
}

const std::vector<Vector2> twoOfAKind{{100, 50}, {100, 50}};
const std::vector<Vector2> twoSizes{{100, 50}, {60, 80}};
// Deliberately unlike the 100 x 50 cells of the grids, so the expected rectangles show that a grid
// overrides the children's own size.
const std::vector<Vector2> fiveCells(5, Vector2{30, 30});

// Expected values follow from the group's edges: left 100, top 300, right 100 + width. In the
// overflow case the two children need 100 + 10 + 100 = 210 of 150, so the second still starts at
// 210 and runs past the right edge at 250. In the vertical case the first child takes 300 - 50 =
// 250, and the second 250 - 10 - 80 = 160.
INSTANTIATE_TEST_SUITE_P(
    Table, LaidOutChildren,
    ::testing::Values(GroupCase{"horizontal_from_the_top_left_inside_the_padding",
                                600,
                                twoSizes,
                                Make<HorizontalLayoutGroup>([](auto& g) {
                                    // The first value insets the left edge, 100 + 10 = 110, and
                                    // the third the top, 300 - 30 = 270. The children hang from
                                    // 270, at 270 - 50 = 220 and 270 - 80 = 190.
                                    g.SetPadding({10, 20, 30, 40});
                                    g.SetSpacing(5);
                                }),
                                {{110, 220, 100, 50}, {215, 190, 60, 80}}},
                      GroupCase{"horizontal_centred_both_ways",
                                600,
                                twoOfAKind,
                                Make<HorizontalLayoutGroup>([](auto& g) {
                                    // The children and the gap take 210 of 600, so half of the
                                    // remaining 390 goes on the left: 100 + 195 = 295. Vertically
                                    // it is 100 + (200 - 50) / 2 = 175.
                                    g.SetSpacing(10);
                                    g.SetChildAlignment(TextAlignment::MiddleCenter);
                                }),
                                {{295, 175, 100, 50}, {405, 175, 100, 50}}},
                      GroupCase{"horizontal_reversed_to_the_lower_right",
                                600,
                                twoSizes,
                                Make<HorizontalLayoutGroup>([](auto& g) {
                                    g.SetSpacing(10);
                                    // The first child ends up rightmost, from 600 to 700, and the
                                    // second at 600 - 10 - 60 = 530.
                                    g.SetReverseArrangement(true);
                                    g.SetChildAlignment(TextAlignment::LowerRight);
                                }),
                                {{600, 100, 100, 50}, {530, 100, 60, 80}}},
                      GroupCase{"horizontal_controlled_and_expanded_children_share_the_whole_rectangle",
                                600,
                                twoSizes,
                                Make<HorizontalLayoutGroup>([](auto& g) {
                                    // The gap comes off before the width is shared: (600 - 10) / 2
                                    // = 295 for each child, whatever its own size.
                                    g.SetSpacing(10);
                                    g.SetChildControlWidth(true);
                                    g.SetChildControlHeight(true);
                                    g.SetChildForceExpandWidth(true);
                                    g.SetChildForceExpandHeight(true);
                                }),
                                {{100, 100, 295, 200}, {405, 100, 295, 200}}},
                      GroupCase{"horizontal_expanded_slots_centre_children_that_keep_their_size",
                                600,
                                twoOfAKind,
                                Make<HorizontalLayoutGroup>([](auto& g) {
                                    // Slots are 295 wide as above, but the children keep their 100
                                    // and are centred in them: 100 + 97.5 = 197.5 and 405 + 97.5 =
                                    // 502.5.
                                    g.SetSpacing(10);
                                    g.SetChildForceExpandWidth(true);
                                    g.SetChildAlignment(TextAlignment::UpperCenter);
                                }),
                                {{197.5f, 250, 100, 50}, {502.5f, 250, 100, 50}}},
                      GroupCase{"horizontal_overflow_keeps_the_spacing",
                                150,
                                twoOfAKind,
                                Make<HorizontalLayoutGroup>([](auto& g) { g.SetSpacing(10); }),
                                {{100, 250, 100, 50}, {210, 250, 100, 50}}},
                      GroupCase{"vertical_from_the_top",
                                600,
                                twoSizes,
                                Make<VerticalLayoutGroup>([](auto& g) { g.SetSpacing(10); }),
                                {{100, 250, 100, 50}, {100, 160, 60, 80}}},
                      GroupCase{"vertical_controlled_width_fills_the_breadth",
                                600,
                                twoSizes,
                                Make<VerticalLayoutGroup>([](auto& g) {
                                    // Leaves a breadth of 600 - 10 - 10 = 580. Height is not
                                    // controlled, so the children keep 50 and 80 and, without
                                    // spacing, touch at y 250.
                                    g.SetPadding({10, 10, 0, 0});
                                    g.SetChildControlWidth(true);
                                    g.SetChildForceExpandWidth(true);
                                }),
                                {{110, 250, 580, 50}, {110, 170, 580, 80}}},
                      GroupCase{"grid_fills_rows_of_as_many_cells_as_fit",
                                340,
                                fiveCells,
                                Make<GridLayoutGroup>([](auto& g) {
                                    // Three cells take 3 * 100 + 2 * 10 = 320 of 340 and a fourth
                                    // would need 430, so the fourth child opens a second row at
                                    // 250 - 10 - 50 = 190.
                                    g.SetCellSize({100, 50});
                                    g.SetSpacing({10, 10});
                                }),
                                {{100, 250, 100, 50},
                                 {210, 250, 100, 50},
                                 {320, 250, 100, 50},
                                 {100, 190, 100, 50},
                                 {210, 190, 100, 50}}},
                      GroupCase{"grid_of_two_columns_from_the_lower_right",
                                600,
                                fiveCells,
                                Make<GridLayoutGroup>([](auto& g) {
                                    g.SetCellSize({100, 50});
                                    g.SetSpacing({10, 10});
                                    g.SetConstraint(GridConstraint::FixedColumnCount);
                                    g.SetConstraintCount(2);
                                    // The start corner sets the filling order, not where the block
                                    // sits. Two columns and three rows make a block of 210 x 170,
                                    // which stays at the group's upper left with its bottom at 300
                                    // - 170 = 130. The first child takes the block's lower right
                                    // cell at (210, 130), and filling goes left, then up.
                                    g.SetStartCorner(GridCorner::LowerRight);
                                }),
                                {{210, 130, 100, 50},
                                 {100, 130, 100, 50},
                                 {210, 190, 100, 50},
                                 {100, 190, 100, 50},
                                 {210, 250, 100, 50}}},
                      GroupCase{"grid_of_two_rows_filled_column_by_column",
                                600,
                                fiveCells,
                                Make<GridLayoutGroup>([](auto& g) {
                                    g.SetCellSize({100, 50});
                                    g.SetSpacing({10, 10});
                                    g.SetConstraint(GridConstraint::FixedRowCount);
                                    g.SetConstraintCount(2);
                                    // Children run down a column before the next one starts, so
                                    // five children in two rows need three columns and the last
                                    // holds one cell.
                                    g.SetStartAxis(GridAxis::Vertical);
                                }),
                                {{100, 250, 100, 50},
                                 {100, 190, 100, 50},
                                 {210, 250, 100, 50},
                                 {210, 190, 100, 50},
                                 {320, 250, 100, 50}}},
                      GroupCase{"grid_block_of_used_cells_centred",
                                340,
                                twoOfAKind,
                                Make<GridLayoutGroup>([](auto& g) {
                                    g.SetCellSize({100, 50});
                                    g.SetSpacing({10, 10});
                                    // Only the two used cells count, 210 wide, giving 100 + (340 -
                                    // 210) / 2 = 165. Counting the three columns that fit would
                                    // start the block at 110.
                                    g.SetChildAlignment(TextAlignment::MiddleCenter);
                                }),
                                {{165, 175, 100, 50}, {275, 175, 100, 50}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutGroupFaults, a_constraint_count_below_one_and_a_group_without_a_rectangle_are_refused) {
    World world;
    GridLayoutGroup& grid =
        world.GetSceneManager().StartScene().CreateRoot("Grid").AddComponent<GridLayoutGroup>();
    EXPECT_THROW(grid.SetConstraintCount(0), std::invalid_argument);
    // The refused call leaves the earlier count in place.
    EXPECT_EQ(grid.ConstraintCount(), 2);
    // The object was created as a plain root and has no RectTransform to lay children out in.
    EXPECT_THROW(grid.LayOut(), std::logic_error);
}

// A row of three 100 x 100 cells A, B, C from the canvas's bottom-left corner, each recording its
// clicks. Nobody lays the row out by hand: hit-testing must see every change made since.
class RowChange : public UIFixture {
protected:
    RowChange() {
        // The row itself is a member initialiser, so it is ready here.
        row.AddComponent<HorizontalLayoutGroup>();
        for (const char* name : {"A", "B", "C"}) Cell(name);
    }

    // The Image is what a ray can hit and the recorder is what reports it. No position is set,
    // because placing the cell is left to the row's group.
    GameObject& Cell(const std::string& name) {
        RectTransform& cell = RectTransform::CreateChild(row, name);
        cell.SetSizeDelta({100, 100});
        cell.GetGameObject().AddComponent<Image>();
        cell.GetGameObject().AddComponent<PressRecorder>(journal);
        return cell.GetGameObject();
    }
    // The result of Find is dereferenced unchecked, so the row must still have a child of that
    // name.
    GameObject& Named(const std::string& name) { return row.GetTransform().Find(name)->GetGameObject(); }

    // The name of the cell a tap at x lands on.
    std::string TappedAt(float x) {
        // Cleared first, so an empty journal afterwards means this tap reached no recorder.
        journal.clear();
        Tap({x, 50});
        // A tap records Down, Up and Click in that order, so the last entry is the click.
        return journal.empty() ? "nothing" : journal.back();
    }

    GameObject& row = Element(canvasObject, "Row", {0, 0, 1080, 100}).GetGameObject();
};

TEST_F(RowChange, taps_find_the_cells_where_they_are_laid_out_after_every_change) {
    // Without spacing A covers 0 to 100, B 100 to 200 and C 200 to 300.
    EXPECT_EQ(TappedAt(150), "B.Click");

    Cell("D");
    EXPECT_EQ(TappedAt(350), "D.Click") << "added";

    // An inactive child gives up its place, so B moves to 0 to 100.
    Named("A").SetActive(false);
    EXPECT_EQ(TappedAt(50), "B.Click") << "deactivated";

    Named("A").SetActive(true);
    EXPECT_EQ(TappedAt(150), "B.Click") << "activated";

    // B now starts at 250, and 300 falls inside it.
    Named("A").GetComponent<RectTransform>()->SetSizeDelta({250, 100});
    EXPECT_EQ(TappedAt(300), "B.Click") << "resized";

    Destroy(Named("A"));
    world.Step();
    EXPECT_EQ(TappedAt(50), "B.Click") << "removed";

    row.GetComponent<HorizontalLayoutGroup>()->SetEnabled(false);
    // B, C and D fill 0 to 300, so an enabled group would place E from 300 to 400, right under the
    // tap.
    Cell("E");
    EXPECT_EQ(TappedAt(350), "nothing") << "a disabled group places nothing";
}

TEST_F(RowChange, a_scripted_click_finds_a_cell_added_before_the_frame) {
    Cell("D");
    // The target is given by its path, not by coordinates, so the click depends on where D has
    // been laid out.
    input.AddSource(ScriptedInputSource::FromText(R"({"frame": 1, "click": "Row/D"})", "play.jsonl"));
    world.Step(3);
    EXPECT_EQ(journal, (Journal{"D.Down", "D.Up", "D.Click"}));
}

TEST_F(RowChange, a_steady_layout_writes_nothing) {
    // Settles the row first, so that the position read below is a laid out one.
    LayoutGroup::LayOutAll(world.GetServices());
    RectTransform& b = *Named("B").GetComponent<RectTransform>();
    const Vector2 placed = b.AnchoredPosition();
    // Moves the cell behind the group's back; the next pass has to notice that it differs from the
    // computed place.
    b.SetAnchoredPosition({999, 999});
    // Only a value that differs is written: the moved cell comes back, its siblings are untouched.
    LayoutGroup::LayOutAll(world.GetServices());
    EXPECT_EQ(b.AnchoredPosition(), placed);
}

TEST_F(RowChange, nested_groups_lay_out_outer_first) {
    // A column of two rows, each stretched to the column's width; the inner row centres its cell.
    GameObject& column = Element(canvasObject, "Column", {0, 1000, 400, 400}).GetGameObject();
    auto& outer = column.AddComponent<VerticalLayoutGroup>();
    outer.SetChildControlWidth(true);
    outer.SetChildForceExpandWidth(true);
    RectTransform& inner = RectTransform::CreateChild(column, "Inner");
    // The width of 10 must be replaced by the column's 400 before the inner row centres its cell.
    // Then x is (400 - 100) / 2 = 150 and y is 1400 - 100 = 1300. Placed inner first, the cell
    // would be centred for a width of 10.
    inner.SetSizeDelta({10, 100});
    inner.GetGameObject().AddComponent<HorizontalLayoutGroup>().SetChildAlignment(TextAlignment::UpperCenter);
    RectTransform& cell = RectTransform::CreateChild(inner.GetGameObject(), "Cell");
    cell.SetSizeDelta({100, 100});
    LayoutGroup::LayOutAll(world.GetServices());
    EXPECT_EQ(cell.WorldRect(), Rect(150, 1300, 100, 100)) << cell.WorldRect();
}

}  // namespace
}  // namespace engine::testing
