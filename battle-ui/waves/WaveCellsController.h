#pragma once

// The HUD's wave strip: one cell per wave of the level, marking the waves fought, the current one and
// those to come, under the mission number. Its cells are made when a level's waves start up and
// destroyed at the battle's end.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Game::Scripts::Infrastructure {
class IPlayerDataController;
class LevelEvents;
class Wave;
}  // namespace Game::Scripts::Infrastructure

namespace Game::UI {

class ProgressionCell;

class WaveCellsController final : public engine::Component {
public:
    // Canvas units of the background line: per cell, less the overhang of the two ends.
    static constexpr float LineWidthPerCell = 140.0f;
    static constexpr float LineWidthTrim = 90.0f;

    static void DescribeFields(engine::FieldTable<WaveCellsController>& t);

    void Construct(Scripts::Infrastructure::LevelEvents& levelEvents,
                   Scripts::Infrastructure::IPlayerDataController& dataController);

    // Authored with the content.
    engine::Ref<engine::RectTransform> root;
    engine::TemplateHandle cellPrefab;
    engine::Ref<engine::RectTransform> bgLine;
    engine::Ref<engine::Text> missionNumber;

    // One cell per wave, in order, under root; the line spans them and the last cell has no connector.
    void CreateCells(const std::vector<engine::Ref<Scripts::Infrastructure::Wave>>& waves);
    // Cells before `index` done, the one at it current, the others still to come; an index past the
    // last cell marks them all done.
    void FillIndex(int index);
    // Destroys every cell.
    void Clear();

    const std::vector<engine::Ref<ProgressionCell>>& Cells() const { return _cells; }

protected:
    void Start() override;

private:
    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    Scripts::Infrastructure::IPlayerDataController* _dataController = nullptr;
    std::vector<engine::Ref<ProgressionCell>> _cells;
};

}  // namespace Game::UI
