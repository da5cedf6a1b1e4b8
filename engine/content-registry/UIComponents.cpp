/*
 * Registers UI components with their names and content fields. DescribeGraphic adds the fields
 * shared by Image and Text, and DescribeSelectable the one shared by the interactive controls;
 * each registration then adds its own. Most fields bind straight to class accessors. The small
 * functions above the registration adapt the few whose class interface does not fit a plain getter
 * and setter pair.
 */
#include "engine/content-registry/UIComponents.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content-registry/SpriteField.h"
#include "engine/content-registry/UIContentNames.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// Image and Text share these accessors through Graphic; the template is needed because each has
// its own FieldTable type.
template <class T>
void DescribeGraphic(FieldTable<T>& table) {
    table.Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
}

template <class T>
void DescribeSelectable(FieldTable<T>& table) {
    table.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
}

// Clearing first makes the field a replacement: a dropdown holding A and B that loads a list with
// only C ends with C, not with A, B and C.
void SetOptions(Dropdown& dropdown, const std::vector<std::string>& options) {
    dropdown.ClearOptions();
    dropdown.AddOptions(options);
}

// The class keeps its limit as an unsigned size, while the content field is an int so that a
// negative entry can be recognised and refused by the setter.
int CharacterLimitOf(const InputField& field) {
    return static_cast<int>(field.CharacterLimit());
}

void SetCharacterLimit(InputField& field, int limit) {
    // Must run before the cast: -1 as std::size_t would become the largest possible value, in
    // effect no limit at all. Zero is passed on.
    if (limit < 0) {
        throw std::invalid_argument("a character limit must not be negative, not " + std::to_string(limit));
    }
    field.SetCharacterLimit(static_cast<std::size_t>(limit));
}

}  // namespace

void RegisterUIComponents(ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas", [](FieldTable<Canvas>& table) {
        table.Property("referenceSize", &Canvas::ReferenceSize, &Canvas::SetReferenceSize)
            .Property("sortOrder", &Canvas::SortOrder, &Canvas::SetSortOrder);
    });
    registry.Register<RectTransform>("RectTransform", [](FieldTable<RectTransform>& table) {
        table.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
            .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
            .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
            .Property("anchoredPosition", &RectTransform::AnchoredPosition,
                      &RectTransform::SetAnchoredPosition)
            .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    });
    // This "interactable" is the group's own property and does not come from DescribeSelectable,
    // though content spells both the same way.
    registry.Register<CanvasGroup>("CanvasGroup", [](FieldTable<CanvasGroup>& table) {
        table.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
            .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
            .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    });
    registry.Register<Image>("Image", [](FieldTable<Image>& table) {
        DescribeGraphic(table);
        // The sprite is the one asset field here; its getter and setter come from SpriteField.h,
        // and a path whose sprite is not loaded throws.
        table.Property("sprite", &SpritePathOf, &SetSpritePath)
            .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    });
    registry.Register<Text>("Text", [](FieldTable<Text>& table) {
        DescribeGraphic(table);
        table.Property("text", &Text::GetText, &Text::SetText)
            .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
            .Property("alignment", &Text::Alignment, &Text::SetAlignment);
    });
    registry.Register<Button>("Button", [](FieldTable<Button>& table) {
        DescribeSelectable(table);
        // Content reads and writes the authored click through its own pair of accessors.
        table.Property("onClick", &Button::AuthoredClick, &Button::SetAuthoredClick);
    });
    // Loading sets values without notifying, as nobody listens yet.
    registry.Register<Toggle>("Toggle", [](FieldTable<Toggle>& table) {
        DescribeSelectable(table);
        table.Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify);
    });
    // The range and the whole-number setting are described ahead of the value they bear on.
    registry.Register<Slider>("Slider", [](FieldTable<Slider>& table) {
        DescribeSelectable(table);
        table.Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
            .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
            .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
            .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify);
    });
    // The options go through SetOptions, and the value uses the setter that does not notify.
    registry.Register<Dropdown>("Dropdown", [](FieldTable<Dropdown>& table) {
        DescribeSelectable(table);
        table.Property("options", &Dropdown::Options, &SetOptions)
            .Property("value", &Dropdown::Value, &Dropdown::SetValueWithoutNotify);
    });
    // The text is set without notifying, as for the toggle. The limit goes through the checked int
    // adapters above, so a negative one throws std::invalid_argument instead of reaching the
    // field.
    registry.Register<InputField>("InputField", [](FieldTable<InputField>& table) {
        DescribeSelectable(table);
        table.Property("text", &InputField::GetText, &InputField::SetTextWithoutNotify)
            .Property("characterLimit", &CharacterLimitOf, &SetCharacterLimit);
    });
}

}  // namespace engine
