#pragma once

#include "editor/generator/generate_map_config.h"
#include "engine/core/observable.h"
#include "framework/view/view.h"

namespace redoubt {

class Button;
class InputField;
class Toggle;

/// The generator's settings. Its button, or the G key while it shows, rewrites the map and saves the project.
class GeneratePage : public Component {
public:
    explicit GeneratePage(int mapId) : mapId(mapId) {}

    View Build();

private:
    void Start() override;
    void Update() override;
    void CountLengthRows();
    void MakeLengthRows(int count);
    GenerateMapConfig Settings() const;
    void Generate();

    int mapId;
    Ref<InputField> inputStraightRate, inputEntryCount;
    Ref<Toggle> toggleSymmetric, toggleFixPathTiles, toggleUseLastRandom;
    Ref<Node> parentFixPathLength;
    Ref<Button> btnGenMap;
    Observable<int> numPathLengthRx;
    std::vector<Ref<InputField>> lPathLength;
};

}  // namespace redoubt
