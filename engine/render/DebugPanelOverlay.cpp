/*
 * Keeps a list of table windows and a parallel list of flags saying which are shown. The
 * constructor checks every panel up front, so Draw can rely on a bound key and at least one
 * column. Each Draw first applies the key presses, then builds the shown windows with fresh rows.
 */
#include "engine/render/DebugPanelOverlay.h"

#include <imgui.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/KeyMap.h"

namespace engine {

// The flags are sized from the member, not from the parameter, which has been moved from by then.
// This relies on panels being declared before visible.
DebugPanelOverlay::DebugPanelOverlay(std::vector<DebugPanel> debugPanels, const KeyMap& keyMap)
    : panels(std::move(debugPanels)), visible(panels.size(), false) {
    for (const DebugPanel& panel : panels) {
        if (panel.key == KeyMap::helpKey || panel.key == KeyMap::quitKey) {
            throw std::invalid_argument("debug panel '" + panel.title + "': the key " + panel.key +
                                        " belongs to the viewer");
        }
        if (!keyMap.Find(panel.key)) {
            throw std::invalid_argument("debug panel '" + panel.title + "': its key '" + panel.key +
                                        "' is not in the key map, so the help would not list it");
        }
        if (panel.columns.empty()) {
            throw std::invalid_argument("debug panel '" + panel.title + "' has no columns");
        }
    }
}

void DebugPanelOverlay::Draw(const Input* input) {
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const DebugPanel& panel = panels[i];
        // Toggling comes before the visibility test, so a panel appears or vanishes in the frame
        // of its key press. Without input, the flags keep their state.
        if (input && input->GetKeyDown(panel.key)) visible[i] = !visible[i];
        if (!visible[i]) continue;
        // Windows start 40 apart, at 200, 240 and so on, and can then be moved freely.
        ImGui::SetNextWindowPos({10.0f, 200.0f + 40.0f * static_cast<float>(i)}, ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize({520.0f, 360.0f}, ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowBgAlpha(0.85f);
        if (ImGui::Begin(panel.title.c_str(), nullptr, ImGuiWindowFlags_NoSavedSettings)) {
            // A collapsed window does not ask for its rows, and a panel without a row source shows
            // 0 listed.
            const auto rows = panel.rows ? panel.rows() : std::vector<std::vector<std::string>>();
            ImGui::Text("%zu listed", rows.size());
            const int columns = static_cast<int>(panel.columns.size());
            if (ImGui::BeginTable("rows", columns, ImGuiTableFlags_RowBg | ImGuiTableFlags_Resizable)) {
                for (const std::string& column : panel.columns) ImGui::TableSetupColumn(column.c_str());
                ImGui::TableHeadersRow();
                for (const auto& row : rows) {
                    ImGui::TableNextRow();
                    for (int c = 0; c < columns; ++c) {
                        ImGui::TableNextColumn();
                        // A row shorter than the header leaves its last cells empty, and cells
                        // beyond the columns are not shown.
                        if (static_cast<std::size_t>(c) < row.size()) ImGui::TextUnformatted(row[c].c_str());
                    }
                }
                ImGui::EndTable();
            }
        }
        // ImGui needs End after every Begin, even one that returned false, while EndTable is
        // called only when BeginTable returned true.
        ImGui::End();
    }
}

}  // namespace engine
