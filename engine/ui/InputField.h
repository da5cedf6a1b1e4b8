#pragma once

// A one-line text input. A click focuses it when it is interactable; while focused, typed text is
// appended (up to the character limit, 0 for none) and Backspace removes the last character. Ending
// the edit unfocuses it and raises OnEndEdit with the text. OnValueChanged is raised only when the
// text really changes.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/fields/FieldTableFwd.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField final : public Selectable, public IPointerClickHandler {
public:
    static void DescribeFields(FieldTable<InputField>& table);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    std::size_t CharacterLimit() const { return characterLimit; }
    // Shortens the current text when it is longer.
    void SetCharacterLimit(std::size_t limit);

    bool IsFocused() const { return focused; }
    void Focus();
    // Types into a focused field; ignored otherwise.
    void Type(std::string_view typed);
    void Backspace();
    // Ends a focused edit; nothing when not focused.
    void EndEdit();

    UIEvent<std::string>& OnValueChanged() { return onValueChanged; }
    const UIEvent<std::string>& OnValueChanged() const { return onValueChanged; }
    UIEvent<std::string>& OnEndEdit() { return onEndEdit; }
    const UIEvent<std::string>& OnEndEdit() const { return onEndEdit; }

    void OnPointerClick(const PointerEventData& data) override;

private:
    std::string Limited(std::string value) const;

    std::string text;
    std::size_t characterLimit = 0;
    bool focused = false;
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;
};

}  // namespace engine
