#pragma once

#include <string>
#include <vector>

#include "framework/common/cooldown.h"
#include "framework/view/view.h"

namespace redoubt {

class Finger;
class LocalizedText;

struct StepHelpObject {
    std::string keyLocalize;
    /// A place on the page's `Diorama`.
    Vec2 posFinger;
    /// What this step adds to the scenery.
    Views templateOther{};
};

struct HelpPage {
    View scenery;
    std::vector<StepHelpObject> items;
};

/// One page of the help. While it is shown it goes through its steps, round and round.
class ItemHelp : public Component {
public:
    explicit ItemHelp(HelpPage page) : page(std::move(page)) {}
    View Build();

    void SetData(const std::string& titleKey);
    /// Shown, it takes the finger and begins at its first step.
    void SetActive(bool isActive, Finger& hand);

private:
    static constexpr double secondsPerStep = 2;

    void Update() override;
    void StartHelp();
    void NestStep() { indexStep = (indexStep + 1) % page.items.size(); }

    HelpPage page;
    Ref<LocalizedText> txtTile, txtDes;
    Ref<Node> parentFinger, parentPrefabOther;
    Ref<Finger> finger;
    Cooldown cooldownNextStep{secondsPerStep};
    std::size_t indexStep = 0;
};

}  // namespace redoubt
