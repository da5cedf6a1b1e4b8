/*
 * Builds an ImGui window that lists the key bindings in two columns, key then action, under a
 * fixed line about the mouse. It reads the key map on each call and must run inside an ImGui
 * frame.
 */
#include "engine/render/HelpOverlay.h"

#include <imgui.h>

#include "engine/render/KeyMap.h"

namespace engine {

void HelpOverlay::Draw(const KeyMap& keyMap) {
    ImGui::SetNextWindowPos({10.0f, 10.0f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (ImGui::Begin("Controls", nullptr,
                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
        ImGui::TextUnformatted("Left mouse button: one finger (drag to look, hold to fire)");
        ImGui::Separator();
        if (ImGui::BeginTable("keys", 2)) {
            for (const KeyBinding& binding : keyMap.Bindings()) {
                ImGui::TableNextRow();
                ImGui::TableNextColumn();
                ImGui::TextUnformatted(binding.key.c_str());
                ImGui::TableNextColumn();
                ImGui::TextUnformatted(binding.action.c_str());
            }
            ImGui::EndTable();
        }
    }
    // End must follow Begin even when the window is collapsed and its contents are skipped.
    ImGui::End();
}

}  // namespace engine
