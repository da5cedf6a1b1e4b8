#pragma once

// The lobby's level strip: one cell per level on the way to the next free drone, the player's level
// marked current, attack missions marked, the next free drone's picture on the last cell, and the
// label "level N" above it. Built at every lobby load, removed when another scene loads.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "foundation/configs/DroneData.h"

namespace engine {
class Text;
class RectTransform;
}  // namespace engine

namespace Game::Configs {
struct DronesConfig;
struct SceneConfig;
}  // namespace Game::Configs

namespace Game::Scripts::Infrastructure {
class IPlayerDataController;
class LevelEvents;
}  // namespace Game::Scripts::Infrastructure

namespace Game::UI {

class ProgressionCell;

class ProgressionCellsController final : public engine::Component {
public:
    // More cells than this is a content error (levels authored far apart), not a strip to build.
    static constexpr int MaxCells = 256;

    static void DescribeFields(engine::FieldTable<ProgressionCellsController>& t);

    void Construct(const Configs::DronesConfig& dronesConfig,
                   Scripts::Infrastructure::LevelEvents& levelEvents,
                   Scripts::Infrastructure::IPlayerDataController& dataController,
                   const Configs::SceneConfig& sceneConfig);

    // Authored with the content.
    engine::Ref<engine::RectTransform> root;
    engine::TemplateHandle cellPrefab;
    engine::Ref<engine::Text> missionNumber;

    // A content problem (no free drone, no template or root, a template without a cell) is logged and
    // builds no strip.
    void CreateCells();
    // Cells before `index` done, the one at it current and 100 x 100, the others still to come.
    void FillIndex(int index);
    // Destroys every cell.
    void Clear();

    const std::vector<engine::Ref<ProgressionCell>>& Cells() const { return _cells; }

protected:
    // Takes the free drones (not rewarded, cost 0) once, then follows the scene loads.
    void Start() override;

private:
    const Configs::DronesConfig* _dronesConfig = nullptr;
    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    Scripts::Infrastructure::IPlayerDataController* _dataController = nullptr;
    const Configs::SceneConfig* _sceneConfig = nullptr;
    std::vector<engine::Ref<ProgressionCell>> _cells;
    std::vector<Configs::DroneData> _droneDataset;
    std::vector<int> _rewardLevels;
};

}  // namespace Game::UI
