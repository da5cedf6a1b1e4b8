/*
 * Runs a panel that jumps to a chosen level, changes the money and sets the saved level. Construct
 * must come before Start, which checks the injection and the scene references and then wires the
 * buttons. Update opens the panel only while it is closed, enabled for the build and allowed by
 * the player configuration. Typed numbers pass through ParseWholeNumber, and a refused one ends in
 * ShowLog with the player's data unchanged.
 */
#include "lobby/debug/AdminPanel.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldTable.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/data/MoneyArithmetic.h"
#include "foundation/scenes/ISceneController.h"

namespace Game::UI {
namespace {

// The int limits are held in 64 bits so that doubling them below cannot overflow.
constexpr std::int64_t intMin = std::numeric_limits<int>::min();
constexpr std::int64_t intMax = std::numeric_limits<int>::max();

// Returns a view into the given text, so that text must outlive the result. All-blank input gives
// an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

AdminPanel::AdminPanel() : UIScreen(engine::Phase::Update) {}

// Decided at compile time, by whether DRONE_DEBUG_PANEL is defined.
bool AdminPanel::BuildEnablesPanel() {
#ifdef DRONE_DEBUG_PANEL
    return true;
#else
    return false;
#endif
}

void AdminPanel::DescribeFields(engine::FieldTable<AdminPanel>& t) {
    t.Inherit<UIScreen>()
        .Field("_dropdown", &AdminPanel::_dropdown)
        .Field("closeBtn", &AdminPanel::closeBtn)
        .Field("goBtn", &AdminPanel::goBtn)
        .Field("moneyInputMoney", &AdminPanel::moneyInputMoney)
        .Field("moneyBtn", &AdminPanel::moneyBtn)
        .Field("levelInput", &AdminPanel::levelInput)
        .Field("levelBtn", &AdminPanel::levelBtn)
        .Field("log", &AdminPanel::log);
}

void AdminPanel::Construct(const Configs::PlayerConfig& playerConfig,
                           Scripts::Infrastructure::ISceneController& sceneController,
                           const Configs::SceneConfig& sceneConfig,
                           Scripts::Infrastructure::IPlayerDataController& dataController,
                           engine::Input& input) {
    _playerConfig = &playerConfig;
    _sceneController = &sceneController;
    _sceneConfig = &sceneConfig;
    _dataController = &dataController;
    _input = &input;
}

void AdminPanel::Start() {
    if (_dataController == nullptr) {
        throw std::logic_error("AdminPanel on '" + GetGameObject().Path() + "' was not injected");
    }
    // Gathers the unset references before throwing, so one run names them all, as in "lacks goBtn
    // log".
    std::string missing;
    if (!_dropdown) missing += " _dropdown";
    if (!closeBtn) missing += " closeBtn";
    if (!goBtn) missing += " goBtn";
    if (!moneyInputMoney) missing += " moneyInputMoney";
    if (!moneyBtn) missing += " moneyBtn";
    if (!levelInput) missing += " levelInput";
    if (!levelBtn) missing += " levelBtn";
    if (!log) missing += " log";
    if (!missing.empty()) {
        throw std::runtime_error("AdminPanel on '" + GetGameObject().Path() + "' lacks" + missing);
    }

    // Set when opening starts but cleared only when closing has ended, so Update cannot reopen the
    // panel halfway through a transition.
    OnScreenOpenStart().Subscribe(*this, [this] { _isOpened = true; });
    OnScreenCloseEnd().Subscribe(*this, [this] { _isOpened = false; });
    // Options follow the order of environmentLevels, because Go uses the option's number as the
    // index into the level lists.
    for (const auto& level : _sceneConfig->environmentLevels) _dropdown->AddOption(level.sceneName);
    closeBtn->OnClick().AddListener(*this, [this] { Close(); });
    goBtn->OnClick().AddListener(*this, [this] { Go(); });
    moneyBtn->OnClick().AddListener(*this, [this] { AddMoney(); });
    levelBtn->OnClick().AddListener(*this, [this] { SetLevel(); });
}

void AdminPanel::Update() {
    if (!buildEnabled || !_playerConfig->isAdmin || _isOpened) return;
    if (_input->TouchCount() > 2 || _input->GetKeyDown(ThreeFingersKey)) Open();
}

void AdminPanel::Go() {
    const int option = _dropdown->Value();
    const auto index = static_cast<std::size_t>(option);
    // The sign is tested on the int, since -1 cast to size_t becomes a huge index. The dropdown is
    // filled from environmentLevels alone, so the other list needs its own test: with 5
    // environments and 3 gameplay levels, options 3 and 4 are refused.
    if (option < 0 || index >= _sceneConfig->environmentLevels.size() ||
        index >= _sceneConfig->gamePlayLevels.size()) {
        ShowLog("Level " + std::to_string(option) + " has no gameplay scene");
        return;
    }
    _sceneController->MoveToBattle(_sceneConfig->gamePlayLevels[index],
                                   _sceneConfig->environmentLevels[index].sceneName);
    Close();
}

void AdminPanel::AddMoney() {
    // Accepts the whole 64-bit range, so an amount too big for an int is limited below instead of
    // being refused.
    const ParsedNumber parsed =
        ParseWholeNumber(moneyInputMoney->GetText(), std::numeric_limits<std::int64_t>::min(),
                         std::numeric_limits<std::int64_t>::max());
    if (!parsed.value) {
        ShowLog(parsed.error);
        return;
    }
    // Saturated in 64 bits: beyond twice the money range the result is the same limit.
    const std::int64_t money = _dataController->Data().Money;
    // This bound also keeps the sum of money and amount far from 64-bit overflow.
    const std::int64_t amount = std::clamp(*parsed.value, 2 * intMin, 2 * intMax);
    // The change that really fits, not the amount typed: with 2147483640 held and 100 typed, a sum
    // limited to 2147483647 gives a change of 7.
    const std::int64_t change = Scripts::Infrastructure::ClampToMoney(money + amount) - money;
    if (change >= intMin && change <= intMax) {
        _dataController->IncrementMoney(static_cast<int>(change));
        return;
    }
    // From one end of the range to the other: two steps, each within an int.
    const std::int64_t half = change / 2;
    _dataController->IncrementMoney(static_cast<int>(half));
    _dataController->IncrementMoney(static_cast<int>(change - half));
}

void AdminPanel::SetLevel() {
    // Negative numbers are let through here so that they get the level message below and not the
    // range error.
    const ParsedNumber parsed = ParseWholeNumber(levelInput->GetText(), intMin, intMax);
    if (!parsed.value) {
        ShowLog(parsed.error);
        return;
    }
    // Zero is refused too, as it would be stored as -1.
    if (*parsed.value < 1) {
        ShowLog(NegativeLevelMessage);
        return;
    }
    // Levels are typed from 1 and stored from 0, so 1 is saved as 0. The parse limits guarantee
    // that the value fits an int.
    _dataController->Data().Level = static_cast<int>(*parsed.value - 1);
    _dataController->Save();
}

// Returns either a value or an error text; bad input is reported, not thrown. " +5 " gives 5,
// while "+-5", "5x" and blank text are refused.
AdminPanel::ParsedNumber AdminPanel::ParseWholeNumber(std::string_view text, std::int64_t least,
                                                      std::int64_t most) {
    std::string_view digits = Trimmed(text);
    // Taken before the plus is removed, so the message quotes what was typed, cut to 24 characters
    // to keep a long entry readable.
    const std::string shown = "'" + std::string(digits.substr(0, 24)) + (digits.size() > 24 ? "...'" : "'");
    // One sign at most: from_chars takes a minus but no plus.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5.
        if (!digits.empty() && digits.front() == '-') return {std::nullopt, shown + " is not a whole number"};
    }
    // Catches blank text, a lone "+" and a doubled one such as "++5".
    if (digits.empty() || digits.front() == '+') return {std::nullopt, shown + " is not a whole number"};
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Tested before the end position, so a number beyond 64 bits is called too large even when
    // stray letters follow it.
    if (error == std::errc::result_out_of_range) return {std::nullopt, shown + " is too large or too small"};
    // from_chars stops without an error at the first character it cannot use, after 12 in "12abc"
    // or 1 in "1.5", so the whole text must have been consumed.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return {std::nullopt, shown + " is not a whole number"};
    }
    if (value < least || value > most) return {std::nullopt, shown + " is too large or too small"};
    return {value, {}};
}

// The panel shows only the latest message, while each one is also written to the log.
void AdminPanel::ShowLog(const std::string& text) {
    log->SetText(text);
    engine::Log::Warning("AdminPanel: " + text);
}

}  // namespace Game::UI
