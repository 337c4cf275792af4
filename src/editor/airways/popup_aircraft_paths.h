#pragma once

#include "config/map_layout_config.h"
#include "editor/screen/docked_popup.h"

namespace redoubt {

class InputField;
class Text;

/// Lists a map's airways, and offers the commands on the selected one.
class PopupAircraftPaths : public DockedPopup {
public:
    using DockedPopup::DockedPopup;

    View Build();
    /// Whether an airway is selected.
    bool IsCanActive() const;

private:
    void Start() override;
    void BindCommands();
    void BindFields();
    void AddRow(const GridPath& points);
    const GridPath& SelectedAirway() const;
    /// Raises the field's number to `least`, then lowers it to the selected airway's last index plus `spare`.
    /// Gives what it settles on; none if the text is no integer.
    std::optional<int> Correct(InputField& field, int least, int spare);
    void Measure();

    Ref<Node> parentAircraftPath, FuncCommon, highLightAddPoint;
    Ref<Button> btnAddPoint, btnRemovePoint, btnGenerate, btnCalLength, btnAddNewAircraftPath;
    Ref<InputField> inputAddPoint, inputRemovePoint, inputPoint1, inputPoint2;
    Ref<Text> txtResult;
    int pointFirstCal = 0;
    int pointSecondCal = 1;
    int countPath = 0;
};

}  // namespace redoubt
