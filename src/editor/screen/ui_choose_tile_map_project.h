#pragma once

#include "framework/view/view.h"

namespace redoubt {

class Button;
class Text;

/// The editor's first screen: opens the project file, or sets it aside and begins an empty project.
class UIChooseTileMapProject : public Component {
public:
    View Build();

private:
    struct ExistUI {
        Ref<Text> txtDesc;
        Ref<Button> btnOpen, btnCreate;
    };
    struct NonExistUI {
        Ref<Button> btnCreate;
    };

    void Start() override;
    /// The screen stays if `prepare` throws.
    void GoToEditor(const std::function<void()>& prepare);

    Ref<Node> parentDataExist, parentDataNonExist;
    ExistUI uiExist;
    NonExistUI uiNonExist;
    bool isLeaving = false;
};

}  // namespace redoubt
