#pragma once

// A list of text options with one selected (value, an index). A click opens or closes the list when the
// drop-down is interactable; Select picks an option and closes it. OnValueChanged carries the new index
// and is raised only when it really changes. The value stays within the options (0 when there are none).

#include <string>
#include <vector>

#include "engine/fields/FieldTableFwd.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    static void DescribeFields(FieldTable<Dropdown>& table);

    const std::vector<std::string>& Options() const { return options; }
    void AddOption(std::string option);
    void AddOptions(const std::vector<std::string>& added);
    // Also sets the value back to 0, without notifying.
    void ClearOptions();

    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index) { value = Constrain(index); }
    // The selected option's text; empty when there are no options.
    std::string CaptionText() const;

    bool IsExpanded() const { return expanded; }
    void Show() { expanded = true; }
    void Hide() { expanded = false; }
    // What choosing an option in the open list does.
    void Select(int index);

    UIEvent<int>& OnValueChanged() { return onValueChanged; }
    const UIEvent<int>& OnValueChanged() const { return onValueChanged; }

    void OnPointerClick(const PointerEventData& data) override;

private:
    int Constrain(int index) const;

    std::vector<std::string> options;
    int value = 0;
    bool expanded = false;
    UIEvent<int> onValueChanged;
};

}  // namespace engine
