/*
 * Keeps an option list and a selected index that stays valid for it: indices pass through
 * Constrain, options are only appended or cleared, and clearing resets the index.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/fields/FieldTable.h"

namespace engine {

void Dropdown::AddOption(std::string option) {
    options.push_back(std::move(option));
}

void Dropdown::AddOptions(const std::vector<std::string>& added) {
    options.insert(options.end(), added.begin(), added.end());
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
}

void Dropdown::SetValue(int index) {
    const int constrained = Constrain(index);
    // Compared after constraining: with three options and value 2, SetValue(9) becomes 2 and
    // raises nothing.
    if (constrained == value) return;
    value = constrained;
    onValueChanged.Invoke(value);
}

std::string Dropdown::CaptionText() const {
    return options.empty() ? std::string() : options[static_cast<std::size_t>(value)];
}

// The list closes after the listeners have run, so they still see it expanded.
void Dropdown::Select(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (AcceptsPointer()) expanded = !expanded;
}

int Dropdown::Constrain(int index) const {
    // Must come first, since std::clamp is undefined when its upper bound, here -1, is below the
    // lower.
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::DescribeFields(FieldTable<Dropdown>& table) {
    table.Inherit<Selectable>()
        .Property("options", &Dropdown::Options,
                  [](Dropdown& dropdown, const std::vector<std::string>& options) {
                      // Replaces the list rather than adding to it, and resets the value, so a
                      // value has to be set after the options.
                      dropdown.ClearOptions();
                      dropdown.AddOptions(options);
                  })
        .Property("value", &Dropdown::Value, &Dropdown::SetValueWithoutNotify);
}

}  // namespace engine
