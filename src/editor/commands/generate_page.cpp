/*
 * Shows the generator's settings as a form and turns them into a GenerateMapConfig when a new map
 * is asked for. Changes to the entry count or the fixed lengths checkbox go through
 * numPathLengthRx, whose subscriber rebuilds the length fields. The button and the G key both end
 * in Generate, which reads the fields afresh, so nothing typed is stored elsewhere.
 */
#include "editor/commands/generate_page.h"

#include "editor/drawing/tile_map_edit_controller.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/docked_popup.h"
#include "editor/screen/editor_widgets.h"
#include "engine/platform/input.h"

namespace redoubt {

View GeneratePage::Build() {
    const View settings = Column(Gap::Tiny, SettingRow("straight on, in %", NumberField("75").BIND(inputStraightRate)),
                                 SettingRow("entries", NumberField("1", 2).BIND(inputEntryCount)),
                                 SettingRow("mirror each path", EditorCheckbox().BIND(toggleSymmetric)),
                                 SettingRow("fixed lengths", EditorCheckbox().BIND(toggleFixPathTiles)),
                                 Column(Gap::Tiny).Padding({Gap::Large, 0, 0, 0}).BIND(parentFixPathLength),
                                 SettingRow("replay the last one", EditorCheckbox().BIND(toggleUseLastRandom)));
    return Column(Gap::Small, ScrollDown(settings).Grow(),
                  EditorHint("Replaces the map and saves at once.").Tint(Theme::gold),
                  EditorButton(Tone::green, "dice", "generate (G)").BIND(btnGenMap));
}

void GeneratePage::Start() {
    Subscribe(toggleFixPathTiles->onValueChanged, [this] { CountLengthRows(); });
    Subscribe(inputEntryCount->onValueChanged, [this] { CountLengthRows(); });
    Subscribe(numPathLengthRx, [this](int count) { MakeLengthRows(count); });
    Subscribe(btnGenMap->onClick, [this] { Generate(); });
}

void GeneratePage::Update() {
    // The key counts on release and while the enclosing popup is in front, so the page must stand
    // somewhere below a DockedPopup.
    if (Input::Up(Key::G) && GetNode().GetInParents<DockedPopup>()->IsInFront()) Generate();
}

void GeneratePage::CountLengthRows() {
    // While the entry field holds no integer, for instance when it has just been emptied, the
    // former count stays. With the checkbox off the count is 0, which leaves no length rows.
    numPathLengthRx.Set(toggleFixPathTiles->IsOn() ? TryIntegerIn(*inputEntryCount).value_or(numPathLengthRx.Get())
                                                   : 0);
}

void GeneratePage::MakeLengthRows(int count) {
    parentFixPathLength->DestroyChildren();
    // The references go together with their nodes. Settings reads this list in order, so path 1
    // has to be at index 0.
    lPathLength.clear();
    for (int number = 1; number <= count; ++number) {
        SettingRow(fmt::format("path {} tiles", number), NumberField("30", 4).BIND(lPathLength))
            .AddTo(*parentFixPathLength);
    }
}

GenerateMapConfig GeneratePage::Settings() const {
    GenerateMapConfig cfg{.straightRate = IntegerIn(*inputStraightRate),
                          .symmetric = toggleSymmetric->IsOn(),
                          .entryCount = IntegerIn(*inputEntryCount),
                          .useLastRandom = toggleUseLastRandom->IsOn()};
    // The list must exist before the loop below writes through it. With the checkbox off there are
    // no length rows, and the field stays without a list.
    if (toggleFixPathTiles->IsOn()) cfg.pathTilesCount = std::vector<int>();
    for (const Ref<InputField>& length : lPathLength) cfg.pathTilesCount->push_back(IntegerIn(*length));
    return cfg;
}

void GeneratePage::Generate() {
    Attempt([this] {
        // The settings are read before the generator starts, so a field that is refused leaves the
        // map as it was. The save comes last and is skipped if an earlier step throws.
        Project().GenerateMap(mapId, Settings());
        Drawing().InitMap(mapId);
        Project().Save();
    });
}

}  // namespace redoubt
