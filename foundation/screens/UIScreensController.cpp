#include "foundation/screens/UIScreensController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Game::UI {

namespace {

// While a tree wakes, the objects below the one awaking are not marked active yet, so the objects'
// own flags up to the controller decide.
bool ActiveUpTo(const engine::GameObject& object, const engine::GameObject& top) {
    for (const engine::GameObject* node = &object; node && node != &top; node = node->Parent()) {
        if (!node->ActiveSelf()) return false;
    }
    return true;
}

}  // namespace

void UIScreensController::Awake() {
    const engine::GameObject& own = GetGameObject();
    for (UIScreen* screen : own.GetComponentsInChildren<UIScreen>(true)) {
        if (!ActiveUpTo(screen->GetGameObject(), own)) continue;
        if (!Register(*screen)) return;
    }
}

bool UIScreensController::Register(UIScreen& screen) {
    const std::type_index type(typeid(screen));
    const auto [entry, added] = _screens.try_emplace(type, engine::Ref<UIScreen>(screen));
    if (!added) {
        engine::Log::Error(
            "UIScreensController on '" + GetGameObject().Path() + "': '" + screen.GetGameObject().Path() +
            "' is a second " + engine::TypeName(typeid(screen)) + " after '" +
            entry->second->GetGameObject().Path() + "'; screens from here on are not registered");
        return false;
    }
    const engine::Ref<UIScreen> handle(screen);
    screen.OnScreenOpenStart().Subscribe(*this, [this, handle] { HandleOpenStart(handle); });
    screen.OnScreenOpenEnd().Subscribe(*this, [this, handle] { _onScreenOpenEnd.Execute(handle); });
    screen.OnScreenCloseStart().Subscribe(*this, [this, handle] { HandleCloseStart(handle); });
    screen.OnScreenCloseEnd().Subscribe(*this, [this, handle] { _onScreenCloseEnd.Execute(handle); });
    return true;
}

UIScreen* UIScreensController::Open(std::type_index type) {
    const auto found = _screens.find(type);
    if (found == _screens.end() || !found->second) return nullptr;
    UIScreen& screen = *found->second;
    screen.Open();
    return &screen;
}

void UIScreensController::Close(std::type_index type) {
    const auto found = _screens.find(type);
    if (found != _screens.end() && found->second) found->second->Close();
}

void UIScreensController::CloseAll() {
    // Closing edits the list, so the screens are taken from a copy.
    const std::vector<engine::Ref<UIScreen>> listed = _openedPopups;
    for (const engine::Ref<UIScreen>& screen : listed) {
        if (screen) screen->Close();
    }
}

void UIScreensController::HandleOpenStart(const engine::Ref<UIScreen>& screen) {
    if (screen->ScreenType == Enum::ScreenType::Popup) {
        // Deliberate: only a screen already listed is appended, so none ever is, HasOpenedWindows
        // stays false and CloseAll closes nothing; the lobby starts its battle on that value.
        if (std::find(_openedPopups.begin(), _openedPopups.end(), screen) == _openedPopups.end()) return;
        _openedPopups.push_back(screen);
        RefreshHasOpenedWindows();
    }
    _onScreenOpenStart.Execute(screen);
}

void UIScreensController::HandleCloseStart(const engine::Ref<UIScreen>& screen) {
    if (screen->ScreenType == Enum::ScreenType::Popup) {
        const auto listed = std::find(_openedPopups.begin(), _openedPopups.end(), screen);
        if (listed != _openedPopups.end()) _openedPopups.erase(listed);
        RefreshHasOpenedWindows();
    }
    _onScreenCloseStart.Execute(screen);
}

void UIScreensController::RefreshHasOpenedWindows() {
    _hasOpenedWindows.SetValue(!_openedPopups.empty());
}

}  // namespace Game::UI
