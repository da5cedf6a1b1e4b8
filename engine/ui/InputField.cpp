/*
 * Holds the text, its limit and the focus of an input. Typing, deleting and a new limit all go
 * through SetText, which cuts the text and raises the change event; SetTextWithoutNotify cuts it
 * silently.
 */
#include "engine/ui/InputField.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/fields/FieldTable.h"

namespace engine {

void InputField::SetText(std::string value) {
    std::string limited = Limited(std::move(value));
    // Compared after cutting, so typing into a full field raises nothing.
    if (limited == text) return;
    text = std::move(limited);
    onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(std::string value) {
    text = Limited(std::move(value));
}

void InputField::SetCharacterLimit(std::size_t limit) {
    characterLimit = limit;
    // Runs the present text through the new limit; listeners hear of it if it was cut.
    SetText(text);
}

void InputField::Focus() {
    if (IsInteractable()) focused = true;
}

void InputField::Type(std::string_view typed) {
    if (focused) SetText(text + std::string(typed));
}

void InputField::Backspace() {
    if (!focused || text.empty()) return;
    // A whole UTF-8 character goes: its continuation bytes are 10xxxxxx.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // For "aé", 3 bytes, end steps back from 2 to 1 and "a" is kept.
    SetText(text.substr(0, end));
}

void InputField::EndEdit() {
    if (!focused) return;
    // Cleared before the event, so a handler that calls EndEdit again returns at once.
    focused = false;
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (AcceptsPointer()) focused = true;
}

std::string InputField::Limited(std::string value) const {
    if (characterLimit > 0 && value.size() > characterLimit) value.resize(characterLimit);
    return value;
}

void InputField::DescribeFields(FieldTable<InputField>& table) {
    table.Inherit<Selectable>()
        .Property("text", &InputField::GetText, &InputField::SetTextWithoutNotify)
        .Property(
            "characterLimit",
            [](const InputField& field) { return static_cast<int>(field.CharacterLimit()); },
            [](InputField& field, int limit) {
                // Checked before the cast, which would turn -1 into a huge limit.
                if (limit < 0) {
                    throw std::invalid_argument("a character limit must not be negative, not " +
                                                std::to_string(limit));
                }
                field.SetCharacterLimit(static_cast<std::size_t>(limit));
            });
}

}  // namespace engine
